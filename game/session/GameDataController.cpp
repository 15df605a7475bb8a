/*
 * Moves a running game between its live Game object and a tagged record in the SaveStore. Saving
 * copies board, tray and counters into a GameData, resets the cells not in use and writes the
 * result under the mode's key. Recovering goes the other way through GetRecoverData: FromSaveValue
 * must accept the record, and a game marked over is not restored. Nothing is cached here, so each
 * query reads the store anew.
 */
#include "game/session/GameDataController.h"

#include "engine/core/Debug.h"
#include "game/session/Game.h"

namespace UIScripts::Game {

std::optional<std::string_view> GameDataController::KeyOf(GameMode mode) {
    switch (mode) {
    case GameMode::Classic:
        return "classic_game_data";
    case GameMode::Bomb:
        return "bomb_game_data";
    default:
        return std::nullopt;
    }
}

std::vector<GridData> GameDataController::LogicalBoard(std::vector<GridData> cells) {
    for (GridData& cell : cells) {
        // Cells in use pass through unchanged; the rest lose colour, bomb and darkness but keep
        // their other fields.
        if (cell.IsUse) continue;
        cell.Color = GridColor::Empty;
        cell.Bomb = 0;
        cell.IsDark = false;
    }
    return cells;
}

void GameDataController::Save(GameMode mode, GameData data) const {
    const auto key = KeyOf(mode);
    if (!key) return;
    data.GridsData = LogicalBoard(std::move(data.GridsData));
    _store.SaveRecord(*key, GameData::TypeTag, data.ToSaveValue());
}

std::optional<GameData> GameDataController::GetRecoverData(GameMode mode, int templateCount) const {
    const auto key = KeyOf(mode);
    if (!key) return std::nullopt;
    // A missing key already reads as no value, so the file is read once, not twice.
    const auto value = _store.LoadRecord(*key, GameData::TypeTag);
    if (!value) return std::nullopt;
    std::string error;
    auto data = GameData::FromSaveValue(*value, templateCount, &error);
    if (!data) {
        // Only a record that was read but failed the check is reported here; a mode with no stored
        // game stays silent.
        engine::Debug::LogError("GameDataController: the stored " + std::string(ToString(mode)) +
                                " game is invalid (" + error + "); starting a new one");
    }
    return data;
}

bool GameDataController::CanRecover(GameMode mode, int templateCount) const {
    const auto data = GetRecoverData(mode, templateCount);
    return data && !data->IsOver;
}

void GameDataController::Init(Game& game) const {
    game.FillTray();
    game._bs->ClearAll(false).Execute();
    game._putCountCache = 0;
    game._tool1Count = 1;
    game._tool2Count = 1;
    game._isOver = false;
    game._reliveCount = 0;
    game._steps = 0;
}

void GameDataController::Save(const Game& game) const {
    // Checked first so that the board and tray are not copied for a mode that has no key.
    if (!KeyOf(game._mode)) return;
    GameData data;
    data.GridsData = game.board->Data();
    data.BlockAreaData = game.blockArea->Data();
    data.PutCountCache = game._putCountCache;
    data.ReliveCount = game._reliveCount;
    data.IsOver = game._isOver;
    data.Tool1Count = game._tool1Count;
    data.Tool2Count = game._tool2Count;
    data.Steps = game._steps;
    Save(game._mode, std::move(data));
}

void GameDataController::Recover(Game& game) const {
    // The board is emptied before the record is looked up, so it ends empty even when nothing can
    // be restored.
    game._bs->ClearAll(false).Execute();
    const auto data = GetRecoverData(game._mode, game.blockArea->templateCount());
    if (!data || data->IsOver) return;
    game.blockArea->Set(data->BlockAreaData);
    game.board->Set(data->GridsData);
    game._putCountCache = data->PutCountCache;
    game._tool1Count = data->Tool1Count;
    game._tool2Count = data->Tool2Count;
    game._reliveCount = data->ReliveCount;
    // Can only store false, since a finished record returned above.
    game._isOver = data->IsOver;
    game._steps = data->Steps;
}

} // namespace UIScripts::Game
