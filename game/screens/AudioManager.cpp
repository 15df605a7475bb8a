/*
 * Starts random music and silences it around a video, with musicIsOn carrying from VideoPlayStart
 * to VideoPlayCancel whether there was music to bring back.
 */
#include "game/screens/AudioManager.h"

#include "engine/device/Random.h"

namespace UIScripts::Game {

void AudioManager::PlayRandomMusic() {
    if (MusicList.empty() || !MusicPlayer) return;
    // The upper bound is exclusive: three clips give a pick of 0 to 2.
    const int pick = engine::Random::Range(0, static_cast<int>(MusicList.size()));
    MusicPlayer->Play(std::string_view(MusicList[static_cast<std::size_t>(pick)]));
}

void AudioManager::VideoPlayStart() {
    // A player below 1, such as one at 0.5, is left alone by both calls.
    musicIsOn = MusicPlayer && MusicPlayer->Vol() >= 1.0f;
    if (musicIsOn) MusicPlayer->SetVol(0.0f);
}

void AudioManager::VideoPlayCancel() {
    if (!musicIsOn || !MusicPlayer) return;
    // The volume must come back first, because AudioPlayer::Play ignores a clip while the volume
    // is 0.
    MusicPlayer->SetVol(1.0f);
    PlayRandomMusic();
}

void AudioManager::Bind(engine::TypeBuilder<AudioManager>& type) {
    type.Field("MusicPlayer", &AudioManager::MusicPlayer)
        .Field("SfxPlayer", &AudioManager::SfxPlayer)
        .Field("VoicePlayer", &AudioManager::VoicePlayer)
        .Field("MusicList", &AudioManager::MusicList)
        .Field("musicIsOn", &AudioManager::musicIsOn)
        .Method("PlayRandomMusic", &AudioManager::PlayRandomMusic)
        .Method("VideoPlayStart", &AudioManager::VideoPlayStart)
        .Method("VideoPlayCancel", &AudioManager::VideoPlayCancel);
}

} // namespace UIScripts::Game
