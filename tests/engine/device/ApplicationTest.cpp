/*
 * Exercises the static Application state: language detection, data and asset paths, platform
 * defaults, quitting, opening addresses and starting processes. Setters change state shared by the
 * whole process, so the fixture resets it before and after each test. Inputs come through
 * environment variables, overridden and later put back by EnvOverride, and through injected
 * handlers. Launching is covered from two sides: a recording launcher shows what OpenURL hands
 * over, and a real script started by StartProcess writes down what it received.
 */
#include "engine/device/Application.h"

#include "engine/device/File.h"
#include "tests/engine/device/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using engine::Application;
using engine::SystemLanguage;

namespace {

// TearDown runs before the members are destroyed, so the last reset still sees the overridden
// environment and the temporary folder.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }

    devicetest::EnvOverride env_;
    testsupport::TempDir temp_;
};

TEST_F(ApplicationTest, SystemLanguageFollowsTheEnvironmentAndTheChineseScripts) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, SystemLanguage::English},
        {nullptr, nullptr, nullptr, "C", SystemLanguage::English},
        {nullptr, nullptr, nullptr, "POSIX", SystemLanguage::English},
        {nullptr, nullptr, nullptr, "C.UTF-8", SystemLanguage::English},
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, nullptr, "zh_SG", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, nullptr, "zh-Hans", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, "zh_HK", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, "zh_MO", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, "zh_Hant_TW", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, nullptr, "zh", SystemLanguage::Chinese},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", SystemLanguage::Japanese},
        {nullptr, nullptr, nullptr, "ko_KR.eucKR", SystemLanguage::Korean},
        {nullptr, nullptr, nullptr, "de_DE@euro", SystemLanguage::German},
        {nullptr, nullptr, nullptr, "nb_NO", SystemLanguage::Norwegian},
        {nullptr, nullptr, nullptr, "tlh", SystemLanguage::Unknown},
        // LANGUAGE wins and only its first entry counts; an empty variable counts as unset.
        {"zh_TW:en_US", "fr_FR", "de_DE", "ja_JP", SystemLanguage::ChineseTraditional},
        {"", "fr_FR", "de_DE", "ja_JP", SystemLanguage::French},
        {nullptr, "", "de_DE", "ja_JP", SystemLanguage::German},
        {nullptr, nullptr, "", "ko_KR", SystemLanguage::Korean},
    };
    // Null becomes nullopt, which removes the variable, while "" sets it to empty text. The table
    // needs both, since an empty LANGUAGE must fall through to LC_ALL just as an absent one does.
    auto value = [](const char* text) {
        return text ? std::optional<std::string>(text) : std::nullopt;
    };
    for (const Case& c : cases) {
        // A fresh override for each row puts the variables back at the end of the pass. All four
        // are set or removed, because a LANG or LC_ALL inherited from the shell would otherwise
        // decide the rows that leave them null.
        devicetest::EnvOverride env;
        env.Set("LANGUAGE", value(c.language));
        env.Set("LC_ALL", value(c.lcAll));
        env.Set("LC_MESSAGES", value(c.lcMessages));
        env.Set("LANG", value(c.lang));
        // A failure names its row in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, with "-" for a
        // removed variable.
        EXPECT_EQ(engine::ToString(Application::systemLanguage()), engine::ToString(c.expected))
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(ApplicationTest, SetLanguageWinsOverTheEnvironmentUntilCleared) {
    // LANGUAGE outranks the other three variables, so setting it alone fixes the answer whatever
    // the test run inherited.
    env_.Set("LANGUAGE", "ja_JP");
    Application::SetSystemLanguage(SystemLanguage::Korean);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // nullopt drops the override, and the next query falls back to the environment.
    Application::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
}

TEST_F(ApplicationTest, PersistentDataPathFollowsItsPrecedenceAndExists) {
    const auto home = temp_.Path() / "home";
    const auto xdg = temp_.Path() / "xdg";
    // Removed first because it outranks XDG_DATA_HOME and HOME, as the later steps show; an
    // inherited value would hide both.
    env_.Set("BLOCKS_DATA_DIR", std::nullopt);
    env_.Set("HOME", home.string());
    // A relative XDG_DATA_HOME is treated as unset, so the path falls back to .local/share under
    // HOME.
    env_.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Application::persistentDataPath(), (home / ".local/share/com.zelt.blocks").string());

    env_.Set("XDG_DATA_HOME", xdg.string());
    const std::string path = Application::persistentDataPath();
    EXPECT_EQ(path, (xdg / "com.zelt.blocks").string());
    struct stat info {};
    // Nothing in the test created this folder, so asking for the path must have done it, including
    // the missing parent.
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    Application::SetIdentifier("com.example.other");
    EXPECT_EQ(Application::persistentDataPath(), (xdg / "com.example.other").string());

    // A folder named by the variable is used as it stands, without the identifier appended.
    // SetPersistentDataPath then wins although the variable is still set.
    env_.Set("BLOCKS_DATA_DIR", (temp_.Path() / "env").string());
    EXPECT_EQ(Application::persistentDataPath(), (temp_.Path() / "env").string());
    Application::SetPersistentDataPath((temp_.Path() / "set").string());
    EXPECT_EQ(Application::persistentDataPath(), (temp_.Path() / "set").string());
}

