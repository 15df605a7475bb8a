/*
 * Lets a click or an activation play a sound: both components pass their path to PlaySfx, which
 * forwards it to the shared effects player.
 */
#include "game/screens/AudioManager.h"
#include "game/screens/AutoAudioBtn.h"
#include "game/screens/PlaySfxOnActivate.h"

namespace UIScripts::Game {

namespace {

// Without an AudioManager or an effects player the sound is skipped silently.
void PlaySfx(const std::string& path) {
    AudioManager* audio = AudioManager::Ins();
    if (audio && audio->SfxPlayer) audio->SfxPlayer->Play(std::string_view(path));
}

} // namespace

void AutoAudioBtn::OnPointerClick(engine::PointerEventData&) {
    PlaySfx(AudioClipPath);
}

void AutoAudioBtn::Bind(engine::TypeBuilder<AutoAudioBtn>& type) {
    type.Field("AudioClipPath", &AutoAudioBtn::AudioClipPath);
}

void PlaySfxOnActivate::OnEnable() {
    PlaySfx(clip);
}

void PlaySfxOnActivate::Bind(engine::TypeBuilder<PlaySfxOnActivate>& type) {
    type.Field("clip", &PlaySfxOnActivate::clip);
}

} // namespace UIScripts::Game
