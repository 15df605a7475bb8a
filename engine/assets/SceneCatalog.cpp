/*
 * Resolves a scene name to a JSON file and gives SceneManager a builder for it. FindScene searches
 * the open bundles, then the assets folder, and serves both CanLoad and the scene source set by
 * InstallScenes. The file is read during the lookup, while the scene is built only when the
 * returned builder runs.
 */
#include "engine/assets/SceneCatalog.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/detail/Loader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine {

namespace {

struct SceneFile {
    std::shared_ptr<detail::AssetSource> owner; // keeps a package's source alive
    detail::AssetSource* source = nullptr;
    std::string file;
};

// Drops the folder and everything from the first '.', so "Scenes/Menu.json" gives "Menu".
std::string SceneStem(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return name.substr(0, name.find('.'));
}

std::optional<SceneFile> FindScene(std::string_view name) {
    // The name becomes one path part of "Scenes/<name>.json", so a '/' is refused on top of what
    // IsSafePath rejects.
    if (name.empty() || !Resources::IsSafePath(name) || name.find('/') != std::string_view::npos)
        return std::nullopt;
    auto bundles = AssetBundle::GetAllLoadedAssetBundles();
    for (auto it = bundles.rbegin(); it != bundles.rend(); ++it)
        for (const std::string& path : (*it)->GetAllScenePaths())
            if (SceneStem(path) == name) {
                auto source = detail::BundleAccess::Source(**it);
                return SceneFile{source, source.get(), path};
            }
    auto& catalogue = detail::AssetRuntime::Get().catalogue();
    const std::string file = "Scenes/" + std::string(name) + ".json";
    // The catalogue belongs to the runtime, so there is no owner to hold here.
    if (catalogue.Exists(file)) return SceneFile{nullptr, &catalogue, file};
    return std::nullopt;
}

} // namespace

void detail::AssetRuntime::InstallScenes() {
    SceneManager::SetSceneSource([](std::string_view name) -> SceneBuilder {
        std::optional<SceneFile> found = FindScene(name);
        if (!found) return {};
        // Read now: a package may be unloaded before the load takes effect at the end of the
        // frame.
        auto bytes = found->source->Read(found->file);
        if (!bytes) return {};
        std::string text(bytes->begin(), bytes->end());
        // The builder owns the text and, through found.owner, a package's source, so both last
        // until it has run.
        return [found = std::move(*found), text = std::move(text)](Scene) {
            detail::BuildScene(*found.source, found.file, text);
        };
    });
}

void SceneCatalog::Install() {
    auto& runtime = detail::AssetRuntime::Get();
    // The flag is recorded for worlds initialised later; a world already running needs its scene
    // source set now.
    runtime.scenesInstalled = true;
    if (Engine::IsInitialized()) runtime.InstallScenes();
}

bool SceneCatalog::CanLoad(std::string_view name) {
    return FindScene(name).has_value();
}

} // namespace engine
