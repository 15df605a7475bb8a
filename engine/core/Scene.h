#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
struct SceneData;
} // namespace detail

enum class LoadSceneMode { Single, Additive };

// A light value naming a scene; it stays valid (and reports isLoaded() false) after the scene
// is unloaded.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    const std::string& name() const;
    bool isLoaded() const;
    int handle() const { return handle_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const;

    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class detail::World;
    explicit Scene(int handle) : handle_(handle) {}
    detail::SceneData* data() const;
    int handle_ = 0;
};

} // namespace engine
