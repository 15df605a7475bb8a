/*
 * Checks the save file at the level of bytes, keys and failures. The fixture keeps one store on a
 * file in a temporary folder, with raw reads and writes beside it, so tests can compare exact
 * output or plant damaged input. A member with the wrong type falls back to the caller's default
 * and leaves the file alone, while text that cannot be parsed is moved aside as a whole. The last
 * test covers the text format without a file.
 */
#include "game/session/SaveStore.h"

#include "engine/core/LogCapture.h"
#include "engine/device/Application.h"
#include "engine/device/File.h"
#include "game/session/SaveText.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace UIScripts::Game {
namespace {

using engine::File;

class SaveStoreTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return dir_.Path() / "save.txt"; }
    // Appends to the file name itself, giving save.txt.tmp or save.txt.corrupt; the / operator
    // would make a path below the file.
    std::filesystem::path Beside(const char* suffix) const {
        auto path = Path();
        path += suffix;
        return path;
    }
    void WriteRaw(std::string_view text) const { File::WriteAllText(Path(), text); }
    std::string ReadRaw() const { return File::ReadAllText(Path()); }

    // The path for the store comes from the folder, so the folder has to be declared first.
    testsupport::TempDir dir_;
    SaveStore store_{Path()};
    engine::LogCapture log_;
};

// Mixes the value kinds with their awkward forms: an integer-keyed map with a null slot, empty
// containers, a negative number, and a string with a quote, a backslash, a newline, a control
// character and a two-byte UTF-8 letter.
SaveValue SampleRecord() {
    SaveValue slots = SaveValue::IntMap();
    slots.Add(1, SaveValue::Object().Add("A", SaveValue::Bool(true)))
        .Add(2, SaveValue())
        .Add(3, SaveValue::Object());
    return SaveValue::Object()
        .Add("Name", SaveValue::String("a\"b\\c\n\x01\xC3\xA9"))
        .Add("List", SaveValue::Array()
                         .Append(SaveValue::Int(1))
                         .Append(SaveValue::Int(-2))
                         .Append(SaveValue::Array()))
        .Add("Empty", SaveValue())
        .Add("Slots", slots)
        .Add("Nested", SaveValue::Object());
}

struct GoldenCase {
    const char* name;
    const char* golden;
    std::function<void(const SaveStore&)> save;
};

