#pragma once

// Internal to engine/core: the state of one running engine. Nothing outside the folder
// includes this header.

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<GameObject*> roots;
    bool loaded = true;
    bool building = false; // roots stay inactive in the hierarchy until the builder returns
};

// Per-phase flat list. Removal leaves a hole (nullptr) so that a running dispatch never sees
// its list move; holes are closed at the end of the frame.
struct DispatchList {
    std::vector<MonoBehaviour*> items;
    std::size_t holes = 0;
};

struct RoutineRecord {
    MonoBehaviour* owner = nullptr;
    IEnumerator top;
    std::coroutine_handle<> current;
    RoutineWait wait;
    std::shared_ptr<CoroutineState> state;
    std::uint64_t sequence = 0;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopped = false;
    bool ended = false;
};

struct InvokeEntry {
    MonoBehaviour* owner;
    Handle<MonoBehaviour> liveness;
    std::string name;
    std::function<void()> call;
    double due;
    double rate; // <= 0: once
    std::uint64_t sequence;
    bool cancelled = false;
};

struct DelayedDestroy {
    Handle<Object> target;
    double due;
    std::uint64_t sequence;
};

struct LoopSystem {
    std::uint64_t id;
    std::function<void()> run;
    bool removed = false;
};

// Wait lengths arrive as floats and times add up as doubles; a due time within this much of the
// clock counts as reached, so that 0.1f seconds is over after 0.05 + 0.05.
inline constexpr double kDueTolerance = 1e-6;

template <class F>
void Guarded(F&& call) noexcept {
    try {
        call();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

class World {
public:
    explicit World(std::shared_ptr<IClock> clock);
    ~World();

    static World& Get();
    static World* TryGet();

    // ---- time
    std::shared_ptr<IClock> clock;
    double startReal = 0.0;
    double lastFrameReal = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double Realtime() const { return clock->Now() - startReal; }

    // ---- frame
    void Tick();
    std::array<std::vector<LoopSystem>, kPlayerLoopPhaseCount> loopSystems;
    std::uint64_t nextLoopId = 1;
    void RunPhase(PlayerLoopPhase phase);
    bool quitRequested = false;
    bool paused = false;

    // ---- objects
    GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform,
                                 SceneData* scene);
    Component* AddComponent(GameObject* go, const TypeInfo& type);
    void SetActive(GameObject* go, bool active);
    void SetEnabled(Behaviour* behaviour, bool enabled);
    // Recomputes activeInHierarchy below `go` and runs the activation or deactivation messages.
    void RefreshActive(GameObject* go);
    bool ParentActive(const GameObject* go) const;
    void DestroyLater(Object* object, float delay);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* component);
    void DontDestroyOnLoad(Object* object);
    Object* Instantiate(Object* original, Transform* parent, bool worldPositionStays,
                        const Vector3* position, const Quaternion* rotation);
    void LinkRoot(GameObject* go, SceneData* scene, int index = -1);
    void UnlinkRoot(GameObject* go);
    SceneData* SceneOf(const GameObject* go) const;
    void NotifyParentChanged(Transform* moved);
    void NotifyChildrenChanged(Transform* parent);

    std::vector<std::unique_ptr<GameObject>> gameObjects;
    std::vector<std::unique_ptr<Object>> graveyard; // freed at the end of the frame

    // ---- lifecycle
    void AwakeAndEnable(MonoBehaviour* mb);
    void Enable(MonoBehaviour* mb);
    void Disable(MonoBehaviour* mb);
    void FlushStarts();
    void Dispatch(DispatchList& list, bool late);
    void Compact(DispatchList& list, bool late);
    DispatchList updates;
    DispatchList lateUpdates;
    std::vector<Handle<MonoBehaviour>> startQueue;
    void ForEachMonoBehaviour(std::uint32_t flag, const std::function<void(MonoBehaviour*)>& f);

    // ---- routines and timed calls
    Coroutine StartRoutine(MonoBehaviour* owner, IEnumerator routine);
    void StopRoutine(RoutineRecord* record);
    void StopRoutines(MonoBehaviour* owner);
    void Resume(RoutineRecord* record);
    void EndRoutine(RoutineRecord* record);
    bool Ready(RoutineRecord* record);
    void StepRoutines();
    void StepEndOfFrameRoutines();
    std::vector<std::unique_ptr<RoutineRecord>> routines;
    std::uint64_t sequence = 1;

    void AddInvoke(MonoBehaviour* owner, std::string name, std::function<void()> call, float delay,
                   float rate);
    void CancelInvokes(MonoBehaviour* owner, const std::string* name);
    bool IsInvoking(const MonoBehaviour* owner, const std::string* name) const;
    void StepInvokes();
    std::vector<InvokeEntry> invokes;

    // ---- destruction
    std::vector<Handle<Object>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    void EndOfFrame();
    void ProcessDestroyQueue();

    // ---- scenes
    std::vector<std::unique_ptr<SceneData>> scenes; // loaded scenes; the persistent one first
    SceneData* activeScene = nullptr;
    SceneData* persistentScene = nullptr;
    int nextSceneHandle = 1;
    std::map<std::string, SceneBuilder, std::less<>> sceneBuilders;
    SceneSource sceneSource;
    struct PendingLoad {
        std::string name;
        SceneBuilder builder;
    };
    std::optional<PendingLoad> pendingLoad;
    SceneData* NewScene(std::string name);
    SceneData* FindScene(int handle) const;
    void PerformSceneLoad();
    std::vector<GameObject*> LoadedRoots() const;

    void Shutdown();
    bool shuttingDown = false;
};

} // namespace engine::detail
