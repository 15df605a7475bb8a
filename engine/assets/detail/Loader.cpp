/*
 * Turns the files of an asset source into engine objects: templates and scenes become object
 * trees; images, fonts, text and data become shared assets. LoadAsset finds files by path and
 * extension, asks KindsOf what each can give, and caches what Import returns. Builder makes trees
 * in two passes: Node creates objects and queues field values, then ResolveFields converts and
 * sets them, which may call LoadAsset again. Nested builds share g_building, so a cycle is caught
 * through "template" and prefab references alike. AssetRuntime keeps the directory source, the
 * importers, the prefab holder and the queued steps.
 */
#include "engine/assets/detail/Loader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/File.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace engine::detail {
namespace {

// Takes the part after the last slash, so "ui/icons/star" gives "star"; a path without a slash
// comes back whole. Import uses it as the default asset name.
std::string FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The order is a priority. Candidates keeps it, so when "a.json" and "a.png" both exist and the
// caller asks for a plain Object, the JSON file is chosen.
const std::vector<std::string>& BuiltInExtensions() {
    static const std::vector<std::string> list{
        ".json", ".mat.json", ".atlas.json", ".txt", ".bytes", ".png", ".svg", ".ttf", ".otf"};
    return list;
}

// Works on a copy, so the static list stays as it is. Registered extensions come after the
// built-in ones, and an importer for a built-in extension adds no second entry, which would make
// Candidates report the same file twice.
std::vector<std::string> AllExtensions() {
    std::vector<std::string> list = BuiltInExtensions();
    for (const auto& [ext, importer] : AssetRuntime::Get().importers)
        if (std::find(list.begin(), list.end(), ext) == list.end()) list.push_back(ext);
    return list;
}

// ---- template and data building -------------------------------------------------------------

// Files being built, so that a template that reaches itself fails instead of recursing.
std::vector<std::string> g_building;

// Lists a file for as long as the guard lives. Guards nest strictly, so pop_back removes the
// guard's own entry, and it also runs when the build throws; a stale entry would make later loads
// of that file fail as a cycle.
struct BuildingGuard {
    explicit BuildingGuard(const std::string& file) { g_building.push_back(file); }
    ~BuildingGuard() { g_building.pop_back(); }
};

struct JsonDoc {
    std::string file;
    Json json;
    AssetSource* source = nullptr;
};

// Finds `file` in the source or its fallbacks.
AssetSource* Locate(AssetSource& source, const std::string& file) {
    // The nearest source wins: a file in `source` hides one of the same name in its fallbacks.
    // Null means that no source in the chain has it.
    for (AssetSource* s = &source; s; s = s->fallback)
        if (s->Exists(file)) return s;
    return nullptr;
}

// Used for one load. Node or Nested must have built the whole tree before ResolveFields runs, and
// the source and the top-level Json must outlive that call, since queued entries point into the
// document. AssignData does without the queue and sets fields directly.
class Builder {
public:
    explicit Builder(AssetSource& source) : source_(source) {}

    // Joins file, place and reason into one message, for example "ui/a.json: children[0].name:
    // expects a string". An empty `where` is shown as "(root)". Being noreturn, it lets callers
    // end a branch without a return value.
    [[noreturn]] static void Fail(const std::string& file, const std::string& where,
                                  const std::string& what) {
        throw AssetLoadError(file + ": " + (where.empty() ? std::string("(root)") : where) + ": " +
                             what);
    }

    // Builds one object and, by recursion, its children. `refRoot` is the object that "ref" paths
    // start from; null means that this object becomes that root, as for the root of a template
    // file or a scene root. `where` is the JSON position used in messages. Component fields are
    // not set when this returns, merely queued.
    GameObject* Node(const Json& node, Transform* parent, GameObject* refRoot,
                     const std::string& where, const std::string& file) {
        if (!node.isObject()) Fail(file, where, "an object must be a JSON object");
        // A node with "template" has its own set of allowed keys, so this branch must come before
        // the check below, which would refuse "template" as unknown.
        if (node.Find("template")) return Nested(node, parent, refRoot, where, file);
        for (const auto& [key, value] : node.members)
            if (key != "name" && key != "active" && key != "layer" && key != "components" &&
                key != "children")
                Fail(file, Join(where, key), "unknown key '" + key + "'");

        std::string name = "GameObject";
        if (const Json* n = node.Find("name")) {
            if (!n->isString()) Fail(file, Join(where, "name"), "expects a string");
            name = n->text;
        }
        GameObject* go = GameObject::Create(name);
        // Recorded before anything else can fail. The objects that follow in the same tree are
        // placed below this one, so the handle is enough for Import or BuildScene to remove a
        // half-built tree.
        if (!firstCreated_) firstCreated_ = Handle<GameObject>(go);
        if (parent) go->transform()->SetParent(parent, false);
        if (!refRoot) refRoot = go;
        if (const Json* active = node.Find("active")) {
            if (active->kind != Json::Kind::Bool)
                Fail(file, Join(where, "active"), "expects a boolean");
            if (!active->boolean) go->SetActive(false);
        }
        if (const Json* layer = node.Find("layer")) {
            // `integral` is false for a number written with a fraction, so 3 is accepted while 3.0
            // is refused, as are -1 and 32.
            if (!layer->isNumber() || !layer->integral || layer->integer < 0 || layer->integer > 31)
                Fail(file, Join(where, "layer"), "expects an integer from 0 to 31");
            go->SetLayer(static_cast<int>(layer->integer));
        }
        if (const Json* components = node.Find("components")) {
            if (!components->isArray()) Fail(file, Join(where, "components"), "expects an array");
            for (std::size_t i = 0; i < components->items.size(); ++i)
                AddComponent(go, components->items[i], refRoot,
                             Join(where, "components[" + std::to_string(i) + "]"), file);
        }
        if (const Json* children = node.Find("children")) {
            if (!children->isArray()) Fail(file, Join(where, "children"), "expects an array");
            for (std::size_t i = 0; i < children->items.size(); ++i)
                Node(children->items[i], go->transform(), refRoot,
                     Join(where, "children[" + std::to_string(i) + "]"), file);
        }
        return go;
    }

    // Sets every field, once the whole tree exists so that references may point anywhere in it.
    void ResolveFields() {
        // Runs in queue order, so when a field was queued twice the later value stands. Nested
        // queues overrides after the nested template's own fields, which is how an override wins,
        // and an outer template's overrides win over an inner one's.
        for (const Pending& p : pending_) {
            // Objects are held by handle because setting an earlier field can run code that
            // destroys them. An empty handle ends the load instead of leaving a dangling pointer.
            Component* component = p.component.Get();
            GameObject* refRoot = p.refRoot.Get();
            if (!component || !refRoot) Fail(p.file, p.where, "the object went away while loading");
            Assign(*component, *p.field, *p.value, refRoot, p.where, p.file);
        }
        pending_.clear();
    }

