/*
 * Builds small zip packages and checks what AssetBundle gives back for their bytes. The fixture's
 * Zip turns a map of entry names and contents into an archive, which a test hands to
 * LoadFromMemory or LoadFromMemoryAsync and then queries by asset name. Asynchronous requests
 * finish during a Frame() call, so the asynchronous test looks at isDone() before and after one.
 * The scene test also goes through SceneCatalog and SceneManager, which can see a package's scenes
 * while the package is open.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneCatalog.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/assets/AssetTest.h"

#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace engine {
namespace {

class AssetBundleTest : public test::AssetTest {
protected:
    // A zip archive of the given entries, built with libzip.
    std::vector<std::uint8_t> Zip(const std::map<std::string, std::string>& entries) {
        // The archive takes a detour through a file in the temporary assets root. It is removed
        // again at the end, so the package never lies among the loose assets a test sees.
        const std::string file = (root() / "package.zip").string();
        int error = 0;
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(zip, nullptr);
        for (const auto& [name, content] : entries) {
            // The last argument, 0, leaves the buffer with the caller: libzip does not copy it and
            // reads it only in zip_close. The strings in entries must therefore stay alive and
            // unchanged until then, which the reference parameter guarantees.
            zip_source_t* source = zip_source_buffer(zip, content.data(), content.size(), 0);
            EXPECT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
        }
        EXPECT_EQ(zip_close(zip), 0);
        // The file can be read only after zip_close, because that call is what writes the archive
        // to disk.
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }
};

TEST_F(AssetBundleTest, LoadsAssetsByNameFromBytes) {
    // This image goes into the assets root and not into the package, so the test can tell the two
    // sources apart.
    Write("Sprites/shared.png", MakePng(2, 2, [](int, int) { return Color32(0, 0, 255, 255); }));
    const auto bytes = Zip({
        {"UI/MainBoard.json", R"({"name": "MainBoard", "children": [{"template": "UI/Part"}]})"},
        {"UI/Part.json", R"({"name": "FromPackage"})"},
        {"Data/note.txt", "packaged"},
        {"Scenes/Level.json", R"({"roots": [{"name": "LevelRoot"}]})"},
        {"../evil.txt", "skipped"},
    });
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->Contains("MainBoard"));
    // The "../evil.txt" entry points out of the package. It is left out of the contents, and the
    // other entries still load.
    EXPECT_FALSE(bundle->Contains("evil"));
    EXPECT_EQ(bundle->GetAllScenePaths(), (std::vector<std::string>{"Scenes/Level.json"}));

    auto board = bundle->LoadAsset<GameObject>("MainBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(bundle->LoadAsset<GameObject>("MainBoard"), board);
    // The bare name and the path without its extension lead to the same cached object, so mixing
    // both forms creates no second copy.
    EXPECT_EQ(bundle->LoadAsset<GameObject>("UI/MainBoard"), board);
    // A nested template resolves inside the package first.
    EXPECT_EQ(board->transform()->GetChild(0)->gameObject()->name(), "FromPackage");
    // What the package lacks comes from the catalogue.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("note")->text(), "packaged");
    // "Sprites/shared.png" exists under the assets root, yet asking the bundle itself for it by
    // name gives null.
    EXPECT_EQ(bundle->LoadAsset<Sprite>("shared"), nullptr);
    // One entry can be read as more than one kind: the JSON that gave a GameObject above also
    // loads as plain text.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("MainBoard")->name(), "MainBoard");
    EXPECT_EQ(bundle->LoadAsset("note", TypeOf<Sprite>()), nullptr); // wrong type: none

    // Unloading without the objects keeps what was loaded working.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_TRUE(board->IsAlive());
    EXPECT_EQ(board->name(), "MainBoard");
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("note"), nullptr);
    EXPECT_TRUE(bundle->GetAllScenePaths().empty());
}

TEST_F(AssetBundleTest, BadBytesGiveNone) {
    EXPECT_EQ(AssetBundle::LoadFromMemory({}), nullptr);
    // These bytes begin with the signature of a zip entry but stop before the header is complete,
    // so checking the signature alone would not be enough.
    EXPECT_EQ(AssetBundle::LoadFromMemory({'P', 'K', 3, 4, 0, 0}), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "not a resource package"));
    auto request = AssetBundle::LoadFromMemoryAsync({1, 2, 3});
    Frame();
    // A failed open still completes its request, so a caller waiting on isDone() does not wait for
    // ever; it has to check assetBundle() for null.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->assetBundle(), nullptr);
}

TEST_F(AssetBundleTest, OpensAndLoadsAsynchronously) {
    auto create = AssetBundle::LoadFromMemoryAsync(Zip({{"Data/a.txt", "A"}}));
    EXPECT_FALSE(create->isDone());
    Frame();
    ASSERT_TRUE(create->isDone());
    ASSERT_NE(create->assetBundle(), nullptr);
    auto load = create->assetBundle()->LoadAssetAsync("a", TypeOf<TextAsset>());
    EXPECT_FALSE(load->isDone());
    Frame();
    ASSERT_TRUE(load->isDone());
    ASSERT_NE(load->asset(), nullptr);
    // The cast is unchecked and relies on the request having asked for TextAsset.
    EXPECT_EQ(std::static_pointer_cast<TextAsset>(load->asset())->text(), "A");
    // Unloaded before the step: the request completes with none.
    auto late = create->assetBundle()->LoadAssetAsync("a", TypeOf<TextAsset>());
    create->assetBundle()->Unload(false);
    Frame();
    EXPECT_TRUE(late->isDone());
    EXPECT_EQ(late->asset(), nullptr);
}

TEST_F(AssetBundleTest, ScenesOfAnOpenPackageLoadByName) {
    // The catalogue is installed before the scene is asked for by name through SceneManager.
    SceneCatalog::Install();
    auto bundle = AssetBundle::LoadFromMemory(
        Zip({{"Scenes/Level.json", R"({"roots": [{"name": "LevelRoot"}]})"}}));
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(SceneCatalog::CanLoad("Level"));
    SceneManager::LoadScene("Level");
    bundle->Unload(false); // the scene was read when the load was asked for
    Frame();
    EXPECT_NE(GameObject::Find("LevelRoot"), nullptr);
    // Unloading takes the name out of the catalogue, although the scene loaded from it is already
    // running.
    EXPECT_FALSE(SceneCatalog::CanLoad("Level"));
}

} // namespace
} // namespace engine
