/*
 * Checks how Resources turns files under the assets root into typed objects. Tests write files
 * with the fixture, load them by path without extension, and compare the returned pointers to see
 * that repeated loads share one cached object. Failures come in different forms: a missing,
 * refused or malformed asset gives null, while an existing asset of another kind throws from the
 * synchronous load. Asynchronous loads finish in a later Frame() and report that same mismatch in
 * the log instead.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A data asset type defined by the test. Bind ties JSON keys to members, and a key not bound here
// is an error when the file is loaded.
class Tuning : public ScriptableObject {
    ENGINE_TYPE(Tuning, ScriptableObject)

public:
    int lives = 3;
    std::string title;
    static void Bind(TypeBuilder<Tuning>& type) {
        type.Field("lives", &Tuning::lives).Field("title", &Tuning::title);
    }
};

// Holds a request and records when a coroutine awaiting it goes on.
class Waiter : public MonoBehaviour {
    ENGINE_TYPE(Waiter, MonoBehaviour)

public:
    std::shared_ptr<ResourceRequest> request;
    bool resumed = false;
    IEnumerator Wait() {
        co_await request;
        resumed = true;
    }
};

class ResourcesTest : public test::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // Data files name their type as a string, so "Tuning" must be registered before a file
        // that uses it is loaded.
        TypeRegistry::Register<Tuning>();
    }
    // The 4 x 2 size is what the sprite rectangles and UV values in later tests are worked out
    // from.
    std::string RedPng() {
        return MakePng(4, 2, [](int, int) { return Color32(255, 0, 0, 255); });
    }
};

TEST_F(ResourcesTest, RepeatedLoadsGiveTheSameObjectPerType) {
    Write("Data/config.json", R"({"blocks": {"Values": [[0, 1]]}})");
    Write("Sprites/red.png", RedPng());
    auto text = Resources::Load<TextAsset>("Data/config");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), R"({"blocks": {"Values": [[0, 1]]}})");
    EXPECT_EQ(text->name(), "config");
    EXPECT_EQ(Resources::Load<TextAsset>("Data/config"), text);

    auto texture = Resources::Load<Texture2D>("Sprites/red");
    auto sprite = Resources::Load<Sprite>("Sprites/red");
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(sprite, nullptr);
    // The sprite refers to the cached texture, so loading both kinds from one image does not
    // duplicate its pixels.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(Resources::Load("Sprites/red"), texture); // an image's own kind
    // Asking for the base class finds the same cached object as asking for Texture2D.
    EXPECT_EQ(Resources::Load<Texture>("Sprites/red"), texture);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/red"), sprite);
    // A missing file is an ordinary null result, unlike an existing file of the wrong kind, which
    // throws in the next test.
    EXPECT_EQ(Resources::Load<TextAsset>("Data/missing"), nullptr);
}

TEST_F(ResourcesTest, AWrongTypeIsAConversionError) {
    Write("Data/notes.txt", "x");
    Write("UI/Board.json", R"({"name": "Board"})");
    EXPECT_THROW(Resources::Load<Texture2D>("Data/notes"), InvalidCastException);
    EXPECT_THROW(Resources::Load<Material>("UI/Board"), InvalidCastException);
    // The asynchronous form reports it and completes with none.
    auto request = Resources::LoadAsync<Texture2D>("Data/notes");
    Frame();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "'Data/notes' is a TextAsset, not a Texture2D"));
}

class PathEscape : public ResourcesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PathEscape, IsRefused) {
    Write("inside.txt", "inside");
    // The folder is real, so "sub/../../outside" would lead to an existing file if the path were
    // simply followed.
    std::filesystem::create_directories(root() / "sub");
    // Puts a real file just outside the root. A null result then comes from the refusal and not
    // from the file being absent.
    std::ofstream(root().parent_path() / "outside.txt") << "secret";
    EXPECT_FALSE(Resources::IsSafePath(GetParam()));
    EXPECT_EQ(Resources::Load<TextAsset>(GetParam()), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "refused"));
    // The file lies outside the fixture's temporary folder, so it has to be removed by hand.
    // Failed EXPECT checks do not return early, so this is still reached after one.
    std::filesystem::remove(root().parent_path() / "outside.txt");
}

INSTANTIATE_TEST_SUITE_P(Cases, PathEscape,
                         ::testing::Values("../outside", "sub/../../outside", "/etc/passwd",
                                           "sub\\..\\..\\outside", "", "sub//inside", "./inside"));

TEST_F(ResourcesTest, LoadsAsynchronouslyOnALaterFrame) {
    Write("Data/notes.txt", "later");
    auto request = Resources::LoadAsync<TextAsset>("Data/notes");
    EXPECT_FALSE(request->isDone());
    std::vector<std::string> seen;
    request->OnCompleted([&](AsyncOperation& op) {
        // The downcast holds because a handler is given the operation it was registered on, here a
        // ResourceRequest.
        seen.push_back(static_cast<ResourceRequest&>(op).asset()->name());
    });

    // A routine awaiting the request resumes once it is done.
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    // Must be set before the routine starts, because Wait awaits this member.
    waiter->request = request;
    waiter->StartCoroutine(waiter->Wait());
    EXPECT_FALSE(waiter->resumed);

    Frame();
    EXPECT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    // Both forms of loading share one cache, so the synchronous call returns the object the
    // request produced.
    EXPECT_EQ(request->asset(), Resources::Load<TextAsset>("Data/notes"));
    EXPECT_EQ(seen, (std::vector<std::string>{"notes"}));
    EXPECT_TRUE(waiter->resumed);

    // A late handler runs at once.
    request->OnCompleted([&](AsyncOperation&) { seen.push_back("late"); });
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ResourcesTest, JsonDataMaterialsAtlasesAndSidecars) {
    Write("Keys/AESKey.json", R"({"key": "0123456789abcdef", "iv": "abcdef0123456789", "n": 5})");
    Write("Data/tuning.json", R"({"type": "Tuning", "lives": 5, "title": "Blocks"})");
    // The whole ".mat.json" ending is left off when loading, so the path is "Materials/Grey". The
    // same goes for ".atlas.json" below.
    Write("Materials/Grey.mat.json",
          R"({"shader": "UI/Grey", "properties": {"_Amount": 0.5, "_Color": [1, 0, 0],
              "_MainTex": {"asset": "Sprites/red"}}})");
    Write("Sprites/red.png", RedPng());
    // Lies beside red.png and shapes only the Sprite made from it; the Texture2D still covers the
    // full image. The rectangle is x, y, width, height in pixels.
    Write("Sprites/red.sprite.json",
          R"({"rect": [1, 0, 2, 2], "pivot": [0, 1], "border": [1, 0, 0, 0]})");
    Write("Sprites/icons.atlas.json",
          R"({"texture": "Sprites/red", "sprites": [{"name": "a", "rect": [0, 0, 1, 1]},
              {"name": "b", "rect": [2, 0, 2, 2], "pivot": [0.5, 0]}]})");

    // An object without a "type" key can be loaded as a DataAsset, a plain lookup of values.
    auto key = Resources::Load<DataAsset>("Keys/AESKey");
    ASSERT_NE(key, nullptr);
    // GetString returns a pointer that is null for a missing key, so it may be dereferenced only
    // when the key is known to exist.
    EXPECT_EQ(*key->GetString("key"), "0123456789abcdef");
    // Numbers are handed out as text too: the JSON number 5 reads as "5".
    EXPECT_EQ(*key->GetString("n"), "5");
    EXPECT_EQ(key->GetString("missing"), nullptr);

    auto tuning = Resources::Load<Tuning>("Data/tuning");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->lives, 5);
    EXPECT_EQ(tuning->title, "Blocks");

    auto material = Resources::Load<Material>("Materials/Grey");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader()->name(), "UI/Grey");
    EXPECT_EQ(material->shader(), Shader::Find("UI/Grey"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Amount"), 0.5f);
    // The file gives three components, and the missing alpha becomes 1.
    EXPECT_EQ(material->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(material->mainTexture(), Resources::Load<Texture2D>("Sprites/red"));

    auto sprite = Resources::Load<Sprite>("Sprites/red");
    EXPECT_EQ(sprite->rect(), Rect(1, 0, 2, 2));
    // The file gives the pivot as a fraction of the rectangle, the sprite in pixels: (0, 1) times
    // the size 2 x 2 is (0, 2).
    EXPECT_EQ(sprite->pivot(), Vector2(0, 2));
    // The rectangle spans x = 1 to 3 of 4 pixels, giving 0.25 and 0.75, and the full height,
    // giving 0 and 1.
    EXPECT_EQ(sprite->outerUV(), Vector4(0.25f, 0, 0.75f, 1));
    // The left border of 1 pixel moves only the left edge inwards: (1 + 1) / 4 = 0.5.
    EXPECT_EQ(sprite->innerUV(), Vector4(0.5f, 0, 0.75f, 1));

    auto atlas = Resources::Load<SpriteAtlas>("Sprites/icons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(atlas->GetSprite("b")->rect(), Rect(2, 0, 2, 2));
    // Atlas sprites share the cached texture and differ only in their rectangles.
    EXPECT_EQ(atlas->GetSprite("b")->texture(), Resources::Load<Texture2D>("Sprites/red"));
    EXPECT_EQ(atlas->GetSprite("none"), nullptr);
}

TEST_F(ResourcesTest, BadDataAssetsAreLoggedAndGiveNone) {
    Write("Data/a.json", R"({"type": "Tuning", "lives": "five"})");
    Write("Data/b.json", R"({"type": "Tuning", "level": 1})");
    Write("Data/c.json", R"({"type": "NoSuchType"})");
    Write("Sprites/broken.png", "not an image");
    Write("Sprites/red.png", RedPng());
    // The image is 4 x 2, so a 9 x 9 rectangle cannot fit. The image itself is good, and only the
    // sprite fails to load.
    Write("Sprites/red.sprite.json", R"({"rect": [0, 0, 9, 9]})");
    EXPECT_EQ(Resources::Load<Tuning>("Data/a"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Data/a.json: lives: wrong value kind"));
    EXPECT_EQ(Resources::Load<Tuning>("Data/b"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "unknown field 'level'"));
    // Loaded through the base class, since no C++ type stands behind the name in the file.
    EXPECT_EQ(Resources::Load<ScriptableObject>("Data/c"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "unknown data asset type 'NoSuchType'"));
    EXPECT_EQ(Resources::Load<Texture2D>("Sprites/broken"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/red"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "rect lies outside"));
    // Text access to a file stays available whatever its content.
    EXPECT_NE(Resources::Load<TextAsset>("Data/c"), nullptr);
}

TEST_F(ResourcesTest, ImportersAddFileKinds) {
    Write("Sounds/click.wav", "RIFF");
    int imports = 0;
    // The extension is given with its dot, along with the type the importer produces. The importer
    // sees the path with its extension, although callers load without it.
    Resources::RegisterImporter(".wav", TypeOf<TextAsset>(), [&](const AssetFile& file) {
        ++imports;
        EXPECT_EQ(file.path, "Sounds/click.wav");
        return std::make_shared<TextAsset>(std::string(file.bytes.begin(), file.bytes.end()));
    });
    auto clip = Resources::Load<TextAsset>("Sounds/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->text(), "RIFF");
    Resources::Load<TextAsset>("Sounds/click");
    // The second load came from the cache and did not run the importer again.
    EXPECT_EQ(imports, 1);
}

TEST_F(ResourcesTest, LoadAllListsAFolder) {
    Write("Texts/a.txt", "A");
    Write("Texts/b.txt", "B");
    Write("Texts/c.png", RedPng());
    // The folder also holds an image, which the type filter leaves out. The results are expected
    // in name order.
    auto all = Resources::LoadAll("Texts", TypeOf<TextAsset>());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "a");
    EXPECT_EQ(all[1]->name(), "b");
}

} // namespace
} // namespace engine
