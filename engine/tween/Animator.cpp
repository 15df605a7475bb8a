/*
 * Runs one current state at a time and samples its clip onto the game object. Play and Update set
 * time_, and Sample turns it into a position in the clip. The current state is kept as an index,
 * which stays valid when AddState makes the vector grow; -1 means there are no states yet.
 */
#include "engine/tween/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <stdexcept>

namespace engine {

void Animator::Bind(TypeBuilder<Animator>& type) {
    type.Property("speed", &Animator::speed, &Animator::SetSpeed);
}

void Animator::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
    // Only selects the first state; its pose is first written by the next Update or a Play with a
    // time.
    if (current_ < 0) current_ = 0;
}

// With duplicate names the state added first is found.
int Animator::IndexOf(std::string_view stateName) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return static_cast<int>(i);
    Debug::LogError("Animator.Play: the state '" + std::string(stateName) + "' does not exist");
    return -1;
}

void Animator::Play(std::string_view stateName, int layer) {
    CheckLayer(layer);
    const int index = IndexOf(stateName);
    // Asking for the state already playing must not rewind it, so calling this every frame is
    // fine.
    if (index < 0 || index == current_) return;
    current_ = index;
    time_ = 0.0f;
    Sample();
}

// Unlike the overload without a time, this one also moves within the current state.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    CheckLayer(layer);
    const int index = IndexOf(stateName);
    if (index < 0) return;
    current_ = index;
    const State& state = states_[static_cast<std::size_t>(index)];
    // Converts passes to seconds: 0.5 in a clip of length 2 gives 1. A state without a clip gets
    // 0.
    time_ = normalizedTime * (state.clip ? state.clip->length() : 0.0f);
    Sample();
}

void Animator::CheckLayer(int layer) {
    if (layer != 0 && layer != -1)
        throw std::out_of_range("Animator: invalid layer index " + std::to_string(layer));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CheckLayer(layer);
    AnimatorStateInfo info;
    if (current_ < 0) return info;
    const State& state = states_[static_cast<std::size_t>(current_)];
    info.name = state.name;
    info.speed = state.speed;
    info.length = state.clip ? state.clip->length() : 0.0f;
    info.loop = state.clip && state.clip->wrapMode() == WrapMode::Loop;
    // The inverse of the conversion in Play: 4.5 seconds into a clip of length 2 is 2.25. A state
    // of no length reports 1, as if finished, which also avoids dividing by zero.
    info.normalizedTime = info.length > 0.0f ? time_ / info.length : 1.0f;
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    CheckLayer(layer);
    if (current_ < 0 || !states_[static_cast<std::size_t>(current_)].clip) return {};
    return {{states_[static_cast<std::size_t>(current_)].clip, 1.0f}};
}

void Animator::Update() {
    if (current_ < 0) return;
    // Both speeds multiply: a frame of 0.02 seconds at speed 2 in a state of speed 0.5 advances
    // 0.02.
    time_ += Time::deltaTime() * speed_ * states_[static_cast<std::size_t>(current_)].speed;
    Sample();
}

// Needs a current state, which its callers make sure of before they get here.
void Animator::Sample() {
    const State& state = states_[static_cast<std::size_t>(current_)];
    if (!state.clip) return;
    const float length = state.clip->length();
    const bool loop = state.clip->wrapMode() == WrapMode::Loop;
    // Only the position is limited, not time_. At 4.5 with length 2, a looping clip is sampled at
    // 0.5 and any other at 2, its last pose. The length test keeps Repeat from getting a length of
    // 0.
    const float at =
        loop && length > 0.0f ? Mathf::Repeat(time_, length) : Mathf::Clamp(time_, 0.0f, length);
    state.clip->SampleAnimation(gameObject(), at);
}

} // namespace engine
