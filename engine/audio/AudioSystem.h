#pragma once

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

#include <memory>

namespace engine {

// The backend every AudioSource plays through. Headless runs and tests keep the default, a
// RecordingAudioBackend, whose record starts empty in every new engine world. The window
// player calls UseMixer() once at start, before any clip is loaded: clips decoded earlier
// keep the silent device open, and the mixer then cannot have the real one.
class AudioSystem {
public:
    static IAudioBackend& backend();
    // Replaces the backend; voices of the old one are gone (their sources read as stopped).
    // The listener's volume and pause carry over.
    static void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // The SDL2_mixer backend; false (with the reason in the log, the current backend kept)
    // when no device opens.
    static bool UseMixer();
    // The current backend when it is the recording one, else nullptr.
    static RecordingAudioBackend* recording();
};

} // namespace engine
