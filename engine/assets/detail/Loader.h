#pragma once

// Internal to engine/assets: where asset files come from, how a resource path and a type pick
// a file and an importer, the cache of loaded assets, and the per-world runtime.

#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Resources.h"
#include "engine/assets/detail/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AssetBundle;
}

namespace engine::detail {

// A template or data file that cannot be built; the message names the file and the key.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Files laid out like the assets folder, addressed by '/' paths with extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    virtual bool Exists(const std::string& file) const = 0;
    // nullopt when the file is missing or unreadable.
    virtual std::optional<std::vector<std::uint8_t>> Read(const std::string& file) const = 0;
    // File names (with extension) directly in a folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
    // Where a lookup that misses here goes next (the catalogue behind a package).
    AssetSource* fallback = nullptr;

    // Loaded assets by (file, concrete type).
    std::map<std::pair<std::string, const TypeInfo*>, std::shared_ptr<Object>> cache;
};

class DirectorySource final : public AssetSource {
public:
    std::string root;
    bool Exists(const std::string& file) const override;
    std::optional<std::vector<std::uint8_t>> Read(const std::string& file) const override;
    std::vector<std::string> List(const std::string& folder) const override;
};

// The source behind an open package, for the scene catalogue.
struct BundleAccess {
    static std::shared_ptr<AssetSource> Source(const AssetBundle& bundle);
};

// Keeps a prefab's object tree for as long as the prefab is referenced.
struct PrefabOwner {
    Handle<GameObject> root;
    ~PrefabOwner();
};
std::shared_ptr<GameObject> MakePrefab(GameObject* root);

// Loads `path` (no extension) of `type` from `source`: nullptr when no file is there; throws
// InvalidCastException when files are there but none gives `type`, AssetLoadError for bad data
// (after logging nothing: the caller reports).
std::shared_ptr<Object> LoadAsset(AssetSource& source, std::string_view path, const TypeInfo& type);

// Builds scene roots from a scene file's JSON into the active scene; errors are logged.
void BuildScene(AssetSource& source, const std::string& file, const std::string& text);

// Per-world state: pending asynchronous steps, the prefab holder, the catalogue.
class AssetRuntime {
public:
    static AssetRuntime& Get();

    // Runs `step` on the next frame's early update (the frame after the current one when
    // called during stepping).
    void Enqueue(std::function<void()> step);
    GameObject* PrefabHolder();
    DirectorySource& catalogue();
    void ResetCatalogue();

    std::map<std::string, std::pair<const TypeInfo*, AssetImporter>> importers;
    std::vector<std::weak_ptr<AssetBundle>> bundles;
    bool scenesInstalled = false;
    void InstallScenes();

private:
    AssetRuntime();
    void OnWorld();
    void Step();

    std::vector<std::function<void()>> pending_;
    Handle<GameObject> holder_;
    std::unique_ptr<DirectorySource> catalogue_;
    bool hooked_ = false;
};

} // namespace engine::detail
