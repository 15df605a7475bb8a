/*
 * Plays clips through the audio backend, holding one main voice for Play and a list of overlapping
 * one-shots. A main handle of 0 means there is no voice. A voice can end while its handle is still
 * held, so isPlaying and PruneOneShots ask the backend and drop dead ones. Volume and mute changes
 * are pushed to the held voices, and disabling or destroying the component stops them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

void AudioSource::Bind(TypeBuilder<AudioSource>& type) {
    // Templates name clips by resource path, so the catalogue must know sound files first.
    AudioClip::RegisterImporters();
    type.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// Muting leaves volume_ untouched, so unmuting brings the old level back. Volume 0.5 with a
// one-shot scale of 0.8 gives 0.4.
float AudioSource::VoiceVolume(float scale) const {
    return mute_ ? 0.0f : volume_ * scale;
}

void AudioSource::ApplyVolume() {
    IAudioBackend& backend = AudioSystem::backend();
    if (voice_) backend.SetVolume(voice_, VoiceVolume(1.0f));
    // Each shot keeps its own scale, so shots stay in proportion when the source volume changes.
    for (const OneShot& shot : oneShots_)
        backend.SetVolume(shot.voice, VoiceVolume(shot.scale));
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source ('" + name() +
                      "')");
    return false;
}

void AudioSource::PruneOneShots() {
    IAudioBackend& backend = AudioSystem::backend();
    std::erase_if(oneShots_, [&backend](const OneShot& s) { return !backend.IsAlive(s.voice); });
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    IAudioBackend& backend = AudioSystem::backend();
    // Stop the old voice before its handle is overwritten, or it would play on out of reach.
    // One-shots are left running.
    if (voice_) backend.Stop(voice_);
    paused_ = false;
    voice_ = 0;
    // Without a clip, Play still ends the previous main voice and leaves the source idle.
    if (!clip_) return;
    AudioVoiceSettings settings{VoiceVolume(1.0f), pitch_, loop_, false, name()};
    voice_ = backend.Play(clip_, settings);
}

void AudioSource::Stop() {
    IAudioBackend& backend = AudioSystem::backend();
    if (voice_) backend.Stop(voice_);
    voice_ = 0;
    paused_ = false;
    for (const OneShot& shot : oneShots_)
        backend.Stop(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    IAudioBackend& backend = AudioSystem::backend();
    // A finished voice must not set paused_, which describes a voice that can resume.
    if (voice_ && backend.IsAlive(voice_)) {
        backend.SetPaused(voice_, true);
        paused_ = true;
    }
    PruneOneShots();
    for (const OneShot& shot : oneShots_)
        backend.SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    IAudioBackend& backend = AudioSystem::backend();
    if (voice_) backend.SetPaused(voice_, false);
    paused_ = false;
    PruneOneShots();
    for (const OneShot& shot : oneShots_)
        backend.SetPaused(shot.voice, false);
}

// A paused voice counts as not playing but keeps its handle for UnPause; a finished one is
// forgotten here.
bool AudioSource::isPlaying() {
    if (!voice_) return false;
    if (!AudioSystem::backend().IsAlive(voice_)) {
        voice_ = 0;
        paused_ = false;
        return false;
    }
    return !paused_;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip ('" + name() + "')");
        return;
    }
    if (!CanPlay("play")) return;
    PruneOneShots();
    // One-shots ignore loop_, so they end by themselves.
    AudioVoiceSettings settings{VoiceVolume(volumeScale), pitch_, false, true, name()};
    // A zero handle means no voice started, so nothing is tracked.
    if (AudioVoice voice = AudioSystem::backend().Play(clip, settings))
        oneShots_.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
    // Runs on every enable, so re-enabling starts the clip again after OnDisable stopped it.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine
