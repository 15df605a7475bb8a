#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct BundleArchive;
struct BundleAccess;
} // namespace detail

// A resource package: a zip archive of files laid out like the assets folder ("UI/MainBoard.json",
// "Sprites/bg.png", "Scenes/Level.json"), opened from bytes. Its assets load by name (the file
// name without extension, or the whole path without extension) with the same importers as the
// catalogue; references inside its templates resolve inside the package first, then in the
// catalogue. While it is open, its scenes (JSON files under "Scenes/") can be loaded by name.
class AssetBundle : public Object {
    ENGINE_TYPE(AssetBundle, Object)

public:
    AssetBundle();
    ~AssetBundle() override;

    // nullptr (logged) for data that is not a zip archive.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AssetBundleCreateRequest>
    LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);

    // The same object for repeated loads of one name and type; none when no entry fits, or
    // after Unload.
    std::shared_ptr<Object> LoadAsset(std::string_view name, const TypeInfo& type);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, TypeOf<T>()));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const TypeInfo& type);

    bool Contains(std::string_view name) const;
    // Entry paths, as stored.
    std::vector<std::string> GetAllAssetNames() const;
    // Entry paths of the scenes ("Scenes/Level.json").
    std::vector<std::string> GetAllScenePaths() const;

    // Closes the archive. With false the assets loaded so far stay valid and keep working; with
    // true they are dropped from the bundle (prefabs destroyed; other objects live on while
    // something else holds them).
    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const;

    // Open packages (not yet unloaded) in the order they were opened.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

private:
    friend struct detail::BundleAccess;
    std::shared_ptr<detail::BundleArchive> archive_;
};

} // namespace engine