    // Typed data assets: fields of a registered ScriptableObject, no object references.
    void AssignData(Object& target, const TypeInfo& type, const Json& object,
                    const std::string& file) {
        // Sets the fields at once, since there is no tree to wait for. The null refRoot makes
        // {"ref": ...} fail with its own message, while {"asset": ...} still works. "type" is
        // skipped because it names the class and is not a field.
        for (const auto& [key, value] : object.members) {
            if (key == "type") continue;
            const FieldInfo* field = type.FindField(key);
            if (!field || !field->set)
                Fail(file, key, "unknown field '" + key + "' of " + type.name());
            Assign(target, *field, value, nullptr, key, file);
        }
    }

    // Empty until the first object is created. BuildScene clears it before each root so that it
    // marks the tree in progress.
    Handle<GameObject> firstCreated_;

private:
    // One field assignment put off until the tree is complete. `value` is a raw pointer into a
    // parsed document: the caller's for the top-level file, or one held in docs_ for a nested
    // template.
    struct Pending {
        Handle<Component> component;
        const FieldInfo* field;
        const Json* value;
        Handle<GameObject> refRoot;
        std::string where;
        std::string file;
    };

    // Builds the position text for messages: "children[0]" and "name" give "children[0].name",
    // while a key that starts with "[" is attached without a dot. An empty `where` adds no leading
    // dot.
    static std::string Join(const std::string& where, const std::string& key) {
        if (where.empty()) return key;
        return key.starts_with("[") ? where + key : where + "." + key;
    }

    // Adds the component now and queues its fields. Field names are checked at this point, values
    // not until ResolveFields, so an unknown name is reported before a bad value elsewhere in the
    // tree.
    void AddComponent(GameObject* go, const Json& entry, GameObject* refRoot,
                      const std::string& where, const std::string& file) {
        if (!entry.isObject()) Fail(file, where, "a component must be a JSON object");
        const Json* typeName = entry.Find("type");
        if (!typeName || !typeName->isString())
            Fail(file, Join(where, "type"), "a component needs a \"type\" string");
        const TypeInfo* type = TypeRegistry::Find(typeName->text);
        // An abstract or unrelated type is refused with the same message as an unknown name, so
        // AddComponent is reached with a component type that can be created.
        if (!type || !type->Is(TypeOf<Component>()) || !type->canCreate())
            Fail(file, Join(where, "type"), "unknown component type '" + typeName->text + "'");
        Component* component = nullptr;
        // A GameObject already has a transform, so an entry for exactly that type sets fields on
        // the existing one instead of adding a second. An entry naming a type derived from it does
        // not match and is added.
        if (type->Is(TypeOf<Transform>())) {
            component = go->transform();
            if (&component->GetType() != type) component = go->AddComponent(*type);
        } else {
            component = go->AddComponent(*type);
        }
        if (!component) Fail(file, where, "could not add " + type->name());
        for (const auto& [key, value] : entry.members) {
            if (key == "type") continue;
            // "fields" holds members that cannot stand beside the component's "type", such as
            // a field that is itself called "type" (an Image's Simple/Sliced/Filled).
            if (key == "fields") {
                if (!value.isObject())
                    Fail(file, Join(where, key), "\"fields\" must be a JSON object");
                // "type" is not skipped in here, so {"type": "Image", "fields": {"type":
                // "Filled"}} sets the field called "type". A field that is itself called "fields"
                // needs the same wrapping.
                for (const auto& [name, fieldValue] : value.members)
                    QueueField(*component, *type, name, fieldValue, refRoot,
                               Join(Join(where, key), name), file);
                continue;
            }
            QueueField(*component, *type, key, value, refRoot, Join(where, key), file);
        }
    }

    void QueueField(Component& component, const TypeInfo& type, const std::string& key,
                    const Json& value, GameObject* refRoot, const std::string& where,
                    const std::string& file) {
        // A field without a setter counts as unknown, which means that Assign can call `set`
        // without testing it.
        const FieldInfo* field = type.FindField(key);
        if (!field || !field->set)
            Fail(file, where, "unknown field '" + key + "' of " + type.name());
        // Keeps the address of the value instead of a copy. The Json it belongs to must therefore
        // neither move nor be freed before ResolveFields has run.
        pending_.push_back(Pending{Handle<Component>(&component), field, &value,
                                   Handle<GameObject>(refRoot), where, file});
    }

