/*
 * Pins down the stored form of a game and the checks made when it is read. SampleGame is written
 * through a SaveStore and compared with a golden file, then read back and compared with itself.
 * The remaining tests edit a copy of that golden text, extract the record with RecordOf and pass
 * it to FromSaveValue, which either returns a whole game or nothing plus a reason.
 */
#include "game/session/GameData.h"

#include "engine/device/File.h"
#include "game/session/SaveStore.h"
#include "game/session/SaveText.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace UIScripts::Game {
namespace {

constexpr int kTemplates = 19;

// The different moduli make colour and flags vary independently, so swapped fields would show.
// Cell 42 carries a bomb although 42 % 3 is 0 and it is therefore not in use: GameData stores
// cells as given, without the tidying that GameDataController does.
GameData SampleGame() {
    GameData data;
    for (int i = 0; i < 100; ++i) {
        data.GridsData.push_back(GridData{static_cast<GridColor>(i % 9), i % 3 != 0, i % 7 == 0,
                                          i == 42 ? 10 : 0, i % 11 == 0});
    }
    data.BlockAreaData[1] = BlockData{GridColor::Orange, false, 5};
    data.BlockAreaData[2] = std::nullopt;
    data.BlockAreaData[3] = BlockData{GridColor::Red, true, 18};
    data.PutCountCache = 4;
    data.ReliveCount = 1;
    data.Tool1Count = 0;
    data.Tool2Count = 1;
    data.Steps = 27;
    return data;
}

// The tamper cases search this text for exact fragments, so a change to the file or to SampleGame
// has to be matched in those cases.
std::string Golden() {
    return engine::File::ReadAllText(testsupport::SourceDir() / "tests/data/session/gamedata.txt");
}

// Takes the value of the first member in the document, leaving out its type tag. It returns a copy
// because the parsed members end with this function.
SaveValue RecordOf(std::string_view fileText) {
    const auto members = SaveText::ParseDocument(fileText);
    return *members.at(0).value.Find("value");
}

TEST(GameDataTest, WritesAFullRecordByteForByteAndReadsItBack) {
    testsupport::TempDir dir;
    const SaveStore store(dir.Path() / "save.txt");
    store.SaveRecord("classic_game_data", GameData::TypeTag, SampleGame().ToSaveValue());
    EXPECT_EQ(engine::File::ReadAllText(store.file()), Golden());

    const auto value = store.LoadRecord("classic_game_data", GameData::TypeTag);
    ASSERT_TRUE(value.has_value());
    std::string error;
    EXPECT_EQ(GameData::FromSaveValue(*value, kTemplates, &error), SampleGame()) << error;
}

TEST(GameDataTest, AMissingSlotReadsAsEmpty) {
    std::string text = Golden();
    const std::string slots = R"({1:{"Color":3,"IsDark":false,"Index":5},2:null,)";
    // Slots 1 and 2 are cut out, so the map begins at slot 3. Were the fragment not found, replace
    // would throw instead of letting the test run on unchanged text.
    text.replace(text.find(slots), slots.size(), "{");
    const auto data = GameData::FromSaveValue(RecordOf(text), kTemplates);
    ASSERT_TRUE(data.has_value());
    EXPECT_FALSE(data->BlockAreaData.at(1).has_value());
    EXPECT_FALSE(data->BlockAreaData.at(2).has_value());
    EXPECT_TRUE(data->BlockAreaData.at(3).has_value());
}

struct TamperCase {
    const char* name;
    std::string from;
    std::string to;
    std::string reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TamperCase& c, std::ostream* os) {
    *os << c.name;
}

class GameDataTamperTest : public ::testing::TestWithParam<TamperCase> {};

TEST_P(GameDataTamperTest, AnyBrokenFieldRejectsTheWholeRecord) {
    std::string text = Golden();
    const auto at = text.find(GetParam().from);
    // Without this check a fragment that no longer matches would leave the record valid and hide
    // the cause. Just the first match is replaced.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    std::string error;
    EXPECT_FALSE(GameData::FromSaveValue(RecordOf(text), kTemplates, &error).has_value());
    // The reason is compared too, so a record refused because of some other field does not pass.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Cell 0 of SampleGame with its trailing comma, so that removing or doubling it leaves a
// well-formed array of 99 or 101 cells.
const std::string kFirstCell = R"({"Color":0,"IsUse":false,"IsDark":true,"Bomb":0,"IsTip":true},)";

// Edits keep the text parseable, so the refusal comes from FromSaveValue and not from the parser.
// For example, slots_not_map puts 7 under BlockAreaData and moves the real map to an unknown key,
// slot_twice turns key 2 into a second key 1, and steps_beyond_int is one more than the largest
// 32-bit int. Index 19 is the first one past the 19 templates, while the golden record's 18 is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Records, GameDataTamperTest,
    ::testing::Values(
        TamperCase{"cell_missing", kFirstCell, "", "100 cells"},
        TamperCase{"cell_extra", kFirstCell, kFirstCell + kFirstCell, "100 cells"},
        TamperCase{"colour_above_8", R"({"Color":8,)", R"({"Color":9,)", "GridsData[8].Color"},
        TamperCase{"colour_negative", R"({"Color":0,)", R"({"Color":-1,)", "GridsData[0].Color"},
        TamperCase{"cell_flag_not_bool", R"("IsUse":false)", R"("IsUse":0)", "IsUse"},
        TamperCase{"cell_not_object", kFirstCell, "null,", "GridsData[0]"},
        TamperCase{"shape_colour_empty", R"(1:{"Color":3)", R"(1:{"Color":0)",
                   "BlockAreaData[1].Color"},
        TamperCase{"shape_index_beyond_templates", R"("Index":18)", R"("Index":19)", "Index"},
        TamperCase{"shape_index_negative", R"("Index":5)", R"("Index":-1)", "Index"},
        TamperCase{"slot_4", "3:{", "4:{", "slot 4"}, TamperCase{"slot_0", "1:{", "0:{", "slot 0"},
        TamperCase{"slot_twice", "2:null", "1:null", "twice"},
        TamperCase{"slots_not_map", R"("BlockAreaData":{1:)", R"("BlockAreaData":7,"X":{1:)",
                   "BlockAreaData"},
        TamperCase{"put_count_negative", R"("PutCountCache":4)", R"("PutCountCache":-4)",
                   "PutCountCache"},
        TamperCase{"relive_negative", R"("ReliveCount":1)", R"("ReliveCount":-1)", "ReliveCount"},
        TamperCase{"tool1_negative", R"("Tool1Count":0)", R"("Tool1Count":-1)", "Tool1Count"},
        TamperCase{"tool2_negative", R"("Tool2Count":1)", R"("Tool2Count":-1)", "Tool2Count"},
        TamperCase{"steps_negative", R"("Steps":27)", R"("Steps":-27)", "Steps"},
        TamperCase{"steps_beyond_int", R"("Steps":27)", R"("Steps":2147483648)", "Steps"},
        TamperCase{"over_not_bool", R"("IsOver":false)", R"("IsOver":1)", "IsOver"},
        TamperCase{"steps_missing", R"(,"Steps":27)", "", "no Steps"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace UIScripts::Game
