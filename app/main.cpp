#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <cstdio>

namespace {

// The engine's own start-up scene: one object that reports once it has run a frame.
class BootProbe : public engine::MonoBehaviour {
    ENGINE_TYPE(BootProbe, engine::MonoBehaviour)

public:
    bool ran() const { return ran_; }

protected:
    void Update() override { ran_ = true; }

private:
    bool ran_ = false;
};

} // namespace

int main() {
    using namespace engine;
    Engine::Initialize();
    SceneManager::RegisterScene(
        "Boot", [](Scene) { GameObject::Create("Boot")->AddComponent<BootProbe>(); });
    SceneManager::LoadScene("Boot");
    for (int frame = 0; frame < 3 && !Engine::quitRequested(); ++frame)
        Engine::Tick();

    GameObject* boot = GameObject::Find("Boot");
    const bool running = boot && boot->GetComponent<BootProbe>()->ran();
    if (running) std::puts("engine: running");
    Engine::Quit();
    Engine::Shutdown();
    return running ? 0 : 1;
}
