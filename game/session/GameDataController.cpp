#include "game/session/GameDataController.h"

#include "engine/core/Debug.h"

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
        engine::Debug::LogError("GameDataController: the stored " + std::string(ToString(mode)) +
                                " game is invalid (" + error + "); starting a new one");
    }
    return data;
}

bool GameDataController::CanRecover(GameMode mode, int templateCount) const {
    const auto data = GetRecoverData(mode, templateCount);
    return data && !data->IsOver;
}

} // namespace UIScripts::Game
