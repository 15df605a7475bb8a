/*
 * Plays clips through an AudioSource at a stored volume, which Awake loads and SetVol writes back,
 * and which gates both Play overloads.
 */
#include "game/screens/AudioPlayer.h"

#include "engine/device/PlayerPrefs.h"
#include "foundation/resources/UResources.h"

namespace UIScripts::Game {

void AudioPlayer::Awake() {
    _source = GetComponent<engine::AudioSource>();
    _vol = engine::PlayerPrefs::GetFloat(saveKey, defalutVol);
    if (_source) _source->SetVolume(_vol);
}

void AudioPlayer::SetVol(float value) {
    _vol = value;
    if (_source) _source->SetVolume(value);
    engine::PlayerPrefs::SetFloat(saveKey, value);
}

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* source = _source.Get();
    // Written as a negated comparison, so a volume that is not a number counts as silent too.
    if (!clip || !(_vol > 0.0f) || !source) return;
    if (!source->loop()) {
        source->PlayOneShot(clip);
        return;
    }
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void AudioPlayer::Play(std::string_view clipPath) {
    // Checked before loading, so a muted player does not load a clip it would then drop.
    if (!(_vol > 0.0f)) return;
    Play(KPlugin::Update::UResources::Load<engine::AudioClip>(clipPath));
}

void AudioPlayer::Bind(engine::TypeBuilder<AudioPlayer>& type) {
    // Registered through PlayPath because &AudioPlayer::Play alone would be ambiguous between the
    // two overloads.
    type.Field("saveKey", &AudioPlayer::saveKey)
        .Field("defalutVol", &AudioPlayer::defalutVol)
        .Method("Play", &AudioPlayer::PlayPath);
}

} // namespace UIScripts::Game
