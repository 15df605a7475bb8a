/*
 * Simulates playback by the clock and logs it as events. Nothing ticks the voices: their played
 * time is brought up to date when they are queried or a pause changes, and a voice found past its
 * length is dropped then. Stop, SetPaused and SetVolume go through IsAlive first, so an ended
 * voice leaves no event.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Before the engine is initialized the time stands at 0, so voices do not advance.
double Now() {
    return Engine::IsInitialized() ? Time::unscaledTimeAsDouble() : 0.0;
}

} // namespace

// A null voice marks a listener event and leaves clip and source empty. Pitch keeps its default;
// Play fills it in afterwards.
void RecordingAudioBackend::Record(AudioEventType type, const Voice* voice, float volume) {
    AudioEvent e;
    e.type = type;
    e.time = Now();
    e.volume = volume;
    if (voice) {
        e.clip = voice->clip;
        e.source = voice->source;
        e.loop = voice->loop;
    }
    events_.push_back(std::move(e));
}

// Must run before either pause flag changes, since it judges the elapsed span by the present
// flags. Started at 10 and paused at 12, a voice has played 2; unpaused at 15 it gains nothing,
// and at 16 it has 3.
void RecordingAudioBackend::Settle(Voice& voice, double now) const {
    if (!voice.paused && !listenerPaused_) voice.played += now - voice.since;
    voice.since = now;
}

// Valid only just after Settle. A clip of length 0 that does not loop has ended at once.
bool RecordingAudioBackend::Ended(const Voice& voice) const {
    return !voice.loop && voice.played >= voice.length;
}

AudioVoice RecordingAudioBackend::Play(const std::shared_ptr<AudioClip>& clip,
                                       const AudioVoiceSettings& settings) {
    if (!clip) return 0;
    const AudioVoice id = NewVoice();
    Voice v;
    v.clip = clip->name();
    v.source = settings.source;
    v.length = clip->length();
    v.loop = settings.loop;
    v.volume = settings.volume;
    v.since = Now();
    Voice& stored = voices_[id] = std::move(v);
    Record(settings.oneShot ? AudioEventType::PlayOneShot : AudioEventType::Play, &stored,
           settings.volume);
    // The event just pushed by Record.
    events_.back().pitch = settings.pitch;
    return id;
}

void RecordingAudioBackend::Stop(AudioVoice voice) {
    if (!IsAlive(voice)) return;
    Record(AudioEventType::Stop, &voices_.at(voice), voices_.at(voice).volume);
    voices_.erase(voice);
}

void RecordingAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    if (!IsAlive(voice)) return;
    Voice& v = voices_.at(voice);
    if (v.paused == paused) return;
    Settle(v, Now());
    v.paused = paused;
    Record(paused ? AudioEventType::Pause : AudioEventType::UnPause, &v, v.volume);
}

void RecordingAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (!IsAlive(voice)) return;
    Voice& v = voices_.at(voice);
    if (v.volume == volume) return;
    v.volume = volume;
    Record(AudioEventType::Volume, &v, volume);
}

bool RecordingAudioBackend::IsAlive(AudioVoice voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    Settle(it->second, Now());
    if (!Ended(it->second)) return true;
    voices_.erase(it);
    return false;
}

void RecordingAudioBackend::SetListenerVolume(float volume) {
    if (listenerVolume_ == volume) return;
    listenerVolume_ = volume;
    Record(AudioEventType::ListenerVolume, nullptr, volume);
}

void RecordingAudioBackend::SetListenerPaused(bool paused) {
    if (listenerPaused_ == paused) return;
    // One time for all voices, settled under the old flag so that the span before the change is
    // counted correctly.
    const double now = Now();
    for (auto& [id, v] : voices_)
        Settle(v, now);
    listenerPaused_ = paused;
    Record(paused ? AudioEventType::ListenerPause : AudioEventType::ListenerUnPause, nullptr,
           listenerVolume_);
}

void RecordingAudioBackend::Clear() {
    voices_.clear();
    events_.clear();
    // Assigned directly, because the setters would write events into the emptied record.
    listenerVolume_ = 1;
    listenerPaused_ = false;
}

} // namespace engine
