/*
 * Checks that preferences survive saving and loading, that wrong types give defaults, and that a
 * damaged file costs only the damaged lines. Changes stay in memory until Save writes them, so
 * tests save, call Reload to drop the memory state and then read from the file. The store is
 * shared by the whole process; the fixture points it at a temporary folder and detaches it
 * afterwards. Damage is made by editing the saved file directly, with LogCapture watching what is
 * reported.
 */
#include "engine/device/PlayerPrefs.h"

#include "engine/device/File.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

using engine::File;
using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The "data" folder does not exist yet, so a save has to create it.
    void SetUp() override { PlayerPrefs::ResetForTests(folder()); }
    void TearDown() override { PlayerPrefs::ResetForTests(); }

    std::filesystem::path folder() const { return temp_.Path() / "data"; }
    std::filesystem::path file() const { return folder() / PlayerPrefs::FileName; }
    // Where a save keeps the unreadable original before writing a new file.
    std::filesystem::path corrupt() const { return folder() / "prefs.txt.corrupt"; }

    // Drops the in-memory state so the next read comes from the file.
    void Reload() { PlayerPrefs::ResetForTests(folder()); }

    testsupport::TempDir temp_;
};

TEST_F(PlayerPrefsTest, AwkwardKeysAndValuesSurviveSaveAndReload) {
    // Spaces, tabs, line breaks and backslashes could be mistaken for the file's own structure,
    // and texts that look escaped must not be unescaped. The length 8 for "control" takes in the
    // inner zero byte and also the literal's closing one.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"", "empty key"},
        {"plain", ""},
        {"with space", "a b  c "},
        {"tab\tkey", "line1\nline2\r\n"},
        {"back\\slash", "\\n is not a newline\\"},
        {"中文", "值 🎲 émoji"},
        {"control", std::string("\x01\x1f\x7f\0end", 8)},
        {"looks escaped \\x41", "\\s\\t"},
    };
    for (const auto& [key, value] : texts)
        PlayerPrefs::SetString(key, value);
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max()};
    for (std::size_t i = 0; i < ints.size(); ++i)
        PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    // Floats must come back exactly, for which seven digits are too few: the largest float would
    // be stored as 3.402823E+38 and return smaller. 16777217 is not a float and is already
    // 16777216 here.
    const std::vector<float> floats = {0.1f,
                                       -2.5e-7f,
                                       16777217.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < floats.size(); ++i)
        PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    PlayerPrefs::Save();

    Reload();
    // The defaults "?", 7 and 7.0f differ from the stored values, so a lost key cannot pass
    // unnoticed.
    for (const auto& [key, value] : texts)
        EXPECT_EQ(PlayerPrefs::GetString(key, "?"), value) << key;
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 7), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(PlayerPrefs::GetFloat("float" + std::to_string(i), 7.0f), floats[i]);
    // No file set aside means that loading found no damage.
    EXPECT_FALSE(File::Exists(corrupt()));
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeOrAMissingKeyGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("int", 12);
    PlayerPrefs::SetFloat("float", 12.0f);

    // Stored types are strict: the text "12" is not converted to a number, nor an int to a float.
    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    // Setting another type replaces the entry and its type.
    PlayerPrefs::SetInt("text", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("text"), 5);
    EXPECT_EQ(PlayerPrefs::GetString("text", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeletionIsSavedLikeAnyChange) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("Key", 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("key")); // keys are case-sensitive
    PlayerPrefs::DeleteKey("a");
    // Deleting an unknown key is allowed and does nothing.
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();

    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    // The earlier reload left "b" in both memory and file, so its absence after the next one shows
    // that DeleteAll reached the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();

    Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Key"));
}

TEST_F(PlayerPrefsTest, FileIsPrivateAndOnlyWrittenWhenSomethingChanged) {
    // Reading a missing key does not count as a change, so the following save has nothing to
    // write.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    PlayerPrefs::Save();
    EXPECT_FALSE(std::filesystem::exists(file())); // nothing to save, folder not even needed

    PlayerPrefs::SetString("x", "y");
    EXPECT_FALSE(std::filesystem::exists(file())); // kept in memory until saved
    PlayerPrefs::Save();
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(folder() / "prefs.txt.tmp"));

    const auto written = std::filesystem::last_write_time(file());
    // Moving the time back an hour makes a rewrite visible even if both saves fall within one tick
    // of the file clock.
    std::filesystem::last_write_time(file(), written - std::chrono::hours(1));
    PlayerPrefs::SetString("x", "y"); // same value: no change
    PlayerPrefs::Save();
    EXPECT_EQ(std::filesystem::last_write_time(file()), written - std::chrono::hours(1));
}

TEST_F(PlayerPrefsTest, TornWriteLosesOnlyTheCutLine) {
    PlayerPrefs::SetString("a", "first");
    PlayerPrefs::SetString("b", "second");
    PlayerPrefs::SetString("c", "third value that gets cut");
    PlayerPrefs::Save();
    const std::string whole = File::ReadAllText(file());
    // Lines are sorted by key, so "c" comes last; its value alone is longer than 12 characters, so
    // the cut stays within that line.
    const std::string torn = whole.substr(0, whole.size() - 12);
    File::WriteAllText(file(), torn);

    // Created before Reload so that the messages from loading are caught.
    devicetest::LogCapture log;
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("a"), "first");
    EXPECT_EQ(PlayerPrefs::GetString("b"), "second");
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("line 3"), std::string::npos) << log.all();

    // The next save repairs the file and keeps what was read beside it.
    PlayerPrefs::Save();
    // Nothing was set after the reload, so the damage alone made this save write. The copy holds
    // the torn text unchanged.
    EXPECT_EQ(File::ReadAllText(corrupt()), torn);
    Reload();
    EXPECT_EQ(PlayerPrefs::GetString("b"), "second");
    // Still the one line from before: the repaired file loads without a complaint.
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
}

TEST_F(PlayerPrefsTest, DamagedLinesAreSkippedAndNeverLoggedWithTheirValues) {
    PlayerPrefs::SetString("token", "s3cret-value");
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::Save();
    std::string text = File::ReadAllText(file());
    // Lines are sorted by key: level, token, volume. Flip one character of the token's value
    // and put garbage bytes between the lines.
    text.replace(text.find("s3cret"), 1, "S");
    // The length 13 is needed because the garbage holds a zero byte, where a plain literal would
    // end. The two newlines close the garbage line and add an empty one.
    text.insert(text.find("f volume"), std::string("\xff\xfe garbage\0\n\n", 13));
    File::WriteAllText(file(), text);

    devicetest::LogCapture log;
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("token"));
    // One line for the token and one for the garbage; the empty line is passed over silently.
    EXPECT_EQ(log.lines().size(), 2u) << log.all();
    // "cret" occurs in both the original and the altered value, so neither may appear in the log.
    EXPECT_EQ(log.all().find("cret"), std::string::npos) << log.all();

    PlayerPrefs::Save();
    EXPECT_EQ(File::ReadAllText(corrupt()), text);
}

TEST_F(PlayerPrefsTest, UnreadableFileDoesNotStopStartUpAndIsKeptAside) {
    std::filesystem::create_directories(file()); // a folder where the file should be
    // The inner folder lets the test see later that the obstacle was moved aside whole.
    std::filesystem::create_directories(file() / "inside");

    devicetest::LogCapture log;
    // The read gives the default instead of throwing, with the problem logged once.
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_EQ(log.lines().size(), 1u);
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();

    EXPECT_TRUE(std::filesystem::is_directory(corrupt() / "inside"));
    // Reading the value back shows that a proper file now stands where the folder was.
    Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

} // namespace
