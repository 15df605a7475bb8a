#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <string_view>

namespace UIScripts::Game {

// Wraps the audio source on its object and keeps the volume in a stored setting of its own
// (saveKey), so the sound switches survive restarts.
class AudioPlayer : public engine::MonoBehaviour {
    ENGINE_TYPE(AudioPlayer, engine::MonoBehaviour)

public:
    float Vol() const { return _vol; }
    // Applies to the source at once and is stored at once.
    void SetVol(float value);
    engine::AudioSource* Source() const { return _source.Get(); }

    // Nothing for no clip or a volume of 0 or less. A looping source switches to the clip;
    // any other plays it once over whatever plays.
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    // Loads the clip by resource path first (downloaded files take precedence).
    void Play(std::string_view clipPath);

    std::string saveKey = "Vol";
    float defalutVol = 1.0f;

    static void Bind(engine::TypeBuilder<AudioPlayer>& type);

protected:
    void Awake() override;

private:
    void PlayPath(std::string clipPath) { Play(std::string_view(clipPath)); }

    float _vol = 1.0f;
    engine::Handle<engine::AudioSource> _source;
};

} // namespace UIScripts::Game
