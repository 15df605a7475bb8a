#pragma once

namespace UIScripts::Game {

// Makes the board's components (and the engine components their templates use) reachable by
// name; the app calls it once before loading templates, tests in their set-up.
void RegisterBoardTypes();

} // namespace UIScripts::Game
