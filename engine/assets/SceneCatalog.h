#pragma once

#include <string>
#include <string_view>

namespace engine {

// Scenes stored as JSON: SceneManager::LoadScene("Menu"), when no builder is registered for
// "Menu", builds "Scenes/Menu.json" of an open AssetBundle (the latest opened first) or of the
// assets folder. A scene file is {"roots": [object, ...]}, each object written like a template
// root (components, children, nested templates, references by path from that root).
class SceneCatalog {
public:
    // Makes SceneManager use the JSON scenes, in this engine world and in every one initialised
    // after it.
    static void Install();
    // Whether a JSON scene of that name exists now (registered builders are not seen here).
    static bool CanLoad(std::string_view name);
};

} // namespace engine
