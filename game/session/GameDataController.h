#pragma once

#include "game/session/GameData.h"
#include "game/session/GameMode.h"
#include "game/session/SaveStore.h"

#include <optional>
#include <string_view>
#include <vector>

namespace UIScripts::Game {

class Game;

// The stored side of the running-game record: which key a mode saves under, what a save
// writes, and which stored records may be restored. Only Classic and Bomb have a record.
class GameDataController {
public:
    explicit GameDataController(SaveStore store = {}) : _store(std::move(store)) {}

    // "classic_game_data", "bomb_game_data"; nothing for the other modes.
    static std::optional<std::string_view> KeyOf(GameMode mode);

    // The board as the rules see it: a cell that is not in use is saved Empty, without bomb and
    // not dark (its hint as it is). A cell an animated clear is still emptying is already
    // unused but still shows its colour and bomb; saving those would restore free cells drawn
    // full and bring cleared bombs back.
    static std::vector<GridData> LogicalBoard(std::vector<GridData> cells);

    // Writes the record under the mode's key with the logical board; nothing for a mode without
    // a record.
    void Save(GameMode mode, GameData data) const;

    // The stored record of the mode when there is one and it passes the record's check
    // (`templateCount` shape templates); an invalid one is logged and reads as absent.
    std::optional<GameData> GetRecoverData(GameMode mode, int templateCount) const;
    // A valid record that is not marked over.
    bool CanRecover(GameMode mode, int templateCount) const;

    // The session side, over the game's board, tray and counters. Init: a new tray from the
    // game's generator, an empty board, counters reset; nothing stored. Save: the board, tray
    // and counters under the game's mode. Recover: an empty board, then the stored record of
    // the game's mode when it may be restored.
    void Init(Game& game) const;
    void Save(const Game& game) const;
    void Recover(Game& game) const;

    const SaveStore& store() const { return _store; }

private:
    SaveStore _store;
};

} // namespace UIScripts::Game