TEST_F(ApplicationTest, IdentifierMustBeOneFolderName) {
    // Joined to a parent folder, these would name the parent itself, climb out of it, nest deeper
    // or replace it altogether.
    for (const char* bad : {"", ".", "..", "a/b", "/abs"})
        EXPECT_THROW(Application::SetIdentifier(bad), std::invalid_argument) << bad;
    // A rejected identifier leaves the previous one in force.
    EXPECT_EQ(Application::identifier(), "com.zelt.blocks");
}

TEST_F(ApplicationTest, StreamingAssetsAreTheDataFolderOfTheAssetsRoot) {
    env_.Set("BLOCKS_ASSETS_DIR", "/opt/game/assets");
    // SetUp reset the state before the variable was set; resetting again makes the root be worked
    // out with the variable in place.
    Application::ResetForTests();
    EXPECT_EQ(Application::dataPath(), "/opt/game/assets");
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/game/assets/data");
    // The explicit root beats the variable, and the streaming path follows it at once because it
    // is the root plus "/data".
    Application::SetAssetsRoot("/elsewhere");
    EXPECT_EQ(Application::streamingAssetsPath(), "/elsewhere/data");
}

TEST_F(ApplicationTest, DefaultsStandInForTheDevice) {
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    // isMobilePlatform depends on the current platform, so changing that is enough to flip it.
    Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(),
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::targetFrameRate(), 60);

    int quits = 0;
    {
        // The block ends the capture before a handler is installed, so the single line belongs to
        // the call without a handler.
        devicetest::LogCapture log;
        Application::Quit(); // nothing installed: only logged
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The handler refers to a local of this test, so it must not be called once the test body has
    // ended.
    Application::SetQuitHandler([&] { ++quits; });
    Application::Quit();
    EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationTest, OpenUrlPassesOnlyWebAddressesAsOneArgument) {
    std::vector<std::pair<std::string, std::vector<std::string>>> launched;
    // Recording the call instead of running it keeps the test from opening a browser; returning
    // true reports a successful launch.
    Application::SetUrlLauncher(
        [&](const std::string& program, const std::vector<std::string>& args) {
            launched.emplace_back(program, args);
            return true;
        });
    devicetest::LogCapture log;
    // Spaces, a semicolon and $(id) would be split or run by a shell, so they must arrive
    // unchanged in a single argument.
    const std::string tricky = "https://example.test/a b?x=1;rm -rf ~&y=$(id)";
    Application::OpenURL(tricky);
    // The scheme is matched without regard to case, and the address is passed on in its original
    // spelling.
    Application::OpenURL("HTTP://example.test/");
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "-ohttp://x", "http:/x", "http://", "",
          "xdg-open://secret-token", "ftp://example.test/"})
        Application::OpenURL(refused);

    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].first, "xdg-open");
    EXPECT_EQ(launched[0].second, std::vector<std::string>{tricky});
    EXPECT_EQ(launched[1].second, std::vector<std::string>{"HTTP://example.test/"});
    // One line for each of the eight refused addresses and none for the two that were launched.
    EXPECT_EQ(log.lines().size(), 8u) << log.all();
    // The message about a refused address must not repeat its text, which may hold private data.
    EXPECT_EQ(log.all().find("secret-token"), std::string::npos) << log.all();
}

TEST_F(ApplicationTest, DefaultLauncherStartsTheProgramWithoutAShellOrOurFiles) {
    const auto script = temp_.Path() / "record.sh";
    const auto out = temp_.Path() / "args.txt";
    // An inheritable descriptor the child must not receive.
    const int open = ::open(script.c_str(), O_WRONLY | O_CREAT, 0600);
    // Descriptors 0 to 2 are the standard streams, which a child normally has anyway; from 3
    // upwards the script's check is about our own file.
    ASSERT_GE(open, 3);
    const std::string fd = std::to_string(open);
    // The script prints the argument count, the first argument and the descriptor's state, for
    // example "1|text|closed"; $$ is its own process number. It writes to a .part file and renames
    // it, so the polling below cannot read a half-written result.
    engine::File::WriteAllText(script, "#!/bin/sh\nif [ -e /proc/$$/fd/" + fd +
                                           " ]; then f=inherited; else f=closed; fi\n" +
                                           "printf '%s|%s|%s' \"$#\" \"$1\" \"$f\" > \"" +
                                           out.string() + ".part\" && mv \"" + out.string() +
                                           ".part\" \"" + out.string() + "\"\n");
    // WriteAllText leaves the file at mode 0600, and the script needs the execute bit to be
    // started directly.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    const std::string argument = "http://x/a b;echo injected>&2 $(id)";
    // The descriptor is still open here on purpose: closed any earlier, the script would report
    // "closed" without proving anything.
    const bool started = Application::StartProcess(script.string(), {argument});
    ::close(open);
    ASSERT_TRUE(started);
    // StartProcess does not wait for the child's result, so the test polls for up to 500 times 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && !engine::File::Exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(engine::File::Exists(out));
    // A count of 1 with the text intact shows that nothing split it at the spaces or ran the part
    // after the semicolon.
    EXPECT_EQ(engine::File::ReadAllText(out), "1|" + argument + "|closed");

    devicetest::LogCapture log;
    // A program that cannot be started is reported to the caller as false, with one log line.
    EXPECT_FALSE(Application::StartProcess((temp_.Path() / "missing").string(), {}));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
