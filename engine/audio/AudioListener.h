#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

// The ears of the scene. The volume and pause are global, as game code expects of a listener,
// and apply to every source, one-shots included.
class AudioListener : public MonoBehaviour {
    ENGINE_TYPE(AudioListener, MonoBehaviour)

public:
    // Clamped to [0, 1].
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace engine