    // Builds another template file in place of this node, then applies the node's name, active
    // state and overrides on top. Each use parses the file again and makes new objects, so two
    // uses of one template share nothing. "layer", "components" and "children" are refused here;
    // changes to existing components go through "overrides".
    GameObject* Nested(const Json& node, Transform* parent, GameObject* refRoot,
                       const std::string& where, const std::string& file) {
        for (const auto& [key, value] : node.members)
            if (key != "template" && key != "name" && key != "active" && key != "overrides")
                Fail(file, Join(where, key), "unknown key '" + key + "'");
        // Not null: Node comes here after finding "template".
        const Json* path = node.Find("template");
        if (!path->isString() || !Resources::IsSafePath(path->text))
            Fail(file, Join(where, "template"), "expects a resource path inside the assets");
        const std::string nestedFile = path->text + ".json";
        // With a.json using b and b.json using a, the list is [a.json, b.json] when "a" is reached
        // again, so the build stops here instead of recursing until the stack runs out.
        if (std::find(g_building.begin(), g_building.end(), nestedFile) != g_building.end())
            Fail(file, Join(where, "template"), "template '" + path->text + "' contains itself");
        // The search starts from source_ each time, not from the source that held the enclosing
        // template. A nested template can thus come from a nearer source than the file that names
        // it.
        AssetSource* holder = Locate(source_, nestedFile);
        if (!holder) Fail(file, Join(where, "template"), "no template '" + path->text + "'");
        auto bytes = holder->Read(nestedFile);
        if (!bytes) Fail(file, Join(where, "template"), "cannot read '" + nestedFile + "'");
        auto doc = std::make_unique<Json>();
        try {
            *doc = ParseJson(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } catch (const JsonError& e) {
            // Blames the nested file and not the one that uses it, since the line and column in
            // the message belong to the nested text.
            Fail(nestedFile, "", e.what());
        }
        // Refers to the Json itself, not to the unique_ptr, so it stays valid when the pointer
        // moves into docs_ on the next line. The document must be stored there because Node queues
        // pointers into it.
        const Json& nestedRootJson = *doc;
        docs_.push_back(std::move(doc));
        GameObject* root = nullptr;
        {
            // The scope ends before the overrides, so the file is listed just while its tree is
            // being built. Two children that both use the same template are therefore fine.
            BuildingGuard guard(nestedFile);
            // The null refRoot makes "ref" paths inside the nested file start at its own root, so
            // the file means the same wherever it is used.
            root = Node(nestedRootJson, parent, nullptr, "", nestedFile);
        }
        // Matters when the template node is itself the root of a file or scene: references in its
        // overrides then start at the nested root. Otherwise they start at the root of the file
        // that holds the overrides.
        if (!refRoot) refRoot = root;
        if (const Json* name = node.Find("name")) {
            if (!name->isString()) Fail(file, Join(where, "name"), "expects a string");
            root->SetName(name->text);
        }
        if (const Json* active = node.Find("active")) {
            if (active->kind != Json::Kind::Bool)
                Fail(file, Join(where, "active"), "expects a boolean");
            // Sets the state either way, unlike Node, because the nested template may have made
            // its root inactive and "active": true has to undo that.
            root->SetActive(active->boolean);
        }
        if (const Json* overrides = node.Find("overrides")) {
            if (!overrides->isObject()) Fail(file, Join(where, "overrides"), "expects an object");
            // Keys are paths below the nested root, with "" for the root itself. They are looked
            // up after the node's own name and active state were applied, so an override on ""
            // replaces those.
            for (const auto& [objectPath, changes] : overrides->members) {
                const std::string at = Join(where, "overrides[\"" + objectPath + "\"]");
                GameObject* target = FindPath(root, objectPath);
                if (!target)
                    Fail(file, at, "no object '" + objectPath + "' in the nested template");
                if (!changes.isObject()) Fail(file, at, "expects an object");
                for (const auto& [key, value] : changes.members) {
                    if (key == "active") {
                        if (value.kind != Json::Kind::Bool)
                            Fail(file, Join(at, key), "expects a boolean");
                        target->SetActive(value.boolean);
                        continue;
                    }
                    if (key == "name") {
                        if (!value.isString()) Fail(file, Join(at, key), "expects a string");
                        // Takes effect at once, so a later override path in the same object has to
                        // use the new name.
                        target->SetName(value.text);
                        continue;
                    }
                    const TypeInfo* type = TypeRegistry::Find(key);
                    // Overrides change components that are there and do not add any. A component
                    // type missing from the target is reported the same way as an unregistered
                    // type name.
                    Component* component = type ? target->GetComponent(*type) : nullptr;
                    if (!component)
                        Fail(file, Join(at, key),
                             "no component '" + key + "' on '" + objectPath + "'");
                    if (!value.isObject()) Fail(file, Join(at, key), "expects an object of fields");
                    for (const auto& [fieldName, fieldValue] : value.members)
                        QueueField(*component, component->GetType(), fieldName, fieldValue, refRoot,
                                   Join(Join(at, key), fieldName), file);
                }
            }
        }
        return root;
    }

public:
    // Walks down by child name from `root`, whose own name is not part of the path. "Panel/Title"
    // looks for a child "Panel", then for "Title" below it. An empty path gives the root itself,
    // and a missing step gives null.
    static GameObject* FindPath(GameObject* root, std::string_view path) {
        GameObject* at = root;
        while (!path.empty() && at) {
            const auto slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            // Empty and "." steps stay on the same object, so "a//b" and "./a/b" both mean "a/b".
            // ".." has no special meaning and is looked up as a child of that name.
            if (part.empty() || part == ".") continue;
            GameObject* next = nullptr;
            Transform* t = at->transform();
            // The first child with the name wins, so a later sibling of the same name cannot be
            // reached by path.
            for (int i = 0; i < t->childCount(); ++i)
                if (t->GetChild(i)->gameObject()->name() == part) {
                    next = t->GetChild(i)->gameObject();
                    break;
                }
            at = next;
        }
        return at;
    }

private:
    // Tries the asset kinds a file can give in turn until the field accepts one: an image may
    // be wanted as a texture or a sprite, a JSON file as a prefab or a text asset.
    void Assign(Object& target, const FieldInfo& field, const Json& json, GameObject* refRoot,
                const std::string& where, const std::string& file) {
        // Example: a plain JSON object offers DataAsset, then TextAsset, then GameObject. For a
        // TextAsset field the first round loads the data asset, `set` throws, and the second round
        // succeeds. The flag is reset each round; AssetReference raises it while a further kind
        // remains, which is what ends the loop.
        for (int alternative = 0;; ++alternative) {
            bool alternativesLeft = false;
            Value value = Convert(json, field.type, field.elementType, refRoot, where, file,
                                  alternative, alternativesLeft);
            try {
                field.set(target, value);
                // A mismatch is the sole error that leads to another round. If loading a kind
                // fails, that error leaves Assign and the remaining kinds are not tried.
                return;
            } catch (const ArgumentMismatchException&) {
                if (!alternativesLeft)
                    Fail(file, where,
                         std::string("wrong value kind: the field takes ") +
                             ValueTypeName(field.type) + ", got a JSON " + json.kindName());
            }
        }
    }

    // Copies an array of min to max numbers into `out`, which must have room for max. It returns
    // false instead of throwing, so Convert can name the expected type. Entries past the array's
    // length are left untouched.
    static bool Numbers(const Json& json, std::size_t min, std::size_t max, float* out) {
        if (!json.isArray() || json.items.size() < min || json.items.size() > max) return false;
        for (std::size_t i = 0; i < json.items.size(); ++i) {
            if (!json.items[i].isNumber()) return false;
            out[i] = static_cast<float>(json.items[i].number);
        }
        return true;
    }

    // Turns JSON into the Value a field of this type takes. `element` matters for lists alone.
    // `alternative` and `alternativesLeft` pass through to AssetReference. Null is accepted for
    // references and for untyped values, and is refused by the other kinds.
    Value Convert(const Json& json, ValueType type, ValueType element, GameObject* refRoot,
                  const std::string& where, const std::string& file, int alternative,
                  bool& alternativesLeft) {
        // Does not return, but is declared to give a Value so that each case can write `return
        // wrong()`.
        auto wrong = [&]() -> Value {
            Fail(file, where,
                 std::string("wrong value kind: expected ") + ValueTypeName(type) +
                     ", got a JSON " + json.kindName());
        };
        // Starts at zero because a Vector3 may be given two numbers: [3, 4] becomes (3, 4, 0).
        float n[16] = {};
        switch (type) {
        case ValueType::Bool:
            if (json.kind != Json::Kind::Bool) return wrong();
            return Value(json.boolean);
        case ValueType::Int:
        case ValueType::Long:
            if (!json.isNumber() || !json.integral) return wrong();
            if (type == ValueType::Int) {
                // 3000000000 is integral but above INT32_MAX, so it is refused for an Int field
                // and accepted for a Long one. Without the test the cast would change the value.
                if (json.integer < INT32_MIN || json.integer > INT32_MAX) return wrong();
                return Value(static_cast<int>(json.integer));
            }
            return Value(static_cast<long long>(json.integer));
        case ValueType::Float:
            if (!json.isNumber()) return wrong();
            return Value(static_cast<float>(json.number));
        case ValueType::Double:
            if (!json.isNumber()) return wrong();
            return Value(json.number);
        case ValueType::String:
            if (!json.isString()) return wrong();
            return Value(json.text);
        case ValueType::Vector2:
            if (!Numbers(json, 2, 2, n)) return wrong();
            return Value(Vector2(n[0], n[1]));
        case ValueType::Vector3:
            if (!Numbers(json, 2, 3, n)) return wrong();
            return Value(Vector3(n[0], n[1], n[2]));
        case ValueType::Vector4:
            if (!Numbers(json, 4, 4, n)) return wrong();
            return Value(Vector4(n[0], n[1], n[2], n[3]));
        case ValueType::Quaternion:
            if (!Numbers(json, 4, 4, n)) return wrong();
            return Value(Quaternion(n[0], n[1], n[2], n[3]));
        case ValueType::Color:
            if (!Numbers(json, 3, 4, n)) return wrong();
            // A missing alpha means opaque: [1, 0, 0] becomes (1, 0, 0, 1). The zero left in n[3]
            // would make it invisible.
            return Value(Color(n[0], n[1], n[2], json.items.size() == 4 ? n[3] : 1.0f));
        case ValueType::Rect:
            if (!Numbers(json, 4, 4, n)) return wrong();
            return Value(Rect(n[0], n[1], n[2], n[3]));
        case ValueType::ObjectRef:
            return ObjectReference(json, refRoot, where, file);
        case ValueType::AssetRef:
            return AssetReference(json, where, file, alternative, alternativesLeft);
        case ValueType::List: {
            if (!json.isArray()) return wrong();
            Value::List list;
            // Elements share one alternative number, so the list is converted again as a whole in
            // each round. The element type of an inner list is not known, so it is passed as None
            // and inferred.
            for (std::size_t i = 0; i < json.items.size(); ++i)
                list.push_back(Convert(json.items[i], element, ValueType::None, refRoot,
                                       where + "[" + std::to_string(i) + "]", file, alternative,
                                       alternativesLeft));
            return Value(std::move(list));
        }
        case ValueType::None:
            return Infer(json, refRoot, where, file, alternative, alternativesLeft);
        }
        return wrong();
    }

    // Picks a Value from the JSON alone, for fields without a declared type. Objects are allowed
    // just as references, and "ref" is tested first, so an object with both "ref" and "asset" ends
    // in the key check of ObjectReference.
    Value Infer(const Json& json, GameObject* refRoot, const std::string& where,
                const std::string& file, int alternative, bool& alternativesLeft) {
        switch (json.kind) {
        case Json::Kind::Null:
            return Value();
        case Json::Kind::Bool:
            return Value(json.boolean);
        case Json::Kind::Number:
            // 7 becomes an int. 7.0 and 3000000000 become doubles, because the first is not
            // integral and the second does not fit in an int.
            if (json.integral && json.integer >= INT32_MIN && json.integer <= INT32_MAX)
                return Value(static_cast<int>(json.integer));
            return Value(json.number);
        case Json::Kind::String:
            return Value(json.text);
        case Json::Kind::Array: {
            Value::List list;
            for (std::size_t i = 0; i < json.items.size(); ++i)
                list.push_back(Infer(json.items[i], refRoot, where + "[" + std::to_string(i) + "]",
                                     file, alternative, alternativesLeft));
            return Value(std::move(list));
        }
        case Json::Kind::Object:
            if (json.Find("ref")) return ObjectReference(json, refRoot, where, file);
            if (json.Find("asset"))
                return AssetReference(json, where, file, alternative, alternativesLeft);
            break;
        }
        Fail(file, where, "an object value must be {\"ref\": ...} or {\"asset\": ...}");
    }

    // Refuses keys outside the allowed set, so a misspelt "component" is reported instead of
    // silently giving a reference to the whole object.
    static void CheckKeys(const Json& json, std::initializer_list<std::string_view> allowed,
                          const std::string& where, const std::string& file) {
        for (const auto& [key, value] : json.members)
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Fail(file, where, "unknown key '" + key + "' in a reference");
    }

    // Needs a "component" key in `json`, since the result of Find is used without a null test; the
    // caller checks for it first.
    Component* ComponentOn(GameObject* go, const Json& json, const std::string& where,
                           const std::string& file) {
        const Json* name = json.Find("component");
        if (!name->isString()) Fail(file, where, "\"component\" expects a type name");
        const TypeInfo* type = TypeRegistry::Find(name->text);
        Component* component = type ? go->GetComponent(*type) : nullptr;
        if (!component)
            Fail(file, where, "no component '" + name->text + "' on '" + go->name() + "'");
        return component;
    }

    // Gives a handle to an object in the tree being built ("ref") or to a prefab's root ("asset"),
    // or to a component on it when "component" is given. JSON null gives an empty reference. A
    // "ref" path works just because fields are set after the whole tree exists.
    Value ObjectReference(const Json& json, GameObject* refRoot, const std::string& where,
                          const std::string& file) {
        if (json.kind == Json::Kind::Null) return Value(ObjectRef{});
        if (!json.isObject())
            Fail(file, where, std::string("expected a reference, got a JSON ") + json.kindName());
        GameObject* go = nullptr;
        if (const Json* ref = json.Find("ref")) {
            CheckKeys(json, {"ref", "component"}, where, file);
            if (!ref->isString()) Fail(file, where, "\"ref\" expects a path");
            // Null when called for a data asset, which has no tree to search.
            if (!refRoot) Fail(file, where, "object references are not allowed here");
            go = FindPath(refRoot, ref->text);
            if (!go)
                Fail(file, where, "bad reference: no object '" + ref->text + "' in the template");
        } else if (const Json* asset = json.Find("asset")) {
            CheckKeys(json, {"asset", "component"}, where, file);
            if (!asset->isString() || !Resources::IsSafePath(asset->text))
                Fail(file, where, "\"asset\" expects a resource path inside the assets");
            std::shared_ptr<Object> prefab;
            try {
                prefab = LoadAsset(source_, asset->text, TypeOf<GameObject>());
            } catch (const InvalidCastException& e) {
                Fail(file, where, e.what());
            }
            if (!prefab) Fail(file, where, "bad reference: no template '" + asset->text + "'");
            // The returned ObjectRef carries a handle, which does not own the prefab. This share
            // keeps it alive while the builder is still working.
            keptPrefabs_.push_back(prefab);
            go = static_cast<GameObject*>(prefab.get());
        } else {
            Fail(file, where, "a reference needs \"ref\" or \"asset\"");
        }
        Object* target = go;
        if (json.Find("component")) target = ComponentOn(go, json, where, file);
        return Value(ObjectRef{Handle<Object>(target)});
    }

    // Loads the asset a field points to. With "type" the kind is fixed and there is one attempt.
    // Without it, the kinds the path can give are taken one per round, in the order of KindsAt,
    // until Assign finds one that the field accepts.
    Value AssetReference(const Json& json, const std::string& where, const std::string& file,
                         int alternative, bool& alternativesLeft) {
        if (json.kind == Json::Kind::Null) return Value(AssetRef{});
        if (!json.isObject() || !json.Find("asset"))
            Fail(file, where,
                 std::string("expected {\"asset\": path}, got a JSON ") + json.kindName());
        CheckKeys(json, {"asset", "type"}, where, file);
        const Json* path = json.Find("asset");
        if (!path->isString() || !Resources::IsSafePath(path->text))
            Fail(file, where, "\"asset\" expects a resource path inside the assets");
        const TypeInfo* wanted = &TypeOf<Object>();
        if (const Json* type = json.Find("type")) {
            // The assignment inside the condition is intended: an unregistered name leaves
            // `wanted` null and leads to the failure, so it is never dereferenced below.
            if (!type->isString() || !(wanted = TypeRegistry::Find(type->text)))
                Fail(file, where, "unknown asset type in \"type\"");
        } else {
            std::vector<const TypeInfo*> kinds = KindsAt(source_, path->text);
            if (kinds.empty()) Fail(file, where, "bad reference: no asset '" + path->text + "'");
            if (alternative + 1 < static_cast<int>(kinds.size())) alternativesLeft = true;
            // In a list the round number can exceed the kinds of one element. With an image and a
            // font, round 1 takes the image as a Sprite while the font, with a single kind, stays
            // at its last one.
            wanted = kinds[std::min<std::size_t>(alternative, kinds.size() - 1)];
        }
        std::shared_ptr<Object> asset;
        try {
            asset = LoadAsset(source_, path->text, *wanted);
        } catch (const InvalidCastException& e) {
            Fail(file, where, e.what());
        }
        if (!asset) Fail(file, where, "bad reference: no asset '" + path->text + "'");
        return Value(AssetRef{asset});
    }

public:
    // Defined further down, after Candidates and KindsOf, which it needs.
    static std::vector<const TypeInfo*> KindsAt(AssetSource& source, const std::string& path);

private:
    // Not owned; it has to outlive the builder.
    AssetSource& source_;
    std::vector<Pending> pending_;
    // Held by unique_ptr so that the documents keep their addresses when the vector grows;
    // Pending::value points into them.
    std::vector<std::unique_ptr<Json>> docs_;
    std::vector<std::shared_ptr<Object>> keptPrefabs_;
};

// ---- importers -----------------------------------------------------------------------------

struct Candidate {
    // The source that holds the file, not owned. Import looks up what the asset depends on from
    // here, so an asset from a fallback does not see files of a nearer source.
    AssetSource* source;
    std::string file;
    std::string extension;
};

// Lists the files in this one source that match the path with a known extension; fallbacks are
// left to the caller. "ui/panel" may match both "ui/panel.json" and "ui/panel.mat.json", each with
// its own extension text.
std::vector<Candidate> Candidates(AssetSource& source, std::string_view path) {
    std::vector<Candidate> out;
    for (const std::string& ext : AllExtensions()) {
        std::string file = std::string(path) + ext;
        if (source.Exists(file)) out.push_back({&source, file, ext});
    }
    return out;
}

// Used to find out what a JSON file holds, so unreadable and malformed files both give nullopt
// instead of an error. LoadAsset parses again when it needs the message.
std::optional<Json> ParseFile(AssetSource& source, const std::string& file) {
    auto bytes = source.Read(file);
    if (!bytes) return std::nullopt;
    try {
        return ParseJson(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// Lists what a file can be loaded as, preferred kind first. LoadAsset takes the first that fits
// the request, and Assign tries them in order, so changing the order changes what untyped
// references load. A ".json" file is read and parsed here to find out.
std::vector<const TypeInfo*> KindsOf(const Candidate& c) {
    const std::string& ext = c.extension;
    if (ext == ".mat.json") return {&TypeOf<Material>()};
    if (ext == ".atlas.json") return {&TypeOf<SpriteAtlas>()};
    if (ext == ".txt" || ext == ".bytes") return {&TypeOf<TextAsset>()};
    if (ext == ".png" || ext == ".svg") return {&TypeOf<Texture2D>(), &TypeOf<Sprite>()};
    if (ext == ".ttf" || ext == ".otf") return {&TypeOf<Font>()};
    if (ext == ".json") {
        std::optional<Json> json = ParseFile(*c.source, c.file);
        if (!json || !json->isObject()) return {&TypeOf<TextAsset>()};
        // A "type" that is not a string is not a type name: {"type": 3} goes on to the tests below
        // and is offered as a data asset.
        if (const Json* type = json->Find("type"); type && type->isString()) {
            if (type->text == "Font") return {&TypeOf<Font>(), &TypeOf<TextAsset>()};
            const TypeInfo* info = TypeRegistry::Find(type->text);
            if (info && info->Is(TypeOf<ScriptableObject>()) && info->canCreate())
                return {info, &TypeOf<TextAsset>()};
            // An unregistered type still counts as a data asset, so that Import can fail with a
            // message naming the type.
            return {&TypeOf<ScriptableObject>(), &TypeOf<TextAsset>()};
        }
        if (json->Find("components") || json->Find("children") || json->Find("template"))
            return {&TypeOf<GameObject>(), &TypeOf<TextAsset>()};
        // Asked for as a prefab, a plain object is read as a template and fails with a
        // message naming its keys.
        return {&TypeOf<DataAsset>(), &TypeOf<TextAsset>(), &TypeOf<GameObject>()};
    }
    auto& importers = AssetRuntime::Get().importers;
    // Reached for extensions that are not built in. An importer for a built-in extension does not
    // change the kinds listed above; Import consults it when its kind is among them.
    if (auto it = importers.find(ext); it != importers.end()) return {it->second.first};
    return {};
}

// A missing key gives the fallback, but a value of the wrong kind is an error, so a typing mistake
// does not quietly turn into the default.
float NumberOr(const Json& object, std::string_view key, float fallback, const std::string& file) {
    const Json* v = object.Find(key);
    if (!v) return fallback;
    if (!v->isNumber()) Builder::Fail(file, std::string(key), "expects a number");
    return static_cast<float>(v->number);
}

// Returns false when the key is missing and leaves `out` alone, so callers keep their defaults. A
// wrong count or a non-number throws, unlike Builder::Numbers, which returns false for it.
bool FloatsOf(const Json& object, std::string_view key, std::size_t count, float* out,
              const std::string& file) {
    const Json* v = object.Find(key);
    if (!v) return false;
    if (!v->isArray() || v->items.size() != count)
        Builder::Fail(file, std::string(key), "expects " + std::to_string(count) + " numbers");
    for (std::size_t i = 0; i < count; ++i) {
        if (!v->items[i].isNumber())
            Builder::Fail(file, std::string(key), "expects " + std::to_string(count) + " numbers");
        out[i] = static_cast<float>(v->items[i].number);
    }
    return true;
}

// Without a spec the sprite covers the whole texture with a centred pivot: a 256 by 128 image
// gives the rect (0, 0, 256, 128). `file` is the file the spec came from and is used in messages.
std::shared_ptr<Sprite> SpriteFrom(const std::shared_ptr<Texture2D>& texture, const Json* spec,
                                   const std::string& name, const std::string& file) {
    Rect rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    Vector2 pivot(0.5f, 0.5f);
    Vector4 border(0, 0, 0, 0);
    float ppu = 100.0f;
    if (spec) {
        if (!spec->isObject()) Builder::Fail(file, "", "a sprite must be a JSON object");
        for (const auto& [key, value] : spec->members)
            if (key != "name" && key != "rect" && key != "pivot" && key != "border" &&
                key != "pixelsPerUnit")
                Builder::Fail(file, key, "unknown key '" + key + "'");
        float f[4];
        if (FloatsOf(*spec, "rect", 4, f, file)) rect = Rect(f[0], f[1], f[2], f[3]);
        if (FloatsOf(*spec, "pivot", 2, f, file)) pivot = Vector2(f[0], f[1]);
        if (FloatsOf(*spec, "border", 4, f, file)) border = Vector4(f[0], f[1], f[2], f[3]);
        ppu = NumberOr(*spec, "pixelsPerUnit", ppu, file);
    }
    std::shared_ptr<Sprite> sprite;
    try {
        sprite = Sprite::Create(texture, rect, pivot, ppu, border);
    } catch (const std::invalid_argument& e) {
        // Turns the refusal of a bad rect or other value into a load error that names the file.
        Builder::Fail(file, "", e.what());
    }
    sprite->SetName(name);
    return sprite;
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// For files that must be valid JSON by now. The text copy lives until ParseJson returns, which is
// long enough because Json owns its strings.
Json ParseOrFail(const std::vector<std::uint8_t>& bytes, const std::string& file) {
    try {
        return ParseJson(TextOf(bytes));
    } catch (const JsonError& e) {
        Builder::Fail(file, "", e.what());
    }
}

// Reads one file as one kind, which must come from KindsOf for that candidate, as some branches
// rely on what it checked. It returns a non-null object or throws. Each branch that moves `bytes`
// away also returns, so the later ones still find the data.
std::shared_ptr<Object> Import(const Candidate& c, const TypeInfo& kind, std::string_view path) {
    AssetSource& source = *c.source;
    auto bytes = source.Read(c.file);
    if (!bytes) throw AssetLoadError(c.file + ": cannot be read");
    const std::string name = FileName(path);

    auto& importers = AssetRuntime::Get().importers;
    // Registered importers come first. One for ".png" that gives Texture2D thus replaces the
    // built-in reader for textures, while sprites still go through the code below and get its
    // texture through LoadAsset.
    if (auto it = importers.find(c.extension); it != importers.end() && it->second.first == &kind) {
        AssetFile asset{c.file, c.extension, std::move(*bytes)};
        std::shared_ptr<Object> object = it->second.second(asset);
        if (!object) throw AssetLoadError(c.file + ": the importer gave nothing");
        return object;
    }

    if (&kind == &TypeOf<TextAsset>()) return std::make_shared<TextAsset>(name, std::move(*bytes));
    if (&kind == &TypeOf<Texture2D>()) {
        auto texture = std::make_shared<Texture2D>(1, 1);
        if (!texture->LoadImage(*bytes)) throw AssetLoadError(c.file + ": not a readable image");
        texture->SetName(name);
        return texture;
    }
    if (&kind == &TypeOf<Sprite>()) {
        // Goes through LoadAsset instead of decoding `bytes`, so the sprite shares the cached
        // texture with other users of the same path.
        auto texture =
            std::static_pointer_cast<Texture2D>(LoadAsset(source, path, TypeOf<Texture2D>()));
        if (!texture) throw AssetLoadError(c.file + ": not a readable image");
        const std::string sidecar = std::string(path) + ".sprite.json";
        // For "ui/star" the settings are in "ui/star.sprite.json", looked up in the image's own
        // source and not in its fallbacks.
        if (source.Exists(sidecar)) {
            auto sideBytes = source.Read(sidecar);
            if (!sideBytes) throw AssetLoadError(sidecar + ": cannot be read");
            Json spec = ParseOrFail(*sideBytes, sidecar);
            return SpriteFrom(texture, &spec, name, sidecar);
        }
        return SpriteFrom(texture, nullptr, name, c.file);
    }
    if (&kind == &TypeOf<Font>()) {
        if (c.extension == ".json") {
            Json json = ParseOrFail(*bytes, c.file);
            const Json* family = json.Find("family");
            if (!family || !family->isString())
                Builder::Fail(c.file, "family", "expects a family name");
            auto font = Font::CreateDynamicFontFromOSFont(family->text);
            if (!font) throw AssetLoadError(c.file + ": no font for '" + family->text + "'");
            return font;
        }
        auto font = Font::FromMemory(std::move(*bytes), name);
        if (!font) throw AssetLoadError(c.file + ": not a readable font");
        return font;
    }
    if (&kind == &TypeOf<GameObject>()) {
        // Declared before the builder and kept until after ResolveFields, because queued fields
        // point into it.
        Json json = ParseOrFail(*bytes, c.file);
        // Catches a template that refers to itself as a prefab, {"asset": ...}, which comes back
        // here through LoadAsset. Nested makes the same test for "template". The guard below stays
        // in place during ResolveFields, where such references are loaded.
        if (std::find(g_building.begin(), g_building.end(), c.file) != g_building.end())
            throw AssetLoadError(c.file + ": the template refers to itself");
        BuildingGuard guard(c.file);
        GameObject* holder = AssetRuntime::Get().PrefabHolder();
        Builder builder(source);
        try {
            // Built under the inactive holder, which keeps the prefab out of the running scene.
            GameObject* root = builder.Node(json, holder->transform(), nullptr, "", c.file);
            // The file name is used when the JSON gives no name: "ui/panel.json" becomes "panel"
            // instead of "GameObject". A root that is a "template" node keeps the name it got from
            // the nested template.
            if (!json.Find("name") && !json.Find("template")) root->SetName(name);
            builder.ResolveFields();
            // Ownership starts here, once every field is set. Before this point nothing else would
            // remove the tree, so the handler below destroys it and passes the error on.
            return MakePrefab(root);
        } catch (...) {
            if (GameObject* partial = builder.firstCreated_.Get())
                Object::DestroyImmediate(partial);
            throw;
        }
    }
    if (&kind == &TypeOf<DataAsset>()) {
        Json json = ParseOrFail(*bytes, c.file);
        auto data = std::make_shared<DataAsset>();
        data->SetName(name);
        for (const auto& [key, value] : json.members) {
            switch (value.kind) {
            case Json::Kind::String:
            case Json::Kind::Number:
                // Numbers are stored as written in the file, so 1.50 stays "1.50" and does not go
                // through a double.
                data->SetString(key, value.text);
                break;
            case Json::Kind::Bool:
                data->SetString(key, value.boolean ? "true" : "false");
                break;
            default:
                Builder::Fail(
                    c.file, key,
                    std::string("a data field must be a string, number or boolean, got a JSON ") +
                        value.kindName());
            }
        }
        return data;
    }
    if (kind.Is(TypeOf<ScriptableObject>())) {
        Json json = ParseOrFail(*bytes, c.file);
        const Json* type = json.Find("type");
        // No null test: KindsOf offers a ScriptableObject kind for a JSON file just when "type" is
        // a string. The type is looked up again because `kind` may be the bare base class, given
        // for an unknown name.
        const TypeInfo* info = TypeRegistry::Find(type->text);
        if (!info || !info->Is(TypeOf<ScriptableObject>()) || !info->canCreate())
            Builder::Fail(c.file, "type", "unknown data asset type '" + type->text + "'");
        std::unique_ptr<Object> made = info->Create();
        std::shared_ptr<Object> object(std::move(made));
        object->SetName(name);
        Builder builder(source);
        // If a field is wrong this throws, and the shared pointer frees the half-filled object.
        builder.AssignData(*object, *info, json, c.file);
        return object;
    }
    if (&kind == &TypeOf<Material>()) {
        Json json = ParseOrFail(*bytes, c.file);
        for (const auto& [key, value] : json.members)
            if (key != "shader" && key != "properties")
                Builder::Fail(c.file, key, "unknown key '" + key + "'");
        std::string shader(Shader::kUIDefault);
        if (const Json* s = json.Find("shader")) {
            if (!s->isString()) Builder::Fail(c.file, "shader", "expects a shader name");
            shader = s->text;
        }
        auto material = std::make_shared<Material>(Shader::Find(shader));
        material->SetName(name);
        if (const Json* props = json.Find("properties")) {
            if (!props->isObject()) Builder::Fail(c.file, "properties", "expects an object");
            for (const auto& [key, value] : props->members) {
                // The form of the value decides the property kind: one number is a float, 3 or 4
                // numbers a colour, 16 a matrix, and an "asset" object a texture. Other lengths,
                // such as 2, are refused.
                const std::string where = "properties." + key;
                float f[16];
                if (value.isNumber()) {
                    material->SetFloat(key, static_cast<float>(value.number));
                } else if (value.isArray() && value.items.size() == 16) {
                    for (int i = 0; i < 16; ++i) {
                        if (!value.items[i].isNumber())
                            Builder::Fail(c.file, where, "expects numbers");
                        f[i] = static_cast<float>(value.items[i].number);
                    }
                    Matrix4x4 m;
                    // The file lists the matrix row by row, but Matrix4x4 is indexed by column.
                    // The fourth number, row 0 and column 3, is f[3] and goes to m[12]; a straight
                    // copy would transpose the matrix.
                    for (int r = 0; r < 4; ++r)
                        for (int col = 0; col < 4; ++col)
                            m[r + col * 4] = f[r * 4 + col];
                    material->SetMatrix(key, m);
                } else if (value.isArray() &&
                           (value.items.size() == 3 || value.items.size() == 4)) {
                    for (std::size_t i = 0; i < value.items.size(); ++i) {
                        if (!value.items[i].isNumber())
                            Builder::Fail(c.file, where, "expects numbers");
                        f[i] = static_cast<float>(value.items[i].number);
                    }
                    const float w = value.items.size() == 4 ? f[3] : 1.0f;
                    material->SetColor(key, Color(f[0], f[1], f[2], w));
                } else if (value.isObject() && value.Find("asset")) {
                    const Json* path = value.Find("asset");
                    if (!path->isString() || !Resources::IsSafePath(path->text))
                        Builder::Fail(c.file, where,
                                      "\"asset\" expects a resource path inside the assets");
                    auto texture = LoadAsset(source, path->text, TypeOf<Texture2D>());
                    if (!texture) Builder::Fail(c.file, where, "no texture '" + path->text + "'");
                    material->SetTexture(key, std::static_pointer_cast<Texture>(texture));
                } else {
                    Builder::Fail(
                        c.file, where,
                        "expects a number, 3 or 4 numbers, 16 numbers or {\"asset\": path}");
                }
            }
        }
        return material;
    }
    if (&kind == &TypeOf<SpriteAtlas>()) {
        Json json = ParseOrFail(*bytes, c.file);
        for (const auto& [key, value] : json.members)
            if (key != "texture" && key != "sprites")
                Builder::Fail(c.file, key, "unknown key '" + key + "'");
        // Without "texture" the image is expected beside the atlas under the same path:
        // "ui/icons.atlas.json" uses, for example, "ui/icons.png". The atlas file also matches
        // that path, but LoadAsset passes over it because its kind is not a texture.
        std::string texturePath(path);
        if (const Json* t = json.Find("texture")) {
            if (!t->isString() || !Resources::IsSafePath(t->text))
                Builder::Fail(c.file, "texture", "expects a resource path inside the assets");
            texturePath = t->text;
        }
        auto texture = std::static_pointer_cast<Texture2D>(
            LoadAsset(source, texturePath, TypeOf<Texture2D>()));
        if (!texture) Builder::Fail(c.file, "texture", "no texture '" + texturePath + "'");
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->SetName(name);
        const Json* sprites = json.Find("sprites");
        if (sprites && !sprites->isArray()) Builder::Fail(c.file, "sprites", "expects an array");
        if (sprites)
            for (std::size_t i = 0; i < sprites->items.size(); ++i) {
                const Json& entry = sprites->items[i];
                // Find gives null when the entry is not an object, so such an entry fails with the
                // message about its name.
                const Json* spriteName = entry.Find("name");
                const std::string where = "sprites[" + std::to_string(i) + "]";
                if (!spriteName || !spriteName->isString())
                    Builder::Fail(c.file, where + ".name", "expects a string");
                try {
                    atlas->Add(SpriteFrom(texture, &entry, spriteName->text, c.file));
                } catch (const AssetLoadError& e) {
                    // SpriteFrom knows the file but not the entry, so the index is added here.
                    throw AssetLoadError(std::string(e.what()) + " (in " + where + ")");
                }
            }
        return atlas;
    }
    throw AssetLoadError(c.file + ": no importer for " + kind.name());
}

} // namespace

// Stops at the first source that gives any kind, as LoadAsset does, so the kinds belong to the
// file that will be loaded. Repeats are dropped: "logo.png" beside "logo.svg" gives two kinds, not
// four, and Assign does not try the same one twice.
std::vector<const TypeInfo*> Builder::KindsAt(AssetSource& source, const std::string& path) {
    for (AssetSource* s = &source; s; s = s->fallback) {
        std::vector<const TypeInfo*> kinds;
        for (const Candidate& c : Candidates(*s, path))
            for (const TypeInfo* k : KindsOf(c))
                if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) kinds.push_back(k);
        if (!kinds.empty()) return kinds;
    }
    return {};
}

// Null means that neither this source nor a fallback has a file for the path. A refused path or a
// failed import throws AssetLoadError, and files that exist but cannot give `type` throw
// InvalidCastException.
std::shared_ptr<Object> LoadAsset(AssetSource& source, std::string_view path,
                                  const TypeInfo& type) {
    if (!Resources::IsSafePath(path))
        throw AssetLoadError("refused the path '" + std::string(path) +
                             "': resource paths stay inside the assets folder");
    std::vector<Candidate> candidates = Candidates(source, path);
    // Fallbacks are asked when this source has no file at all for the path. A nearer "logo.txt"
    // therefore hides a fallback's "logo.png", even when a texture is wanted.
    if (candidates.empty())
        return source.fallback ? LoadAsset(*source.fallback, path, type) : nullptr;
    const TypeInfo* firstKind = nullptr;
    for (const Candidate& c : candidates) {
        for (const TypeInfo* kind : KindsOf(c)) {
            if (!firstKind) firstKind = kind;
            if (!kind->Is(type)) continue;
            // The kind is part of the key because one file can give several assets, such as a
            // texture and a sprite. `kind` is the kind found, not the one asked for, so requests
            // by base type share the entry.
            const auto key = std::make_pair(c.file, kind);
            if (auto it = source.cache.find(key); it != source.cache.end()) return it->second;
            std::shared_ptr<Object> asset = Import(c, *kind, path);
            // Stored after Import succeeded, so a failed import is tried again on the next
            // request.
            source.cache.emplace(key, asset);
            return asset;
        }
    }
    // A broken JSON file is only text; asked for as anything else, its syntax error says why.
    for (const Candidate& c : candidates)
        if (c.extension == ".json" && &type != &TypeOf<TextAsset>())
            if (auto bytes = c.source->Read(c.file)) try {
                    ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()),
                                               bytes->size()));
                } catch (const JsonError& e) {
                    throw AssetLoadError(c.file + ": " + e.what());
                }
    throw InvalidCastException("Resources: '" + std::string(path) + "' is a " +
                               (firstKind ? firstKind->name() : std::string("file")) + ", not a " +
                               type.name());
}

// Does not throw for a bad scene: the error is logged and the objects made so far are destroyed,
// so a scene loads whole or not at all. A file without "roots" gives an empty scene.
void BuildScene(AssetSource& source, const std::string& file, const std::string& text) {
    Builder builder(source);
    std::vector<Handle<GameObject>> roots;
    try {
        // Must stay alive until ResolveFields, which reads the queued values from it; hence both
        // are in the same block.
        Json json;
        try {
            json = ParseJson(text);
        } catch (const JsonError& e) {
            Builder::Fail(file, "", e.what());
        }
        if (!json.isObject()) Builder::Fail(file, "", "a scene must be a JSON object");
        for (const auto& [key, value] : json.members)
            if (key != "roots") Builder::Fail(file, key, "unknown key '" + key + "'");
        const Json* list = json.Find("roots");
        if (list && !list->isArray()) Builder::Fail(file, "roots", "expects an array");
        if (list)
            for (std::size_t i = 0; i < list->items.size(); ++i) {
                // Cleared so that Node records the new root. If that root fails halfway it is not
                // in `roots` yet, and this handle is what the handler uses to remove it.
                builder.firstCreated_ = {};
                // The null refRoot makes each root its own starting point, so a "ref" path cannot
                // lead from one root to another.
                GameObject* root = builder.Node(list->items[i], nullptr, nullptr,
                                                "roots[" + std::to_string(i) + "]", file);
                roots.emplace_back(root);
            }
        builder.ResolveFields();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Scene load failed: ") + e.what());
        if (GameObject* partial = builder.firstCreated_.Get()) Object::DestroyImmediate(partial);
        // The last root can be both in firstCreated_ and in this list. The handles are checked
        // again because it may already have been destroyed above.
        for (auto& root : roots)
            if (GameObject* go = root.Get()) Object::DestroyImmediate(go);
    }
}

// ---- sources -------------------------------------------------------------------------------

bool DirectorySource::Exists(const std::string& file) const {
    return Resources::IsSafePath(file) && File::Exists(std::filesystem::path(root) / file);
}

// Checks the path itself, since callers need not have asked Exists first. Errors while reading
// become nullopt, and the caller words the message.
std::optional<std::vector<std::uint8_t>> DirectorySource::Read(const std::string& file) const {
    if (!Resources::IsSafePath(file)) return std::nullopt;
    try {
        return File::ReadAllBytes(std::filesystem::path(root) / file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives the names of the files directly in the folder, with extensions and without subfolders. An
// empty folder name means the root. A missing folder gives an empty list through the error code.
std::vector<std::string> DirectorySource::List(const std::string& folder) const {
    std::vector<std::string> names;
    if (!folder.empty() && !Resources::IsSafePath(folder)) return names;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(root) / folder, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to give the same result
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs when the last share of a prefab is released. That can happen after the engine has shut
// down, when there is no world to destroy in, or after ResetCatalogue has destroyed the tree, when
// the handle is empty.
PrefabOwner::~PrefabOwner() {
    if (!Engine::IsInitialized()) return;
    if (GameObject* go = root.Get()) Object::DestroyImmediate(go);
}

std::shared_ptr<GameObject> MakePrefab(GameObject* root) {
    auto owner = std::make_shared<PrefabOwner>();
    owner->root = Handle<GameObject>(root);
    // The pointer leads to the root but shares ownership of `owner`. Releasing the last copy runs
    // ~PrefabOwner, so the tree is removed by the engine instead of by a plain delete of the root.
    return std::shared_ptr<GameObject>(owner, root);
}

// ---- runtime -------------------------------------------------------------------------------

AssetRuntime& AssetRuntime::Get() {
    // Never destroyed: prefabs and async steps may be released during static destruction,
    // when the engine world is already gone.
    static AssetRuntime* runtime = new AssetRuntime();
    return *runtime;
}

// If the engine is already running, its initialized event has passed, so the setup is done at
// once. Capturing `this` in the subscription relies on Get() never destroying the runtime.
AssetRuntime::AssetRuntime() : catalogue_(std::make_unique<DirectorySource>()) {
    Engine::initialized().Subscribe([this] { OnWorld(); });
    if (Engine::IsInitialized()) OnWorld();
}

// Starts afresh for a new world: queued steps, the holder and cached assets belong to the previous
// one. Clearing the root makes catalogue() read the data path again.
void AssetRuntime::OnWorld() {
    pending_.clear();
    holder_ = {};
    catalogue_->cache.clear();
    catalogue_->root.clear();
    Engine::AddToPlayerLoop(PlayerLoopPhase::EarlyUpdate, [this] { Step(); });
    if (scenesInstalled) InstallScenes();
}

void AssetRuntime::ResetCatalogue() {
    // Prefab trees are destroyed here even if someone still holds a share; merely dropping the
    // cache entry would leave those alive. Other assets live on until their last user lets go.
    // Queued steps and the prefab holder are kept, unlike in OnWorld.
    for (auto& [key, asset] : catalogue_->cache)
        if (auto* go = dynamic_cast<GameObject*>(asset.get());
            go && Engine::IsInitialized() && go->IsAlive())
            Object::DestroyImmediate(go);
    catalogue_->cache.clear();
    catalogue_->root.clear();
}

DirectorySource& AssetRuntime::catalogue() {
    // The root is read when first needed in a world, so tests and the player may set it first.
    if (catalogue_->root.empty()) catalogue_->root = Application::dataPath();
    return *catalogue_;
}

// The step runs in the next Step call, not at once. One queued by a running step waits for the
// call after that.
void AssetRuntime::Enqueue(std::function<void()> step) {
    pending_.push_back(std::move(step));
}

void AssetRuntime::Step() {
    std::vector<std::function<void()>> steps;
    // Taken out before running, because a step may call Enqueue, and growing the vector during the
    // loop would invalidate it.
    steps.swap(pending_);
    for (auto& step : steps) {
        try {
            step();
        } catch (...) {
            // Logged here so that one failing step does not stop those behind it, which are no
            // longer in pending_ and would be lost.
            Debug::LogException(std::current_exception());
        }
    }
}

// Made on first use, and made again when the handle has gone empty. It is inactive, so the prefabs
// built under it are inactive in the hierarchy whatever their own state, and it is kept across
// scene loads because cached prefabs live below it.
GameObject* AssetRuntime::PrefabHolder() {
    if (GameObject* go = holder_.Get()) return go;
    GameObject* go = GameObject::Create("(Prefabs)");
    go->SetActive(false);
    Object::DontDestroyOnLoad(go);
    holder_ = Handle<GameObject>(go);
    return go;
}

} // namespace engine::detail
