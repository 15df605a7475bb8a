/*
 * Registers the audio component types in one call, AudioSource among them because AudioPlayer gets
 * one from its own object at Awake.
 */
#include "game/screens/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "game/screens/AudioManager.h"
#include "game/screens/AudioPlayer.h"
#include "game/screens/AutoAudioBtn.h"
#include "game/screens/PlaySfxOnActivate.h"

namespace UIScripts::Game {

void RegisterAudioPlayerTypes() {
    engine::TypeRegistry::Register<engine::AudioSource>();
    engine::TypeRegistry::Register<AudioPlayer>();
    engine::TypeRegistry::Register<AudioManager>();
    engine::TypeRegistry::Register<AutoAudioBtn>();
    engine::TypeRegistry::Register<PlaySfxOnActivate>();
}

} // namespace UIScripts::Game
