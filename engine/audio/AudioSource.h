#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

// Plays clips on its object. Playback needs the source enabled on an active object; disabling
// it or its object stops everything it plays, and enabling it again replays the clip when
// playOnAwake is set.
class AudioSource : public MonoBehaviour {
    ENGINE_TYPE(AudioSource, MonoBehaviour)

public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect on the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to [0, 1]; applies at once to everything playing, one-shots included.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    // Kept and handed to the backend with each Play; the mixer does not apply it.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }

    // Restarts the clip from its beginning; one-shots go on.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip, started and neither paused nor finished. One-shots do not count.
    bool isPlaying();
    // Plays `clip` once at volume * volumeScale over whatever plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    static void Bind(TypeBuilder<AudioSource>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        AudioVoice voice;
        float scale;
    };

    float VoiceVolume(float scale) const;
    void ApplyVolume();
    bool CanPlay(const char* what);
    void PruneOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    AudioVoice voice_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
