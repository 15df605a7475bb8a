/*
 * Checks where assets, scenes and data files come from when both a built-in copy and a downloaded
 * one may exist. A test places files in a temporary directory through the fixture's helpers, lets
 * the manager read the download folder, and then asks for assets through UResources. Direct loads
 * answer at once; queued ones collect their callbacks in the manager and answer while frames run,
 * so those tests advance frames before they look. The manager's caches and queues are inspected
 * directly to see what is kept and when it is dropped.
 */
#include "engine/assets/SceneCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/net/HttpClient.h"
#include "foundation/resources/UResources.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <map>
#include <zip.h>

namespace KPlugin::Update {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::TextAsset;

// Gives each test its own assets root and data path inside one temporary directory, so files left
// by one test can't answer a load in another.
class ResManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetAssetsRoot((dir_.Path() / "assets").string());
        engine::Application::SetPersistentDataPath((dir_.Path() / "data").string());
        std::filesystem::create_directories(dir_.Path() / "assets");
        engine::SceneCatalog::Install();
    }
    void TearDown() override {
        // The engine is torn down while the paths still point to the test's directory; they are
        // cleared afterwards, so the next test doesn't inherit them.
        EngineTest::TearDown();
        engine::Application::SetAssetsRoot("");
        engine::Application::SetPersistentDataPath("");
    }

    void WriteFile(const std::filesystem::path& path, std::string_view content) {
        // An output stream doesn't create folders, so the parents must exist first.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the helper returns. Binary mode keeps the bytes as given.
        std::ofstream(path, std::ios::binary) << content;
    }
    void Asset(const std::string& relative, std::string_view content) {
        WriteFile(dir_.Path() / "assets" / relative, content);
    }
    // The name is used as it is; a caller that stands for an asset path has to apply the separator
    // itself or use DownloadText.
    void Download(const std::string& name, std::string_view content) {
        WriteFile(std::filesystem::path(ResManager::FullDownloadDir()) / name, content);
    }
    // Packs the entries into a temporary zip file and returns its bytes, so the caller can store
    // the package under whatever name it needs.
    std::string Zip(const std::map<std::string, std::string>& entries) {
        const std::string file = (dir_.Path() / "package.zip").string();
        int error = 0;
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        // The sources point at the strings in the map without copying them. libzip reads them when
        // the archive is closed, so the map must live until then.
        for (const auto& [name, content] : entries)
            zip_file_add(zip, name.c_str(),
                         zip_source_buffer(zip, content.data(), content.size(), 0),
                         ZIP_FL_OVERWRITE);
        zip_close(zip);
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }
    // A downloaded package replacing the text asset at `path`.
    void DownloadText(const std::string& path, const std::string& text) {
        // A package lies flat in the download folder, so each slash of the asset path is replaced
        // by the separator: "Data/Text" is stored as "Data_!_Text". The entry inside keeps the
        // real path, with ".txt" added.
        std::string key;
        for (char c : path)
            key += c == '/' ? std::string(ResManager::kSeparator) : std::string(1, c);
        Download(key, Zip({{path + ".txt", text}}));
    }

    testsupport::TempDir dir_;
};

TEST_F(ResManagerTest, CreatesItselfOnceAndSurvivesSceneLoads) {
    // The first call creates the manager, with its object and download folder; later calls return
    // the same one.
    ResManager* ins = ResManager::Ins();
    EXPECT_EQ(ResManager::Ins(), ins);
    EXPECT_EQ(ins->gameObject()->name(), "ResManager(AUTO)");
    EXPECT_TRUE(std::filesystem::is_directory(ResManager::FullDownloadDir()));
    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    // The load takes effect while the frame runs, so the pointer is compared after it.
    engine::SceneManager::LoadScene("Next");
    Frame();
    EXPECT_EQ(ResManager::Ins(), ins);
}

