#pragma once

namespace UIScripts::Game {

// Makes the session's components (and, through RegisterBoardTypes, the board's) reachable by
// name; the app calls it once before loading templates, tests in their set-up.
void RegisterSessionTypes();

} // namespace UIScripts::Game
