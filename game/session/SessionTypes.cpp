/*
 * Registers the board's types first and then four more with the engine's type registry, each call
 * naming its type as the template argument.
 */
#include "game/session/SessionTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/board/BoardTypes.h"
#include "game/session/Game.h"
#include "game/session/SleepShake.h"
#include "game/session/TutorialPos.h"

namespace UIScripts::Game {

void RegisterSessionTypes() {
    RegisterBoardTypes();
    engine::TypeRegistry::Register<BoardRoutines>();
    engine::TypeRegistry::Register<TutorialPos>();
    engine::TypeRegistry::Register<SleepShake>();
    engine::TypeRegistry::Register<Game>();
}

} // namespace UIScripts::Game