TEST_F(ResManagerTest, ADownloadedPackageWinsAndIsCachedUntilAfterTheNextSceneLoad) {
    Asset("UI/Notes.txt", "built in");
    ASSERT_EQ(UResources::Load<TextAsset>("UI/Notes")->text(), "built in");
    EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty()); // built-in results are not kept here

    // The manager already exists and has read the folder, so a new file there goes unseen until
    // the folder is read again.
    DownloadText("UI/Notes", "downloaded");
    EXPECT_EQ(UResources::Load<TextAsset>("UI/Notes")->text(), "built in"); // not read yet
    ResManager::Ins()->ReadDownloadDir();
    auto first = UResources::Load<TextAsset>("UI/Notes");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "downloaded");
    // The same pointer means that the cache answered and the package wasn't opened again.
    EXPECT_EQ(UResources::Load<TextAsset>("UI/Notes"), first);
    // The cache answers whatever the type; a typed load then refuses the object.
    EXPECT_THROW(UResources::Load<engine::Texture2D>("UI/Notes"), engine::InvalidCastException);

    engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Next");
    Frame(); // the scene loads at the end of this frame
    EXPECT_EQ(UResources::Load<TextAsset>("UI/Notes"), first);
    Frame(); // one frame later the caches are flushed
    EXPECT_TRUE(ResManager::Ins()->CachedObjects.empty());
    auto again = UResources::Load<TextAsset>("UI/Notes");
    ASSERT_NE(again, nullptr);
    // The test still holds the first object, so its address can't have been reused, and a
    // different pointer proves a fresh load.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->text(), "downloaded");
}

// The same queue test runs against both sources, because they must behave alike to callers and
// differ only in what is cached afterwards.
struct QueueCase {
    const char* name;
    bool downloaded;
};

// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const QueueCase& c, std::ostream* os) {
    *os << c.name;
}

