#pragma once

#include "engine/audio/IAudioBackend.h"

#include <memory>

namespace engine {

// Sound through SDL2_mixer on the default audio device. Pitch is not applied (the mixer cannot
// resample a playing chunk); loop takes effect on the next Play.
class MixerAudioBackend : public IAudioBackend {
public:
    // Opens the device; throws std::runtime_error with SDL's reason when it cannot.
    MixerAudioBackend();
    ~MixerAudioBackend() override;

    AudioVoice Play(const std::shared_ptr<AudioClip>& clip,
                    const AudioVoiceSettings& settings) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsAlive(AudioVoice voice) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
