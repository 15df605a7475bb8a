/*
 * Resolves Scene values and queues scene loads. A Scene holds just a number, so its queries look
 * the data up in the World again and fall back to an empty result when it is gone. LoadScene finds
 * a builder at once but only stores it as the pending load; the objects of the current scene are
 * not touched here.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/detail/World.h"

namespace engine {

bool Scene::IsValid() const {
    return data() != nullptr;
}

detail::SceneData* Scene::data() const {
    // Handle 0 belongs to a default-constructed Scene.
    if (handle_ == 0) return nullptr;
    return detail::World::Get().FindScene(handle_);
}

const std::string& Scene::name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const detail::SceneData* d = data();
    return d ? d->name : none;
}

bool Scene::isLoaded() const {
    const detail::SceneData* d = data();
    return d && d->loaded;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const detail::SceneData* d = data();
    return d ? d->roots : std::vector<GameObject*>{};
}

int Scene::rootCount() const {
    const detail::SceneData* d = data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    detail::World::Get().sceneBuilders[std::move(name)] = std::move(builder);
}

void SceneManager::SetSceneSource(SceneSource source) {
    detail::World::Get().sceneSource = std::move(source);
}

void SceneManager::LoadScene(std::string_view name) {
    auto& world = detail::World::Get();
    SceneBuilder builder;
    // Registered names win; the scene source is asked only when the name is not in the map.
    if (auto it = world.sceneBuilders.find(name); it != world.sceneBuilders.end())
        builder = it->second;
    else if (world.sceneSource)
        builder = world.sceneSource(name);
    if (!builder) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded because it is not registered");
        return;
    }
    // There is one pending load, so asking for A and then B in the same frame leaves B. The name
    // is copied because the view may not outlive the call.
    world.pendingLoad = detail::World::PendingLoad{std::string(name), std::move(builder)};
}

bool SceneManager::CanLoadScene(std::string_view name) {
    auto& world = detail::World::Get();
    if (world.sceneBuilders.find(name) != world.sceneBuilders.end()) return true;
    return world.sceneSource && static_cast<bool>(world.sceneSource(name));
}

Scene SceneManager::GetActiveScene() {
    return Scene(detail::World::Get().activeScene->handle);
}

int SceneManager::sceneCount() {
    return static_cast<int>(detail::World::Get().scenes.size()) - 1; // the persistent one aside
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> event;
    return event;
}

} // namespace engine
