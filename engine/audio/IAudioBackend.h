#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// One sound started by a source: its main clip or a one-shot. 0 is no voice.
using AudioVoice = std::uint64_t;

struct AudioVoiceSettings {
    // The source's volume with mute and the one-shot scale applied, before the listener's.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    // The name of the source's object, for the record.
    std::string source;
};

// Where sound goes: the SDL2_mixer device in the window player, a recording in headless runs
// and tests. Chosen once at start (AudioSystem).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    // 0 when nothing could be started.
    virtual AudioVoice Play(const std::shared_ptr<AudioClip>& clip,
                            const AudioVoiceSettings& settings) = 0;
    virtual void Stop(AudioVoice voice) = 0;
    virtual void SetPaused(AudioVoice voice, bool paused) = 0;
    virtual void SetVolume(AudioVoice voice, float volume) = 0;
    // Started, not stopped and not run to its end; a paused voice is alive. Unknown voices are
    // not.
    virtual bool IsAlive(AudioVoice voice) = 0;

    virtual void SetListenerVolume(float volume) = 0;
    virtual void SetListenerPaused(bool paused) = 0;

protected:
    // Process-wide, so that voices of a replaced backend never match a new one's.
    static AudioVoice NewVoice();
};

} // namespace engine
