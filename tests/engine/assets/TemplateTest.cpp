/*
 * Checks how JSON templates become GameObjects and how JSON scenes load. TemplateProbe has bound
 * fields of many kinds, so a test can write a template, load it through Resources, and read back
 * what each value or reference turned into. A loaded template is an inert prefab; only an
 * instantiated copy or a loaded scene wakes its components, which g_awakes counts. The error cases
 * run one table through a single test that expects null and a log entry naming the file and the
 * key.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/SceneCatalog.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/engine/assets/AssetTest.h"

#include <gmock/gmock.h>
#include <ostream>

namespace engine {
namespace {

// Shared by the probes of a test, so it also counts those on objects the test holds no pointer to.
// SetUp must reset it, or counts would carry over between tests.
int g_awakes = 0;

// Its members have defaults that differ from the values the tests write, so a field that was never
// set shows up.
class TemplateProbe : public MonoBehaviour {
    ENGINE_TYPE(TemplateProbe, MonoBehaviour)

public:
    int count = 0;
    float speed = 1.5f;
    std::string label = "default";
    Vector2 size;
    Color tint = Color::white;
    std::vector<int> steps;
    // Plain pointers do not own what they refer to. They may point into the same tree through
    // "ref" or to another template's prefab through "asset".
    GameObject* target = nullptr;
    TemplateProbe* other = nullptr;
    std::shared_ptr<TextAsset> text;
    std::shared_ptr<Sprite> sprite;
    std::string kind = "plain"; // registered as "type", which a template sets under "fields"

    static void Bind(TypeBuilder<TemplateProbe>& type) {
        // The strings are the keys a template uses, and they need not match the member names. A
        // key missing from this list is reported as an unknown field.
        type.Field("count", &TemplateProbe::count)
            .Field("speed", &TemplateProbe::speed)
            .Field("label", &TemplateProbe::label)
            .Field("size", &TemplateProbe::size)
            .Field("tint", &TemplateProbe::tint)
            .Field("steps", &TemplateProbe::steps)
            .Field("target", &TemplateProbe::target)
            .Field("other", &TemplateProbe::other)
            .Field("text", &TemplateProbe::text)
            .Field("sprite", &TemplateProbe::sprite)
            .Field("type", &TemplateProbe::kind);
    }

protected:
    void Awake() override { ++g_awakes; }
};

class TemplateTest : public test::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // Templates name components by string, so the type must be registered before a template is
        // loaded.
        TypeRegistry::Register<TemplateProbe>();
        g_awakes = 0;
    }
};

TEST_F(TemplateTest, ResolvesReferencesAndValuesAsAPrefabWithoutLifecycle) {
    // "Modes/Bomb" is a path below the root and leaves out the root's own name. It also points at
    // an object defined further down in the file, so references can be resolved only once the
    // whole tree exists.
    Write("UI/Board.json", R"({"name": "Board", "components": [
        {"type": "TemplateProbe", "count": 3, "speed": 2, "label": "hi", "size": [4, 5],
         "tint": [1, 0, 0], "steps": [1, 2], "target": {"ref": "Modes/Bomb"},
         "other": {"ref": "Modes/Bomb", "component": "TemplateProbe"},
         "text": {"asset": "Data/notes"}}],
      "children": [{"name": "Modes", "children": [
        {"name": "Bomb", "active": false, "layer": 5,
         "components": [{"type": "TemplateProbe", "label": "bomb"}]}]}]})");
    Write("Data/notes.txt", "some notes");

    auto prefab = Resources::Load<GameObject>("UI/Board");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(g_awakes, 0);
    // The file does not switch Board off; a prefab counts as inactive in the hierarchy because it
    // is not part of a scene.
    EXPECT_FALSE(prefab->activeInHierarchy());
    // Prefabs stay invisible to lookups by name, so game code cannot mistake one for a live
    // object.
    EXPECT_EQ(GameObject::Find("Board"), nullptr);

    auto* probe = prefab->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    // A whole number is accepted for a float field; the opposite, a fraction for an int, is one of
    // the error cases below.
    EXPECT_FLOAT_EQ(probe->speed, 2.0f);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->size, Vector2(4, 5));
    EXPECT_EQ(probe->tint, Color(1, 0, 0, 1));
    EXPECT_EQ(probe->steps, (std::vector<int>{1, 2}));
    ASSERT_NE(probe->target, nullptr);
    EXPECT_EQ(probe->target->name(), "Bomb");
    EXPECT_EQ(probe->target->layer(), 5);
    // With "component" in the reference, the field receives that component of the object and not
    // the object itself.
    EXPECT_EQ(probe->other, probe->target->GetComponent<TemplateProbe>());
    ASSERT_NE(probe->text, nullptr);
    EXPECT_EQ(probe->text->text(), "some notes");

    // The copy lives in the scene, wakes up, and its references point into the copy.
    GameObject* copy = Object::Instantiate(prefab.get());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(g_awakes, 1); // the inactive "Bomb" child stays asleep
    auto* copied = copy->GetComponent<TemplateProbe>();
    ASSERT_NE(copied->target, nullptr);
    // If this pointer were merely copied, the instance would change the prefab's child, and with
    // it later copies.
    EXPECT_NE(copied->target, probe->target);
    // Two steps up from Bomb, past Modes, is the root of the copy.
    EXPECT_EQ(copied->target->transform()->parent()->parent(), copy->transform());
}

TEST_F(TemplateTest, NestedTemplatesTakeNameActiveAndOverrides) {
    // The "Label" reference is relative to Button's own root, so it still resolves when Button is
    // nested under another name.
    Write("UI/Widgets/Button.json", R"({"name": "Button", "components": [
        {"type": "TemplateProbe", "label": "button", "target": {"ref": "Label"}}],
      "children": [{"name": "Label", "components": [{"type": "TemplateProbe", "count": 1}]}]})");
    // Overrides are keyed by object path inside the nested template, then by component type, then
    // by field. "Classic" is no part of Button; it is a sibling that can be found only from Menu's
    // root.
    Write("UI/Menu.json", R"({"name": "Menu", "children": [
        {"template": "UI/Widgets/Button", "name": "Classic"},
        {"template": "UI/Widgets/Button", "name": "Bomb", "active": false, "overrides": {
            "": {"TemplateProbe": {"label": "bomb"}},
            "Label": {"TemplateProbe": {"count": 7, "target": {"ref": "Classic"}}}}}]})");

    auto menu = Resources::Load<GameObject>("UI/Menu");
    ASSERT_NE(menu, nullptr);
    Transform* t = menu->transform();
    ASSERT_EQ(t->childCount(), 2);
    // Children keep the order of the file, which the fixed indexes here depend on.
    GameObject* classic = t->GetChild(0)->gameObject();
    GameObject* bomb = t->GetChild(1)->gameObject();
    EXPECT_EQ(classic->name(), "Classic");
    EXPECT_EQ(bomb->name(), "Bomb");
    EXPECT_FALSE(bomb->activeSelf());
    // Both children come from the same template file, so this shows that Bomb's overrides do not
    // leak into the other use.
    EXPECT_EQ(classic->GetComponent<TemplateProbe>()->label, "button");
    EXPECT_EQ(bomb->GetComponent<TemplateProbe>()->label, "bomb");
    // A nested template's own references stay inside it; overrides resolve from the outer root.
    GameObject* bombLabel = bomb->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(bomb->GetComponent<TemplateProbe>()->target, bombLabel);
    EXPECT_EQ(bombLabel->GetComponent<TemplateProbe>()->count, 7);
    EXPECT_EQ(bombLabel->GetComponent<TemplateProbe>()->target, classic);
}

TEST_F(TemplateTest, APrefabFieldTakesATemplateAsset) {
    Write("UI/Cell.json", R"({"components": [{"type": "TemplateProbe", "label": "cell"}]})");
    Write("UI/Grid.json", R"({"components": [{"type": "TemplateProbe",
        "target": {"asset": "UI/Cell"}, "other": {"asset": "UI/Cell", "component": "TemplateProbe"}}]})");
    auto grid = Resources::Load<GameObject>("UI/Grid");
    ASSERT_NE(grid, nullptr);
    auto cell = Resources::Load<GameObject>("UI/Cell");
    auto* probe = grid->GetComponent<TemplateProbe>();
    // An "asset" reference gives the cached prefab itself, not a copy, so the pointer equals that
    // of a separate load. It has to be instantiated before it can appear in a scene.
    EXPECT_EQ(probe->target, cell.get());
    EXPECT_EQ(probe->other, cell->GetComponent<TemplateProbe>());
    // The file has no "name", so the object is named after the file.
    EXPECT_EQ(cell->name(), "Cell");
}

TEST_F(TemplateTest, AnAssetFieldPicksTheKindItTakes) {
    Write("Sprites/dot.png", MakePng(2, 1, [](int, int) { return Color32(255, 0, 0, 255); }));
    Write("UI/Icon.json",
          R"({"components": [{"type": "TemplateProbe", "sprite": {"asset": "Sprites/dot"}}]})");
    auto icon = Resources::Load<GameObject>("UI/Icon");
    ASSERT_NE(icon, nullptr);
    // An image loaded without a stated type is a texture. Here the field's type, Sprite, decides
    // which kind the reference is resolved to.
    auto sprite = icon->GetComponent<TemplateProbe>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite, Resources::Load<Sprite>("Sprites/dot"));
}

// One faulty template. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct BadTemplate {
    const char* name;
    const char* json;
    const char* expected; // part of the logged error
};

// Lets GoogleTest print the case by name; it must stay in the namespace of BadTemplate to be
// found.
void PrintTo(const BadTemplate& c, std::ostream* os) {
    *os << c.name;
}

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(TemplateErrors, AreLoggedWithTheFileAndKeyAndLoadNothing) {
    // The path is fixed because the SelfNesting case refers to "UI/Bad", the very file written
    // here.
    Write("UI/Bad.json", GetParam().json);
    // A good template for BadOverridePath to nest, so that this case fails on the override path
    // and not on a missing template.
    Write("UI/Part.json", R"({"name": "Part"})");
    EXPECT_EQ(Resources::Load<GameObject>("UI/Bad"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "UI/Bad.json")) << log().entries().size();
    EXPECT_TRUE(log().contains(LogType::Error, GetParam().expected))
        << (log().entries().empty() ? "" : log().entries().back().message);
    // Nothing half built is left behind, and a second try fails the same way.
    EXPECT_EQ(Object::FindObjectsOfType<TemplateProbe>(true).size(), 0u);
    // Without clearing, the message of the first attempt would satisfy the last check even if the
    // second attempt logged nothing.
    log().Clear();
    EXPECT_EQ(Resources::Load<GameObject>("UI/Bad"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, GetParam().expected));
}

// The expected texts give the place of the error as a path of keys with indexes from 0: in
// ChildError the fault is in the second child's first component, hence
// "children[1].components[0]". That case also shows that a good first child does not save the
// template, and that true is not taken as a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        BadTemplate{"UnknownType", R"({"components": [{"type": "Nope"}]})",
                    "components[0].type: unknown component type 'Nope'"},
        BadTemplate{"UnknownField", R"({"components": [{"type": "TemplateProbe", "colour": 1}]})",
                    "components[0].colour: unknown field 'colour'"},
        BadTemplate{"UnknownKey", R"({"name": "x", "colour": 1})", "colour: unknown key"},
        BadTemplate{"FieldsNotAnObject",
                    R"({"components": [{"type": "TemplateProbe", "fields": 1}]})",
                    "components[0].fields: \"fields\" must be a JSON object"},
        BadTemplate{"UnknownFieldInFields",
                    R"({"components": [{"type": "TemplateProbe", "fields": {"hue": 1}}]})",
                    "components[0].fields.hue: unknown field 'hue'"},
        BadTemplate{
            "BadReference",
            R"({"components": [{"type": "TemplateProbe", "target": {"ref": "Missing/Child"}}]})",
            "components[0].target: bad reference: no object 'Missing/Child'"},
        BadTemplate{
            "MissingComponent",
            R"({"components": [{"type": "TemplateProbe", "other": {"ref": "", "component": "Transform"}}]})",
            "components[0].other: wrong value kind"},
        BadTemplate{"WrongKind", R"({"components": [{"type": "TemplateProbe", "count": "three"}]})",
                    "components[0].count: wrong value kind"},
        BadTemplate{"FractionForInt",
                    R"({"components": [{"type": "TemplateProbe", "count": 1.5}]})",
                    "components[0].count: wrong value kind"},
        BadTemplate{
            "MissingAsset",
            R"({"components": [{"type": "TemplateProbe", "text": {"asset": "Data/none"}}]})",
            "bad reference: no asset 'Data/none'"},
        BadTemplate{
            "EscapingAsset",
            R"({"components": [{"type": "TemplateProbe", "text": {"asset": "../secret"}}]})",
            "inside the assets"},
        BadTemplate{"UnknownNested", R"({"children": [{"template": "UI/Nowhere"}]})",
                    "children[0].template: no template 'UI/Nowhere'"},
        BadTemplate{"BadOverridePath",
                    R"({"children": [{"template": "UI/Part", "overrides": {"Nope": {}}}]})",
                    "no object 'Nope'"},
        BadTemplate{"SelfNesting", R"({"children": [{"template": "UI/Bad"}]})", "contains itself"},
        BadTemplate{"BadJson", R"({"components": [}")", "JSON error at line 1"},
        BadTemplate{"ChildError",
                    R"({"children": [{"name": "a", "components": [{"type": "TemplateProbe"}]},
                        {"name": "b", "components": [{"type": "TemplateProbe", "speed": true}]}]})",
                    "children[1].components[0].speed: wrong value kind"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTest, FieldsHoldMembersThatCannotStandBesideTheType) {
    // "type" beside the other keys selects the component class, so the member registered under
    // that name can be set only inside "fields". Keys in both places apply to the same component,
    // so "count" outside and "label" inside are both set.
    Write("UI/Kinds.json", R"({"components": [{"type": "TemplateProbe", "count": 2,
                                               "fields": {"type": "sliced", "label": "x"}}]})");
    auto prefab = Resources::Load<GameObject>("UI/Kinds");
    ASSERT_NE(prefab, nullptr);
    const auto* probe = prefab->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->kind, "sliced");
    EXPECT_EQ(probe->label, "x");
    EXPECT_EQ(probe->count, 2);
}

TEST_F(TemplateTest, JsonScenesLoadByName) {
    // SceneManager::LoadScene below asks for the scene by name, so the catalogue has to be
    // installed first.
    SceneCatalog::Install();
    // A scene lists several roots, and a "ref" is resolved within its own root: "Child" here is
    // the object that a search of the scene finds as "Root/Child".
    Write("Scenes/Menu.json", R"({"roots": [
        {"name": "Root", "components": [{"type": "TemplateProbe", "target": {"ref": "Child"}}],
         "children": [{"name": "Child"}]},
        {"name": "Second"}]})");
    EXPECT_TRUE(SceneCatalog::CanLoad("Menu"));
    EXPECT_FALSE(SceneCatalog::CanLoad("Nowhere"));
    SceneManager::LoadScene("Menu");
    // The load is only requested above; the scene becomes active during this frame, so its objects
    // must not be looked up earlier.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    GameObject* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    // Scene objects wake up, unlike those of a loaded prefab. The count is 1 because only Root
    // carries a probe.
    EXPECT_EQ(g_awakes, 1);
    EXPECT_EQ(root->GetComponent<TemplateProbe>()->target, GameObject::Find("Root/Child"));
    EXPECT_NE(GameObject::Find("Second"), nullptr);
}

} // namespace
} // namespace engine
