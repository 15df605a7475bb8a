#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plays keyframed clips on its object, one at a time, in game time.
class Animation : public MonoBehaviour {
    ENGINE_TYPE(Animation, MonoBehaviour)

public:
    // The clip Play() plays; it is also added under its own name.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    AnimationClip* GetClip(std::string_view name) const;

    // Default: each clip's own wrap mode.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // Starts the clip from its beginning, stopping another one. A clip that already plays goes
    // on without rewinding. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops where it is; the object keeps the values last written.
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;

    static void Bind(TypeBuilder<Animation>& type);

protected:
    void Start() override;
    void Update() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    const Entry* Find(std::string_view name) const;

    std::shared_ptr<AnimationClip> clip_;
    std::vector<Entry> clips_;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playAutomatically_ = true;
    const Entry* playing_ = nullptr;
    float time_ = 0.0f;
};

} // namespace engine
