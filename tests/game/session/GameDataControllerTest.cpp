/*
 * Checks which games are written to the save file, when a stored one may be resumed, and how the
 * board is tidied on the way. Each test saves a GameData through the controller into a store in a
 * temporary folder, then asks GetRecoverData for the contents or CanRecover for the verdict.
 * Invalid records are observed through the captured log.
 */
#include "game/session/GameDataController.h"

#include "engine/core/LogCapture.h"
#include "engine/device/File.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace UIScripts::Game {
namespace {

// The template count records are checked against; a shape's Index has to be below it.
constexpr int kTemplates = 19;

class GameDataControllerTest : public ::testing::Test {
protected:
    // A valid unfinished game: 100 cells, an empty slot 2 and a dark shape in slot 3. Its one
    // coloured cell is in use, so saving leaves it unchanged and the result can be compared with
    // Running() directly.
    static GameData Running() {
        GameData data;
        data.GridsData.assign(100, GridData{});
        data.GridsData[0] = GridData{GridColor::Blue, true, false, 7, false};
        data.BlockAreaData = {{1, BlockData{GridColor::Green, false, 3}},
                              {2, std::nullopt},
                              {3, BlockData{GridColor::Pink, true, 13}}};
        data.Tool1Count = 1;
        data.Tool2Count = 1;
        data.Steps = 3;
        return data;
    }

    // Declaration order matters: the store needs the folder's path and the controller needs the
    // store, and the folder is destroyed after both.
    testsupport::TempDir dir_;
    SaveStore store_{dir_.Path() / "save.txt"};
    GameDataController records_{store_};
    engine::LogCapture log_;
};

TEST_F(GameDataControllerTest, OnlyClassicAndBombHaveARecord) {
    records_.Save(GameMode::Tutorial, Running());
    records_.Save(GameMode::StarFind, Running());
    EXPECT_FALSE(engine::File::Exists(store_.file()));

    records_.Save(GameMode::Classic, Running());
    records_.Save(GameMode::Bomb, Running());
    EXPECT_TRUE(store_.KeyExists("classic_game_data"));
    EXPECT_TRUE(store_.KeyExists("bomb_game_data"));
    EXPECT_EQ(records_.GetRecoverData(GameMode::Classic, kTemplates), Running());
    EXPECT_TRUE(records_.CanRecover(GameMode::Bomb, kTemplates));
    EXPECT_FALSE(records_.CanRecover(GameMode::Tutorial, kTemplates));
}

TEST_F(GameDataControllerTest, ARecordMarkedOverIsNeverRestored) {
    GameData over = Running();
    over.IsOver = true;
    records_.Save(GameMode::Classic, over);
    // The record is still readable; it is CanRecover that also looks at IsOver.
    EXPECT_TRUE(records_.GetRecoverData(GameMode::Classic, kTemplates).has_value());
    EXPECT_FALSE(records_.CanRecover(GameMode::Classic, kTemplates));
    EXPECT_FALSE(records_.CanRecover(GameMode::Bomb, kTemplates)) << "nothing stored";
}

TEST_F(GameDataControllerTest, AnInvalidRecordReadsAsAbsentAndIsLogged) {
    records_.Save(GameMode::Classic, Running());
    // Shape 13 exists in the full template list but not in a shorter one.
    EXPECT_FALSE(records_.CanRecover(GameMode::Classic, 13));
    EXPECT_TRUE(log_.contains(engine::LogType::Error, "stored Classic game is invalid"));

    // A record under another type's tag is not taken for a game.
    store_.SaveRecord("bomb_game_data", "Other.Type,elsewhere", Running().ToSaveValue());
    EXPECT_FALSE(records_.CanRecover(GameMode::Bomb, kTemplates));
}

// A cell in use is stored as it is. A free cell loses its colour, dark flag and bomb but keeps its
// hint: the purple cell with bomb 3 comes back as Empty with bomb 0.
TEST_F(GameDataControllerTest, SavesTheBoardAsTheRulesSeeIt) {
    struct Case {
        const char* name;
        GridData shown;
        GridData saved;
    };
    const std::vector<Case> cases = {
        {"used cell kept",
         {GridColor::Red, true, true, 4, true},
         {GridColor::Red, true, true, 4, true}},
        {"used blocker without colour",
         {GridColor::Empty, true, false, 0, false},
         {GridColor::Empty, true, false, 0, false}},
        {"cell being cleared",
         {GridColor::Purple, false, false, 3, false},
         {GridColor::Empty, false, false, 0, false}},
        {"free cell keeps its hint",
         {GridColor::Orange, false, true, 0, true},
         {GridColor::Empty, false, false, 0, true}},
    };
    GameData data = Running();
    // The cases take the first four cells, replacing the blue one from Running.
    for (std::size_t i = 0; i < cases.size(); ++i)
        data.GridsData[i] = cases[i].shown;
    records_.Save(GameMode::Bomb, data);
    const auto stored = records_.GetRecoverData(GameMode::Bomb, kTemplates);
    ASSERT_TRUE(stored.has_value());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(stored->GridsData[i], cases[i].saved);
    }
}

} // namespace
} // namespace UIScripts::Game