TEST_F(SaveStoreTest, WritesEachValueKindByteForByte) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and
    // negating it would give a wider type.
    const std::vector<GoldenCase> cases = {
        {"int", "int.txt", [](const SaveStore& s) { s.Save("classic_score", -2147483647 - 1); }},
        {"bool", "bool.txt", [](const SaveStore& s) { s.Save("FinishTutorial", false); }},
        {"record", "record.txt",
         [](const SaveStore& s) {
             s.SaveRecord("k", "Sample.Record,game_session", SampleRecord());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Saving keeps the other members of the file, so each case has to begin without one. The
        // record case runs last, which leaves its file for the load below.
        File::Delete(Path());
        c.save(store_);
        EXPECT_EQ(ReadRaw(),
                  File::ReadAllText(testsupport::SourceDir() / "tests/data/session" / c.golden));
    }
    EXPECT_EQ(store_.LoadRecord("k", "Sample.Record,game_session"), SampleRecord());
}

TEST_F(SaveStoreTest, LoadsWhatWasSavedAndDefaultsOtherwise) {
    EXPECT_EQ(store_.Load("StartTimes", 7), 7);
    EXPECT_TRUE(store_.Load("FirstEntryBombMode", true));
    EXPECT_FALSE(store_.KeyExists("StartTimes"));
    EXPECT_FALSE(File::Exists(Path())) << "reading must not create the file";

    store_.Save("StartTimes", 3);
    store_.Save("FirstEntryBombMode", false);
    EXPECT_EQ(store_.Load("StartTimes", 7), 3);
    EXPECT_FALSE(store_.Load("FirstEntryBombMode", true));
    EXPECT_TRUE(store_.KeyExists("StartTimes"));
    EXPECT_EQ(store_.Load("missing", 7), 7);
    EXPECT_FALSE(store_.LoadRecord("missing", "T").has_value());
    EXPECT_EQ(log_.count(engine::LogType::Error), 0);
}

// The folder is a process-wide setting and is reset before the final check, which opens the file
// by its full path to show where the save went.
TEST_F(SaveStoreTest, DefaultFileLivesInThePersistentDataFolder) {
    engine::Application::SetPersistentDataPath(dir_.Path().string());
    const SaveStore store;
    EXPECT_EQ(store.file(), dir_.Path() / SaveStore::FileName);
    store.Save("StartTimes", 1);
    engine::Application::ResetForTests();
    EXPECT_EQ(SaveStore(dir_.Path() / SaveStore::FileName).Load("StartTimes", 0), 1);
}

TEST_F(SaveStoreTest, TheTypeTagMustMatchWhatTheCallerExpects) {
    // The four members fail in different ways: a bool asked for as an int, an int tag over a bool,
    // a number one above the int range, and a record of another type. Each logs one error. Reading
    // a as a bool then succeeds, since the type of the default selects the tag expected.
    WriteRaw(R"({"a":{"__type":"System.Boolean","value":true},)"
             R"("b":{"__type":"System.Int32","value":true},)"
             R"("c":{"__type":"System.Int32","value":2147483648},)"
             R"("d":{"__type":"Other.Type,x","value":{}}})");
    EXPECT_EQ(store_.Load("a", 5), 5);
    EXPECT_EQ(store_.Load("b", 5), 5);
    EXPECT_EQ(store_.Load("c", 5), 5);
    EXPECT_FALSE(store_.LoadRecord("d", "Sample.Record,game_session").has_value());
    EXPECT_TRUE(store_.Load("a", false));
    EXPECT_EQ(log_.count(engine::LogType::Error), 4);
    EXPECT_TRUE(File::Exists(Path())) << "a well-formed file is never set aside";
}

TEST_F(SaveStoreTest, SavingPutsThatKeyFirstAndKeepsTheOthersBytes) {
    // Odd but valid spacing shows that the other members are copied, not re-written.
    WriteRaw(R"( { "x" : {"__type" : "System.Int32", "value" : 5} ,)"
             R"("y":{ "__type":"System.Boolean","value":true },"odd":[1, 2] } )");
    // The saved key moves to the front. The others keep their inner spacing, as in "__type" : with
    // its blanks, while the blanks between members are dropped.
    store_.Save("y", false);
    EXPECT_EQ(ReadRaw(), R"({"y":{"__type":"System.Boolean","value":false},)"
                         R"("x":{"__type" : "System.Int32", "value" : 5},"odd":[1, 2]})");
    store_.Save("new", 1);
    EXPECT_EQ(ReadRaw(), R"({"new":{"__type":"System.Int32","value":1},)"
                         R"("y":{"__type":"System.Boolean","value":false},)"
                         R"("x":{"__type" : "System.Int32", "value" : 5},"odd":[1, 2]})");
    EXPECT_EQ(store_.Load("x", 0), 5);
    // The member without a type reads as missing but is never thrown away.
    EXPECT_TRUE(store_.KeyExists("odd"));
    EXPECT_FALSE(store_.LoadRecord("odd", "T").has_value());
    EXPECT_TRUE(log_.contains(engine::LogType::Error, "'odd' has no type and value"));
}

TEST_F(SaveStoreTest, ALeftoverTemporaryFileLeavesTheOldFileInForce) {
    store_.Save("classic_score", 40);
    // Half-written text such as an interrupted save would leave. Loading has to ignore it, and the
    // next save has to replace it and leave no temporary file behind.
    File::WriteAllText(Beside(".tmp"), R"({"classic_score":{"__type":"System.Int32","val)");
    EXPECT_EQ(store_.Load("classic_score", 0), 40);
    store_.Save("bomb_score", 2);
    EXPECT_EQ(store_.Load("classic_score", 0), 40);
    EXPECT_EQ(store_.Load("bomb_score", 0), 2);
    EXPECT_FALSE(File::Exists(Beside(".tmp")));
    EXPECT_EQ(log_.count(engine::LogType::Error), 0);
}

struct BadFileCase {
    const char* name;
    std::string text;
};

class SaveStoreBadFileTest : public SaveStoreTest,
                             public ::testing::WithParamInterface<BadFileCase> {};

// The first load moves the damaged file aside with its bytes unchanged and answers with the
// default. A later save starts a fresh file and does not touch the copy.
TEST_P(SaveStoreBadFileTest, IsKeptAsideLoggedAndTreatedAsEmpty) {
    WriteRaw(GetParam().text);
    EXPECT_EQ(store_.Load("classic_score", 9), 9);
    EXPECT_TRUE(log_.contains(engine::LogType::Error, ".corrupt"));
    ASSERT_TRUE(File::Exists(Beside(".corrupt")));
    EXPECT_EQ(File::ReadAllText(Beside(".corrupt")), GetParam().text);
    EXPECT_FALSE(File::Exists(Path()));

    store_.Save("bomb_score", 1);
    EXPECT_EQ(ReadRaw(), R"({"bomb_score":{"__type":"System.Int32","value":1}})");
    EXPECT_EQ(File::ReadAllText(Beside(".corrupt")), GetParam().text);
}

// One unparseable part condemns the whole file. The number in huge_number exceeds 64 bits and
// fails in the parser, unlike 2147483648 above, which parses and is refused for its range alone.
// The deep case nests 5000 arrays, which must be refused without exhausting the stack. The garbage
// bytes are given with a length of 10 because they end in two null characters.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveStoreBadFileTest,
    ::testing::Values(
        BadFileCase{"truncated", R"({"classic_score":{"__type":"System.Int32","value":12)"},
        BadFileCase{"garbage", std::string("\x89PNG\r\n\x1A\n\0\0", 10)},
        BadFileCase{"array_outside", "[1,2]"},
        BadFileCase{"bare_key_outside", R"({1:{"__type":"System.Int32","value":1}})"},
        BadFileCase{"mixed_keys", R"({"a":{"__type":"T","value":{1:null,"b":2}}})"},
        BadFileCase{"fraction", R"({"a":{"__type":"System.Int32","value":1.5}})"},
        BadFileCase{"huge_number",
                    R"({"a":{"__type":"System.Int32","value":99999999999999999999}})"},
        BadFileCase{"deep", std::string(R"({"a":)") + std::string(5000, '[')},
        BadFileCase{"trailing", R"({"a":{"__type":"System.Int32","value":1}}x)"},
        BadFileCase{"control_in_string", "{\"a\x01\":null}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTextTest, ReadsEscapesAndWritesThemBack) {
    const SaveValue value = SaveText::Parse(R"( ["\u00e9\ud83d\ude00\ud800x\/\b\f\t", -0, {}] )");
    ASSERT_EQ(value.kind(), SaveValue::Kind::Array);
    EXPECT_EQ(value.items()[0].text(), "\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx/\b\f\t");
    EXPECT_EQ(SaveText::Write(value),
              "[\"\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx/\\u0008\\u000c\\t\",0,{}]");
    EXPECT_EQ(SaveText::Parse(SaveText::Write(value)), value);
}

} // namespace
} // namespace UIScripts::Game
