#pragma once

#include "engine/audio/AudioClip.h"

// Private to engine/audio: lets the mixer's side fill and read a clip's decoded sound.
namespace engine::detail {

struct AudioClipAccess {
    static void Set(AudioClip& clip, int samples, int channels, int frequency,
                    std::shared_ptr<void> sound) {
        clip.samples_ = samples;
        clip.channels_ = channels;
        clip.frequency_ = frequency;
        clip.sound_ = std::move(sound);
    }
    static const std::shared_ptr<void>& Sound(const AudioClip& clip) { return clip.sound_; }
};

} // namespace engine::detail
