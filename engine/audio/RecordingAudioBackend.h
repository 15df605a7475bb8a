#pragma once

#include "engine/audio/IAudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

enum class AudioEventType {
    Play,
    PlayOneShot,
    Stop,
    Pause,
    UnPause,
    Volume,
    ListenerVolume,
    ListenerPause,
    ListenerUnPause,
};

struct AudioEvent {
    AudioEventType type = AudioEventType::Play;
    // Unscaled game time of the frame, seconds.
    double time = 0;
    // Empty for the listener's events.
    std::string clip;
    std::string source;
    float volume = 0;
    float pitch = 1;
    bool loop = false;
};

// Plays nothing and writes down what would have been heard. A voice ends when its clip's
// length has passed in unscaled time (pauses excluded; pitch does not change it), unless it
// loops. A stop is recorded only for a voice that was still alive; a volume change only when
// the volume really changes.
class RecordingAudioBackend : public IAudioBackend {
public:
    AudioVoice Play(const std::shared_ptr<AudioClip>& clip,
                    const AudioVoiceSettings& settings) override;
    void Stop(AudioVoice voice) override;
    void SetPaused(AudioVoice voice, bool paused) override;
    void SetVolume(AudioVoice voice, float volume) override;
    bool IsAlive(AudioVoice voice) override;
    void SetListenerVolume(float volume) override;
    void SetListenerPaused(bool paused) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // Forgets the events and the voices.
    void Clear();

private:
    struct Voice {
        std::string clip;
        std::string source;
        double length = 0;
        bool loop = false;
        float volume = 0;
        bool paused = false;
        double played = 0; // seconds heard up to `since`
        double since = 0;  // when `played` was last brought up to date
    };

    void Record(AudioEventType type, const Voice* voice, float volume);
    void Settle(Voice& voice, double now) const;
    bool Ended(const Voice& voice) const;

    std::map<AudioVoice, Voice> voices_;
    std::vector<AudioEvent> events_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

} // namespace engine
