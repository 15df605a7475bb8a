/*
 * Covers scene loading and the application-wide pause and quit messages. Keeper records its
 * messages in a shared list, which the tests clear once their setup is done so that only the step
 * under test is compared. A scene is described by a builder function: LoadScene merely requests
 * it, and the swap happens in the next Frame(). Pause and quit, in contrast, are delivered inside
 * the Engine calls.
 */
#include "engine/core/ApplicationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::vector<std::string> g_calls;

class Keeper : public MonoBehaviour {
    ENGINE_TYPE(Keeper, MonoBehaviour)

protected:
    void Awake() override { g_calls.push_back(name() + ".Awake"); }
    void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        g_calls.push_back(name() + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationQuit() override { g_calls.push_back(name() + ".Quit"); }
};

using ::testing::ElementsAre;

class SceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(SceneTest, LoadReplacesSceneButKeepsPersistentObjects) {
    GameObject* client = GameObject::Create("Client");
    client->AddComponent<Keeper>();
    // Moves Client out of the active scene into one named "DontDestroyOnLoad", so the load below
    // leaves it alone.
    Object::DontDestroyOnLoad(client);
    GameObject::Create("Old")->AddComponent<Keeper>();
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(client->transform());
    // Refused with a warning because Child is not a root. It survives the load anyway, carried by
    // its parent.
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log().contains(LogType::Warning, "root objects"));

    SceneManager::RegisterScene("Game", [](Scene scene) {
        EXPECT_EQ(scene.name(), "Game");
        GameObject* a = GameObject::Create("A");
        a->AddComponent<Keeper>();
        // B hangs under A, which is why the loaded scene counts one root and not two.
        GameObject::Create("B")->transform()->SetParent(a->transform());
        // Awake waits until the builder has returned.
        EXPECT_TRUE(g_calls.empty() || g_calls.back() != "A.Awake");
    });
    std::vector<std::string> loaded;
    SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode mode) {
        loaded.push_back(s.name());
        EXPECT_EQ(mode, LoadSceneMode::Single);
    });

    const Scene before = SceneManager::GetActiveScene();
    // Drops the Awake entries of Client and Old, so the list below holds only what the load
    // caused.
    g_calls.clear();
    SceneManager::LoadScene("Game");
    EXPECT_EQ(SceneManager::GetActiveScene(), before); // at the end of the frame
    Frame();
    // The old scene is torn down before the new objects awake, and Client gets neither message.
    EXPECT_THAT(g_calls, ElementsAre("Old.OnDestroy", "A.Awake"));
    EXPECT_THAT(loaded, ElementsAre("Game"));
    EXPECT_FALSE(before.isLoaded());
    const Scene active = SceneManager::GetActiveScene();
    EXPECT_EQ(active.name(), "Game");
    ASSERT_EQ(active.rootCount(), 1);
    EXPECT_EQ(active.GetRootGameObjects()[0]->name(), "A");
    EXPECT_TRUE(client->IsAlive());
    EXPECT_EQ(client->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(GameObject::Find("Client/Child"), child);
    // Client's Keeper and A's; Old's is gone, and Child and B never had one.
    EXPECT_EQ(Object::FindObjectsOfType<Keeper>().size(), 2u);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
    GameObject* stays = GameObject::Create("stays");
    const Scene before = SceneManager::GetActiveScene();
    SceneManager::LoadScene("Missing");
    Frame();
    EXPECT_TRUE(log().contains(LogType::Error, "Scene 'Missing'"));
    // A failed lookup must come before any teardown: the current scene stays active and its
    // objects stay alive.
    EXPECT_EQ(SceneManager::GetActiveScene(), before);
    EXPECT_TRUE(stays->IsAlive());
}

TEST_F(SceneTest, SceneSourceSuppliesUnregisteredScenes) {
    SceneManager::SetSceneSource([](std::string_view name) -> SceneBuilder {
        // An empty builder means that the source does not know the scene either.
        if (name != "FromFile") return {};
        return [](Scene) { GameObject::Create("filed"); };
    });
    SceneManager::LoadScene("FromFile");
    Frame();
    EXPECT_NE(GameObject::Find("filed"), nullptr);
}

TEST_F(SceneTest, PauseResumeAndQuitReachComponentsThenApplicationEvents) {
    GameObject::Create("k")->AddComponent<Keeper>();
    ApplicationEvents::pauseChanged().Subscribe(
        [](bool paused) { g_calls.push_back(paused ? "app.Pause" : "app.Resume"); });
    ApplicationEvents::quitting().Subscribe([] { g_calls.push_back("app.Quit"); });
    // Removes "k.Awake", recorded when the component was added.
    g_calls.clear();
    Engine::SetApplicationPaused(true);
    Engine::SetApplicationPaused(true); // no change, no message
    Engine::SetApplicationPaused(false);
    // Needs no frame: the components and then the subscribers have been told by the time it
    // returns.
    Engine::Quit();
    EXPECT_TRUE(Engine::quitRequested());
    EXPECT_THAT(g_calls, ElementsAre("k.Pause", "app.Pause", "k.Resume", "app.Resume", "k.Quit",
                                     "app.Quit"));
}

} // namespace
} // namespace engine
