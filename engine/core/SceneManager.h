#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Creates a scene's objects; they are created into the scene being loaded and get Awake and
// OnEnable, in hierarchy order, once the builder returns.
using SceneBuilder = std::function<void(Scene)>;
// Finds builders for names that were not registered (scenes stored as files); returns an empty
// builder for names it does not know.
using SceneSource = std::function<SceneBuilder(std::string_view name)>;

class SceneManager {
public:
    static void RegisterScene(std::string name, SceneBuilder builder);
    static void SetSceneSource(SceneSource source);

    // Takes effect at the end of the frame: every object of the active scene is destroyed
    // except those moved to the persistent scene, the new scene is built and made active, then
    // sceneLoaded is raised. An unknown name logs an error and changes nothing.
    static void LoadScene(std::string_view name);
    // Whether LoadScene(name) would find a builder now (registered, or from the scene source).
    static bool CanLoadScene(std::string_view name);
    static Scene GetActiveScene();
    static int sceneCount();

    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

} // namespace engine
