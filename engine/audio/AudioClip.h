#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

namespace detail {
struct AudioClipAccess;
}

// A sound, decoded once into the mixer's format (44.1 kHz, 16-bit stereo), so that playing it
// costs no decoding. Loaded from .wav and .ogg files by the resource catalogue.
class AudioClip : public Object {
    ENGINE_TYPE(AudioClip, Object)

public:
    AudioClip() = default;

    // A clip with a length but no sound: the recording backend plays it like any other; the
    // mixer plays silence. Non-positive arguments throw std::invalid_argument.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // WAV or OGG bytes. Bad data gives nullptr and an error in the log naming `name`. Without
    // a sound device (headless), decoding still works, on a silent device.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes,
                                             const std::string& name);

    // Teaches the resource catalogue to load .wav and .ogg files as clips. Runs when
    // AudioSource or the audio backend is first used; calling it again does nothing.
    static void RegisterImporters();

    // Seconds.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0;
    }
    // Sample frames per channel.
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

private:
    friend struct detail::AudioClipAccess;
    int samples_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    // The decoded sound, owned by the mixer's side; empty for a clip made by Create.
    std::shared_ptr<void> sound_;
};

} // namespace engine
