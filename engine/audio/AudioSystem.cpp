/*
 * Holds the process's current audio backend together with the listener's volume and pause, which
 * are kept outside the backend so that they outlast a replacement. A new backend comes in through
 * Install, which hands it those two values; asking for the backend before one was chosen installs
 * a recording one. The listener setters store their value first and then pass it on.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

struct SystemState {
    std::unique_ptr<IAudioBackend> backend;
    float listenerVolume = 1;
    bool listenerPaused = false;
};

SystemState& Sys() {
    static SystemState state;
    return state;
}

void ResetForNewWorld() {
    SystemState& s = Sys();
    s.listenerVolume = 1;
    s.listenerPaused = false;
    // Clear resets the recording's own volume and pause without writing events, so the record is
    // empty afterwards; the setters used in the other branch would record a change.
    if (auto* recording = dynamic_cast<RecordingAudioBackend*>(s.backend.get()))
        recording->Clear();
    else if (s.backend) {
        s.backend->SetListenerVolume(1);
        s.backend->SetListenerPaused(false);
    }
}

void Install(std::unique_ptr<IAudioBackend> backend) {
    // A function-local static: the subscription is made once, however often the backend is
    // replaced.
    static const EventToken reset = Engine::initialized().Subscribe(ResetForNewWorld);
    (void)reset;
    AudioClip::RegisterImporters();
    SystemState& s = Sys();
    s.backend = std::move(backend);
    s.backend->SetListenerVolume(s.listenerVolume);
    s.backend->SetListenerPaused(s.listenerPaused);
}

} // namespace

AudioVoice IAudioBackend::NewVoice() {
    // Counts from 1, because 0 means no voice.
    static AudioVoice next = 0;
    return ++next;
}

IAudioBackend& AudioSystem::backend() {
    if (!Sys().backend) Install(std::make_unique<RecordingAudioBackend>());
    return *Sys().backend;
}

void AudioSystem::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    if (!backend) throw std::invalid_argument("AudioSystem.UseBackend: no backend");
    Install(std::move(backend));
}

bool AudioSystem::UseMixer() {
    try {
        // The mixer is constructed before Install runs, so a throw leaves the present backend in
        // place; the backend() call below installs the default if there was none.
        UseBackend(std::make_unique<MixerAudioBackend>());
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Audio: no sound device, sound is off: ") + e.what());
        backend();
        return false;
    }
}

RecordingAudioBackend* AudioSystem::recording() {
    return dynamic_cast<RecordingAudioBackend*>(&backend());
}

float AudioListener::volume() {
    return Sys().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    Sys().listenerVolume = v;
    AudioSystem::backend().SetListenerVolume(v);
}

bool AudioListener::pause() {
    return Sys().listenerPaused;
}

void AudioListener::SetPause(bool paused) {
    Sys().listenerPaused = paused;
    AudioSystem::backend().SetListenerPaused(paused);
}

} // namespace engine
