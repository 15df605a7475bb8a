#pragma once

#include <string_view>

namespace app {

// The engine's own scene, shown until the game's entry scene exists: a canvas with a coloured
// panel, a greeting, and a button that changes the panel's colour on each click. Everything is
// made from the engine's own components, so it doubles as a check that they reach the screen.
inline constexpr std::string_view kBootSceneName = "EngineBoot";

// Registers the scene under kBootSceneName with the current world's SceneManager.
void RegisterBootScene();

} // namespace app
