#pragma once

namespace UIScripts::Game {

// Makes the audio players reachable by name, for templates.
void RegisterAudioPlayerTypes();

} // namespace UIScripts::Game
