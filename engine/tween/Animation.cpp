/*
 * Keeps a list of named clips and plays at most one, sampling it onto the game object. Play picks
 * an entry and writes its first pose; each Update then advances time_ and maps it into the clip by
 * the wrap mode. playing_ points into clips_, so whatever makes that vector grow has to look the
 * entry up again.
 */
#include "engine/tween/Animation.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

void Animation::Bind(TypeBuilder<Animation>& type) {
    type.Property("playAutomatically", &Animation::playAutomatically,
                  &Animation::SetPlayAutomatically);
}

// A null clip clears the default but leaves the list and a running clip alone.
void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = clip;
    if (clip && !Find(clip->name())) AddClip(clip, clip->name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    // The name is copied now because playing_ may dangle once push_back has moved the entries.
    const std::string playingName = playing_ ? playing_->name : std::string();
    for (Entry& e : clips_) {
        if (e.name == name) {
            // The entry stays where it is, so playing_ remains valid; if it is playing, it goes on
            // with the new clip at the current time.
            e.clip = std::move(clip);
            return;
        }
    }
    clips_.push_back({std::move(name), std::move(clip)});
    // The vector may have moved; find the playing entry again.
    if (playing_) playing_ = Find(playingName);
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const Entry* e = Find(name);
    return e ? e->clip.get() : nullptr;
}

const Animation::Entry* Animation::Find(std::string_view name) const {
    for (const Entry& e : clips_)
        if (e.name == name) return &e;
    return nullptr;
}

bool Animation::Play() {
    return clip_ ? Play(clip_->name()) : false;
}

bool Animation::Play(std::string_view name) {
    const Entry* entry = Find(name);
    if (!entry) return false;
    // After Stop playing_ is null, so the same clip starts again from 0.
    if (playing_ == entry) return true;
    playing_ = entry;
    time_ = 0.0f;
    // The first pose is written at once rather than at the next Update.
    entry->clip->SampleAnimation(gameObject(), 0.0f);
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    time_ = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ && playing_->name == name;
}

void Animation::Start() {
    if (playAutomatically_) Play();
}

void Animation::Update() {
    if (!playing_) return;
    const AnimationClip& clip = *playing_->clip;
    time_ += Time::deltaTime();
    const float length = clip.length();
    const WrapMode mode = wrapMode_ == WrapMode::Default ? clip.wrapMode() : wrapMode_;
    switch (mode) {
    case WrapMode::Loop:
        // time_ itself is never wrapped. With a length of 2 and time_ at 5, the clip is sampled at
        // 1. A clip of length 0 has nothing to repeat and holds time 0.
        clip.SampleAnimation(gameObject(), length > 0.0f ? Mathf::Repeat(time_, length) : 0.0f);
        break;
    case WrapMode::PingPong:
        clip.SampleAnimation(gameObject(), length > 0.0f ? Mathf::PingPong(time_, length) : 0.0f);
        break;
    case WrapMode::ClampForever:
        // Holds the last pose and still counts as playing until Stop or another Play.
        clip.SampleAnimation(gameObject(), std::min(time_, length));
        break;
    default:
        // Samples before stopping so that the end pose is exact: with a length of 1 and time_ at
        // 1.02, the pose at 1 is written and then playback ends.
        clip.SampleAnimation(gameObject(), std::min(time_, length));
        if (time_ >= length) Stop();
        break;
    }
}

} // namespace engine
