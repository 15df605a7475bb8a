#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    // Whole passes so far plus the part of the current one: 2.25 is a quarter into the third
    // pass of a looping state. A state that does not loop keeps counting past 1 while it holds
    // its last pose.
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of one pass at speed 1
    float speed = 1.0f;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

// A set of named states, each playing one clip, with one current state on layer 0 (the only
// layer). The first state added is the default and plays from the first frame. A state loops
// when its clip's wrap mode is Loop.
class Animator : public MonoBehaviour {
    ENGINE_TYPE(Animator, MonoBehaviour)

public:
    void AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f);

    // Switches to the state from its start; the current state goes on unless a time is given.
    // An unknown state logs an error and changes nothing.
    void Play(std::string_view stateName, int layer = -1);
    void Play(std::string_view stateName, int layer, float normalizedTime);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Layers other than 0 (or -1 for "any") throw std::out_of_range.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    static void Bind(TypeBuilder<Animator>& type);

protected:
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed;
    };
    static void CheckLayer(int layer);
    int IndexOf(std::string_view stateName) const;
    void Sample();

    std::vector<State> states_;
    int current_ = -1;
    float time_ = 0.0f; // seconds into the current state, speeds applied
    float speed_ = 1.0f;
};

} // namespace engine
