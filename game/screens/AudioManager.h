#pragma once

#include "engine/core/Handle.h"
#include "foundation/util/Singleton.h"
#include "game/screens/AudioPlayer.h"

#include <string>
#include <vector>

namespace UIScripts::Game {

// The game's three players: music, sound effects and voice.
class AudioManager : public Singleton<AudioManager> {
    ENGINE_TYPE(AudioManager, Singleton<AudioManager>)

public:
    // A clip of MusicList chosen uniformly, on the music player; nothing when the list is
    // empty.
    void PlayRandomMusic();
    // Silences music at full volume for a video, and brings it back after.
    void VideoPlayStart();
    void VideoPlayCancel();

    engine::Handle<AudioPlayer> MusicPlayer;
    engine::Handle<AudioPlayer> SfxPlayer;
    engine::Handle<AudioPlayer> VoicePlayer;
    std::vector<std::string> MusicList;
    bool musicIsOn = false;

    static void Bind(engine::TypeBuilder<AudioManager>& type);
};

} // namespace UIScripts::Game
