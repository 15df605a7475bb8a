/*
 * Checks that the device id belongs to an installation folder, and that the screen's safe area
 * follows the resolution until one is set. The fixture plays a program restart by pointing
 * Application at a folder and then resetting SystemInfo, so the next id request has to work from
 * what the folder holds. These classes keep static state, which is why it is reset around the
 * tests.
 */
#include "engine/device/SystemInfo.h"

#include "engine/device/Application.h"
#include "engine/device/File.h"
#include "engine/device/Screen.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::Application;
using engine::Screen;
using engine::SystemInfo;

namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Install(temp_.Path() / "first"); }
    void TearDown() override {
        SystemInfo::ResetForTests();
        Application::ResetForTests();
    }
    // A fresh start of the program on the installation kept in `folder`.
    static void Install(const std::filesystem::path& folder) {
        // The path is set before the reset, so whatever SystemInfo looks up afterwards belongs to
        // the new folder.
        Application::SetPersistentDataPath(folder.string());
        SystemInfo::ResetForTests();
    }

    // Holds both installation folders. As a fixture member it is destroyed only after TearDown has
    // run.
    testsupport::TempDir temp_;
};

TEST_F(SystemInfoTest, DeviceIdIsKeptPerInstallationAndRandomAcrossThem) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;

    const auto file = temp_.Path() / "first" / SystemInfo::DeviceIdFileName;
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits that stat also reports. 0600 means that the owner alone
    // can read and write the id.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Same folder, fresh statics: an equal id can only have come through the stored file.
    Install(temp_.Path() / "first");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    Install(temp_.Path() / "second");
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);

    // A damaged file is replaced by a new id, which then sticks.
    engine::File::WriteAllText(file, "not an id\n");
    // Without this restart the id held from the previous folder could be returned and the damaged
    // file would go unread.
    Install(temp_.Path() / "first");
    const std::string replaced = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, id);
    // A second restart shows that the replacement was written back, not just made up for one run.
    Install(temp_.Path() / "first");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), replaced);
}

TEST(Screen, SafeAreaFollowsTheScreenUntilSet) {
    // This test has no fixture, so it resets the static screen state itself, here and at its end.
    Screen::ResetForTests();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    Screen::SetResolution(1125, 2436);
    EXPECT_EQ(Screen::safeArea(), (engine::ScreenRect{0, 0, 1125, 2436}));
    Screen::SetSafeArea(engine::ScreenRect{0, 102, 1125, 2202});
    // A safe area that was set stays as it is through a resolution change, even though 1125 is now
    // wider than the 1080 screen.
    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (engine::ScreenRect{0, 102, 1125, 2202}));
    // Passing nullopt drops the set area, and the full current resolution counts again.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::safeArea(), (engine::ScreenRect{0, 0, 1080, 1920}));
    EXPECT_THROW(Screen::SetResolution(0, 100), std::invalid_argument);
    Screen::ResetForTests();
}

} // namespace
