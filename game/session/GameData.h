#pragma once

#include "game/board/BlockData.h"
#include "game/board/GridData.h"
#include "game/session/SaveValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UIScripts::Game {

// The saved running game of one scoring mode. Field order is the order of the saved form.
struct GameData {
    std::vector<GridData> GridsData;
    // Tray slots 1..3; an empty slot holds no value.
    std::map<int, std::optional<BlockData>> BlockAreaData;
    std::int32_t PutCountCache = 0;
    std::int32_t ReliveCount = 0;
    bool IsOver = false;
    std::int32_t Tool1Count = 0;
    std::int32_t Tool2Count = 0;
    std::int32_t Steps = 0;

    bool operator==(const GameData&) const = default;

    // The class's qualified name and, after the comma, the library that declares it.
    static constexpr std::string_view ModuleName = "game_session";
    static constexpr std::string_view TypeTag = "_UI.Scripts.Game.GameData,game_session";

    SaveValue ToSaveValue() const;

    // The file is outside input, so a record is only accepted whole: 100 cells with colours
    // 0..8, slots 1..3 whose shapes have a colour 1..8 and a template index below
    // `templateCount`, and counters that are not negative. Anything else gives no record and
    // the reason in `error`.
    static std::optional<GameData> FromSaveValue(const SaveValue& value, int templateCount,
                                                 std::string* error = nullptr);
};

} // namespace UIScripts::Game