class QueuedLoads : public ResManagerTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueuedLoads, AnswerEveryCallerInOrderFromOneLoad) {
    Asset("Data/Text.txt", "built in");
    if (GetParam().downloaded) {
        DownloadText("Data/Text", "downloaded");
        ResManager::Ins()->ReadDownloadDir();
    }
    // Stores the caller's number with the object, so that both the order and the identity of the
    // answers can be checked.
    std::vector<std::pair<int, std::shared_ptr<engine::Object>>> answers;
    for (int i = 1; i <= 3; ++i)
        UResources::LoadAsync(
            "Data/Text", engine::TypeOf<TextAsset>(),
            [&, i](std::shared_ptr<engine::Object> o) { answers.emplace_back(i, o); });
    UResources::LoadAsync("Data/Text", nullptr); // an absent callback is skipped
    // The four requests share one queue entry, as they name the same asset; the null callback
    // takes a place among the waiters too. Nothing is answered before a frame runs.
    ASSERT_EQ(ResManager::Ins()->AsyncLoadingQueue.size(), 1u);
    EXPECT_EQ(ResManager::Ins()->AsyncLoadingQueue.begin()->second.size(), 4u);
    EXPECT_TRUE(answers.empty());
    RunFrames(4);
    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(answers[i].first, i + 1);
        ASSERT_NE(answers[i].second, nullptr);
        // All callers get the same object, which shows that the asset was loaded once for the
        // whole queue.
        EXPECT_EQ(answers[i].second, answers[0].second);
    }
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(answers[0].second)->text(),
              GetParam().downloaded ? "downloaded" : "built in");
    EXPECT_TRUE(ResManager::Ins()->AsyncLoadingQueue.empty());
    // A downloaded object is kept in the manager's cache, a built-in one isn't.
    EXPECT_EQ(ResManager::Ins()->CachedObjects.size(), GetParam().downloaded ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Sources, QueuedLoads,
                         ::testing::Values(QueueCase{"Downloaded", true},
                                           QueueCase{"BuiltIn", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResManagerTest, ReadingTheFolderAgainKeepsLoadsInFlight) {
    DownloadText("Data/Text", "downloaded");
    std::shared_ptr<engine::Object> answer;
    // A separate flag, because a null answer would otherwise look the same as no answer at all.
    bool answered = false;
    UResources::LoadAsync("Data/Text", [&](std::shared_ptr<engine::Object> o) {
        answer = o;
        answered = true;
    });
    // Comes between the request and the frames that serve it, when a reset of the queue would lose
    // the callback.
    ResManager::Ins()->ReadDownloadDir();
    RunFrames(4);
    EXPECT_TRUE(answered);
    EXPECT_NE(answer, nullptr);
}

TEST_F(ResManagerTest, AFileThatIsNotAPackageAnswersNoneToEveryWaiter) {
    Asset("Data/Text.txt", "built in");
    // The name matches the asset path, so the file is taken for its package. The built-in text
    // exists as well, yet it isn't used in place of the broken download: the load gives null.
    Download("Data_!_Text", "not a zip");
    Download("Level", "not a zip either");
    EXPECT_EQ(UResources::Load("Data/Text"), nullptr);
    int nones = 0;
    // Adds one for each null answer, so 2 means that both waiters were called and both got
    // nothing.
    for (int i = 0; i < 2; ++i)
        UResources::LoadAsync("Data/Text", [&](std::shared_ptr<engine::Object> o) { nones += !o; });
    std::vector<bool> scenes;
    for (int i = 0; i < 2; ++i)
        UResources::ReqSceneAsync("Level", [&](bool ok) { scenes.push_back(ok); });
    // The direct request comes while two queued ones for the same scene still wait; it fails by
    // itself and doesn't take their answers away.
    EXPECT_FALSE(UResources::ReqScene("Level"));
    RunFrames(4);
    EXPECT_EQ(nones, 2);
    EXPECT_EQ(scenes, (std::vector<bool>{false, false}));
    EXPECT_TRUE(ResManager::Ins()->AsyncLoadingQueue.empty());
    // A failed load must clear its queue entry as well, or later requests would join one that is
    // never served.
    EXPECT_TRUE(ResManager::Ins()->AsyncLoadingSceneQueue.empty());
}

TEST_F(ResManagerTest, ScenePackagesMakeTheirScenesLoadable) {
    // The file name of the package must match a scene inside it: "Level" holds Scenes/Level.json,
    // while "Other" holds a scene of another name.
    Download("Level", Zip({{"Scenes/Level.json", R"({"roots": [{"name": "LevelRoot"}]})"}}));
    Download("Other", Zip({{"Scenes/Elsewhere.json", R"({"roots": []})"}}));
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_TRUE(UResources::ReqScene("Level"));
    EXPECT_EQ(ResManager::Ins()->CachedSceneBundles.count("Level"), 1u);
    // A package without the scene of its name is closed, not kept.
    EXPECT_FALSE(UResources::ReqScene("Other"));
    EXPECT_EQ(ResManager::Ins()->CachedSceneBundles.count("Other"), 0u);
    // The scene that was in the refused package can't be loaded either.
    EXPECT_FALSE(engine::SceneCatalog::CanLoad("Elsewhere"));

    engine::SceneManager::LoadScene("Level");
    Frame();
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    EXPECT_FALSE(engine::SceneCatalog::CanLoad("Level")); // closed once the scene is loaded
}

TEST_F(ResManagerTest, StringHashAndCacheFileNames) {
    // Pins the value for empty text, which the expected file name below uses again.
    EXPECT_EQ(ResManager::StringHash(""), 371857150);
    EXPECT_EQ(ResManager::StringHash("a"), ResManager::StringHash("a"));
    EXPECT_NE(ResManager::StringHash("ab"), ResManager::StringHash("ba"));
    // The file name is the folder path, an underscore and the hash of the address.
    EXPECT_EQ(ResManager::CacheFile("/tmp/ADImages/7", ""), "/tmp/ADImages/7_371857150");
    // Joined without a separator, both pairs would read "711234"; their cache files must still
    // differ.
    EXPECT_NE(ResManager::CacheFile("7", "11234"), ResManager::CacheFile("71", "1234"));
    // The hash runs over UTF-16 units: one unit for U+00E9, two for U+1F600.
    EXPECT_NE(ResManager::StringHash("\xC3\xA9"), ResManager::StringHash("\xF0\x9F\x98\x80"));
}

struct LanguageCase {
    const char* name;
    const char* downloadedName; // nullptr: no download
    const char* expected;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class LanguageFile : public ResManagerTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageFile, IsReplacedOnlyByADownloadWithoutExtension) {
    Asset("data/language.txt", "en");
    // The download is plain content, not a zip package: data files are replaced as they are.
    if (GetParam().downloadedName) Download(GetParam().downloadedName, "jp");
    ResManager::Ins()->ReadDownloadDir();
    auto read = UResources::LoadStreamingAsset("language.txt");
    EXPECT_EQ(read->error(), "");
    // The stem "language" stands in for language.txt, while a download named with its extension is
    // ignored and the built-in "en" is read.
    EXPECT_EQ(read->text(), GetParam().expected);

    std::string asyncText;
    // The queued form must choose the same source as the direct one.
    UResources::LoadStreamingAssetAsync("language.txt", [&](auto r) { asyncText = r->text(); });
    RunFrames(3);
    EXPECT_EQ(asyncText, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageFile,
                         ::testing::Values(LanguageCase{"NoDownload", nullptr, "en"},
                                           LanguageCase{"DownloadedStem", "language", "jp"},
                                           LanguageCase{"DownloadedWithExtension", "language.txt",
                                                        "en"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResManagerTest, MissingDataFilesAndRefusedPathsGiveFailedReads) {
    // A failed read is an object with an error text, not a null pointer, so callers can always ask
    // for error().
    EXPECT_NE(UResources::LoadStreamingAsset("missing.txt")->error(), "");
    // A path that climbs out of the data folder gives a failed read in the same way, while an
    // asset load with such a path gives null.
    EXPECT_NE(UResources::LoadStreamingAsset("../../etc/passwd")->error(), "");
    EXPECT_EQ(UResources::Load("../assets/x"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "refused"));
}

TEST_F(ResManagerTest, CachedWebFilesAreSavedOnceReadBackAndRemoved) {
    const std::string dir = (dir_.Path() / "data" / "ADImages" / "7").string();
    const std::string url = "https://ads.invalid/banner.png";
    WriteFile(dir_.Path() / "first.bin", "first");
    WriteFile(dir_.Path() / "second.bin", "second");
    // A file address gives a finished request with known content and needs no network.
    auto first = engine::WebRequest::Get("file://" + (dir_.Path() / "first.bin").string());
    auto second = engine::WebRequest::Get("file://" + (dir_.Path() / "second.bin").string());
    first->Send();
    second->Send();
    // The requests make progress only when polled, so the loop drives both until they are done.
    while (!first->isDone() || !second->isDone())
        engine::HttpClient::Poll();

    EXPECT_TRUE(UResources::SaveAsset(dir, url, *first));
    // The second save reports success but leaves the existing file alone, as the read below still
    // gives "first".
    EXPECT_TRUE(UResources::SaveAsset(dir, url, *second));
    // The cache file stands in for the address, so nothing is fetched.
    auto read = UResources::LoadAsset(dir, url);
    EXPECT_EQ(read->error(), "");
    EXPECT_EQ(read->text(), "first");
    std::string asyncText;
    UResources::LoadAssetAsync(dir, url, [&](auto r) { asyncText = r->text(); });
    RunFrames(3);
    EXPECT_EQ(asyncText, "first");

    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(std::filesystem::exists(ResManager::CacheFile(dir, url)));
    // Removing a file that is already gone counts as success, so callers needn't check first.
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
}

// A file address is refused even though the file exists: the read carries an error and no text,
// and the log names the schemes that are accepted.
TEST_F(ResManagerTest, LoadAssetTakesOnlyWebAddresses) {
    WriteFile(dir_.Path() / "secret.txt", "secret");
    auto read = UResources::LoadAsset("x", "file://" + (dir_.Path() / "secret.txt").string());
    EXPECT_NE(read->error(), "");
    EXPECT_EQ(read->text(), "");
    EXPECT_TRUE(log().contains(LogType::Error, "http and https"));
}

} // namespace
} // namespace KPlugin::Update
