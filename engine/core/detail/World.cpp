/*
 * Owns the game objects and scenes and drives their lifecycle, with one global world behind the
 * static Engine functions. Tick advances the clocks, then runs starts, updates, timed calls,
 * routines, late updates, rendering and the end of the frame in a fixed order. Callbacks may
 * create, disable or destroy objects at any point, so passes work on handles, fixed counts or
 * snapshots, and list entries are blanked or flagged before they are erased. Destroyed objects
 * lose their handle at once but stay allocated in the graveyard until EndOfFrame clears it. Scene
 * loads are carried out there too, after the queued destructions.
 */
#include "engine/core/detail/World.h"

#include "engine/core/ApplicationEvents.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceLog.h"
#include "engine/device/PlayerPrefs.h"

#include <algorithm>
#include <stdexcept>

namespace engine::detail {
namespace {

std::unique_ptr<World> g_world;

// For a root with children A and B, where A has a child C, the order is B, C, A, root. An object
// comes after its whole subtree.
void CollectTeardownOrder(GameObject* go, std::vector<GameObject*>& order) {
    // Children first, last sibling first.
    const Transform* t = go->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        CollectTeardownOrder(t->GetChild(i)->gameObject(), order);
    order.push_back(go);
}

MonoBehaviour* AsMono(Component* c) {
    return dynamic_cast<MonoBehaviour*>(c);
}

} // namespace

// Creates the persistent scene and an empty active one, so there is a scene to link new roots into
// from the start. Nothing in here may call World::Get, because g_world is not assigned until
// construction has finished.
World::World(std::shared_ptr<IClock> c) : clock(std::move(c)) {
    startReal = lastFrameReal = clock->Now();
    auto persistent = std::make_unique<SceneData>();
    persistent->handle = nextSceneHandle++;
    persistent->name = "DontDestroyOnLoad";
    persistentScene = persistent.get();
    scenes.push_back(std::move(persistent));
    activeScene = NewScene("Untitled");
}

World::~World() = default;

// Starts the engine on first use with a default setup, whereas TryGet returns null when no world
// exists.
World& World::Get() {
    if (!g_world) Engine::Initialize();
    return *g_world;
}

World* World::TryGet() {
    return g_world.get();
}

// ---- objects ---------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, std::unique_ptr<Transform> transform,
                                    SceneData* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // Remembers the slot in gameObjects so that destruction can remove the object without a
    // search.
    go->ownerIndex_ = gameObjects.size();
    gameObjects.push_back(std::move(owned));
    go->transform_ = static_cast<Transform*>(go->Attach(std::move(transform)));
    if (scene) LinkRoot(go, scene);
    go->activeInHierarchy_ = go->activeSelf_ && ParentActive(go);
    return go;
}

// For a root the scene takes the parent's place: no scene, or one still being built, counts as
// inactive. That holds back all messages until a scene is complete.
bool World::ParentActive(const GameObject* go) const {
    if (const Transform* parent = go->transform_->parent_)
        return parent->gameObject()->activeInHierarchy_;
    return go->scene_ && !go->scene_->building;
}

// Just the root of a tree stores its scene, so the lookup climbs there first. The result is null
// for a detached tree.
SceneData* World::SceneOf(const GameObject* go) const {
    const Transform* t = go->transform_;
    while (t->parent_)
        t = t->parent_;
    return t->gameObject()->scene_;
}

// An index that is negative or past the end appends. An index equal to the number of roots is
// accepted and appends as well.
void World::LinkRoot(GameObject* go, SceneData* scene, int index) {
    go->scene_ = scene;
    if (index < 0 || index > static_cast<int>(scene->roots.size()))
        scene->roots.push_back(go);
    else
        scene->roots.insert(scene->roots.begin() + index, go);
}

void World::UnlinkRoot(GameObject* go) {
    if (SceneData* scene = go->scene_) std::erase(scene->roots, go);
    go->scene_ = nullptr;
}

// Adding a Transform type replaces the existing transform, while other types are attached and, on
// an active object, awoken before this returns. A type that is not a component throws, whereas an
// object under destruction logs an error and gives null.
Component* World::AddComponent(GameObject* go, const TypeInfo& type) {
    if (!go || !go->IsAlive())
        throw MissingReferenceException("AddComponent on a destroyed object");
    if (go->destroying_) {
        Debug::LogError("Cannot add " + type.name() + " to '" + go->name() +
                        "' while it is being destroyed; add it to another object instead");
        return nullptr;
    }
    if (!type.Is(TypeOf<Component>()))
        throw std::invalid_argument("AddComponent: " + type.name() + " is not a component type");
    if (type.Is(TypeOf<Transform>())) {
        Transform* old = go->transform_;
        // Compares the exact type, so asking for a base or derived transform type still leads to a
        // replacement.
        if (&old->GetType() == &type) return old;
        std::unique_ptr<Object> created = type.Create();
        auto replacement = std::unique_ptr<Transform>(static_cast<Transform*>(created.release()));
        // The replacement takes over placement, parent, children and the old sibling position.
        // Both directions of the links must be rewritten, or the children and the parent would
        // keep pointing to the old transform.
        replacement->CopyPlacementFrom(*old);
        replacement->parent_ = old->parent_;
        replacement->children_ = std::move(old->children_);
        old->children_.clear();
        for (Transform* child : replacement->children_)
            child->parent_ = replacement.get();
        if (Transform* parent = old->parent_)
            std::replace(parent->children_.begin(), parent->children_.end(), old,
                         replacement.get());
        replacement->gameObject_ = go;
        Transform* added = replacement.get();
        (void)go->components_.front().release(); // ownership moves to the graveyard below
        go->components_.front() = std::move(replacement);
        go->transform_ = added;
        // Handles to the old transform stop resolving now, but its memory is kept until the
        // graveyard is cleared, as calling code may still hold the pointer.
        old->ReleaseHandle();
        graveyard.push_back(std::unique_ptr<Object>(old));
        return added;
    }
    std::unique_ptr<Object> created = type.Create();
    Component* component =
        go->Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    if (go->activeInHierarchy_)
        if (MonoBehaviour* mb = AsMono(component)) AwakeAndEnable(mb);
    return component;
}

void World::SetActive(GameObject* go, bool active) {
    if (go->activeSelf_ == active) return;
    if (go->destroying_) {
        Debug::LogError("Cannot change the active state of '" + go->name() +
                        "' while it is being destroyed");
        return;
    }
    go->activeSelf_ = active;
    RefreshActive(go);
}

// Only a MonoBehaviour gets messages from this. If the object is inactive or the behaviour has not
// been awoken, the flag is stored and AwakeAndEnable reads it later. Comparing with enabledCalled_
// keeps OnEnable and OnDisable in strict alternation.
void World::SetEnabled(Behaviour* behaviour, bool enabled) {
    if (behaviour->enabled_ == enabled) return;
    behaviour->enabled_ = enabled;
    MonoBehaviour* mb = dynamic_cast<MonoBehaviour*>(behaviour);
    GameObject* go = behaviour->gameObject();
    if (!mb || !go || !mb->awoken_ || !go->activeInHierarchy_ || go->destroying_) return;
    if (enabled && !mb->enabledCalled_)
        Enable(mb);
    else if (!enabled && mb->enabledCalled_)
        Disable(mb);
}

// Brings activeInHierarchy_ in line with the object's own flag and its parent, for the object and
// its subtree. When the result is the same as before, nothing below needs a change.
void World::RefreshActive(GameObject* go) {
    const bool now = go->activeSelf_ && ParentActive(go);
    if (now == go->activeInHierarchy_) return;

    // Flags first, for the whole subtree, so that messages see a consistent tree; the messages
    // then run over a snapshot, each call checking that its target is still alive and active.
    std::vector<Handle<GameObject>> changed;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A child that is switched off itself stays inactive whatever its parent does, so its
        // subtree is left out.
        if (o != go && !o->activeSelf_) continue;
        o->activeInHierarchy_ = now;
        changed.emplace_back(o);
        const auto& children = o->transform_->children_;
        // The stack returns the last entry first, so children A, B, C are pushed as C, B, A and
        // visited in sibling order.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }

    for (const Handle<GameObject>& h : changed) {
        GameObject* o = h.Get();
        // An earlier message may have destroyed this object or switched it back, and in that case
        // the newer change has sent its own messages.
        if (!o || o->activeInHierarchy_ != now) continue;
        std::vector<Handle<MonoBehaviour>> monos;
        for (const auto& c : o->components_)
            if (MonoBehaviour* mb = AsMono(c.get())) monos.emplace_back(mb);
        for (const Handle<MonoBehaviour>& m : monos) {
            MonoBehaviour* mb = m.Get();
            if (!mb || o->activeInHierarchy_ != now) continue;
            if (now) {
                AwakeAndEnable(mb);
            } else {
                if (mb->enabledCalled_) Disable(mb);
                // The handle is resolved again because OnDisable may have destroyed the component.
                // Routines end with deactivation and do not resume when the object becomes active
                // again; pending timed calls are not cancelled here.
                if (MonoBehaviour* alive = m.Get()) StopRoutines(alive);
            }
        }
    }
}

// Takes effect at the end of the frame, not at once. A positive delay is measured in scaled game
// time. Handles are stored, so an object destroyed by other means before then is skipped.
void World::DestroyLater(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0.0f)
        delayedDestroys.push_back({Handle<Object>(object), time + delay, sequence++});
    else
        destroyQueue.emplace_back(object);
}

// Tears down the whole subtree in three steps: messages, unlinking from the parent or scene, then
// release. The hierarchy is still intact while OnDisable and OnDestroy run, so those messages can
// look up parents and siblings.
void World::DestroyGameObjectNow(GameObject* go) {
    if (!go->IsAlive() || go->destroying_) return;
    std::vector<GameObject*> order;
    CollectTeardownOrder(go, order);
    // All objects are flagged before the first message. From then on AddComponent, SetActive and
    // DestroyComponentNow refuse to touch them, so component lists do not change under the loops
    // below.
    for (GameObject* o : order)
        o->destroying_ = true;

    for (GameObject* o : order) {
        o->activeInHierarchy_ = false;
        std::vector<MonoBehaviour*> monos;
        for (auto it = o->components_.rbegin(); it != o->components_.rend(); ++it)
            if (MonoBehaviour* mb = AsMono(it->get()); mb && mb->IsAlive()) monos.push_back(mb);
        for (MonoBehaviour* mb : monos)
            if (mb->enabledCalled_) Disable(mb);
        for (MonoBehaviour* mb : monos) {
            StopRoutines(mb);
            CancelInvokes(mb, nullptr);
        }
        // OnDestroy goes just to behaviours that were awoken, so one whose object was never active
        // gets none.
        for (MonoBehaviour* mb : monos)
            if (mb->awoken_) Guarded([mb] { mb->OnDestroy(); });
    }

    Transform* parent = go->transform_->parent_;
    if (parent) {
        std::erase(parent->children_, go->transform_);
        go->transform_->parent_ = nullptr;
        // A parent that is itself being destroyed is not told about losing the child.
        if (!parent->gameObject()->destroying_) NotifyChildrenChanged(parent);
    } else {
        UnlinkRoot(go);
    }

    for (GameObject* o : order) {
        for (auto& c : o->components_) {
            if (MonoBehaviour* mb = AsMono(c.get())) StopRoutines(mb); // started in OnDestroy
            c->ReleaseHandle();
        }
        o->ReleaseHandle();
        // Removes by moving the last entry into the gap. With five objects and index 1, entry 4
        // moves to slot 1, its ownerIndex_ becomes 1 and the vector shrinks to four. The order of
        // gameObjects therefore carries no meaning.
        const std::size_t index = o->ownerIndex_;
        std::unique_ptr<GameObject> owned = std::move(gameObjects[index]);
        if (index + 1 != gameObjects.size()) {
            gameObjects[index] = std::move(gameObjects.back());
            gameObjects[index]->ownerIndex_ = index;
        }
        gameObjects.pop_back();
        graveyard.push_back(std::move(owned));
    }
}

void World::DestroyComponentNow(Component* component) {
    if (!component->IsAlive()) return;
    GameObject* go = component->gameObject();
    if (component == go->transform_) {
        Debug::LogError("Cannot destroy the Transform of '" + go->name() +
                        "'; destroy the object instead");
        return;
    }
    if (go->destroying_) return; // goes with its object
    if (MonoBehaviour* mb = AsMono(component)) {
        if (mb->enabledCalled_) Disable(mb);
        StopRoutines(mb);
        CancelInvokes(mb, nullptr);
        if (mb->awoken_) Guarded([mb] { mb->OnDestroy(); });
        // OnDestroy may have started new routines, which must end before the component goes.
        StopRoutines(mb);
    }
    // The messages above may have destroyed this component already, and a second removal must not
    // run.
    if (!component->IsAlive()) return;
    component->ReleaseHandle();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            graveyard.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go) return;
    if (go->transform_->parent_) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; '" + go->name() +
                          "' has a parent");
        return;
    }
    if (go->scene_ == persistentScene) return;
    const bool building = go->scene_ && go->scene_->building;
    UnlinkRoot(go);
    LinkRoot(go, persistentScene);
    // Objects in a scene under construction are inactive. Once moved they are no longer among the
    // roots that PerformSceneLoad activates, so they are activated here.
    if (building) RefreshActive(go);
}

// Covers the moved transform and all its descendants. The transform hooks run during the walk,
// while script messages follow afterwards through handles, because a script may change the tree or
// destroy a later target.
void World::NotifyParentChanged(Transform* moved) {
    std::vector<Handle<MonoBehaviour>> targets;
    std::vector<Transform*> stack{moved};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->OnParentChanged();
        for (const auto& c : t->gameObject()->components_)
            if (MonoBehaviour* mb = AsMono(c.get()); mb && mb->awoken_) targets.emplace_back(mb);
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    for (const auto& h : targets)
        if (MonoBehaviour* mb = h.Get()) Guarded([mb] { mb->OnTransformParentChanged(); });
}

void World::NotifyChildrenChanged(Transform* parent) {
    parent->OnChildrenChanged();
    std::vector<Handle<MonoBehaviour>> targets;
    for (const auto& c : parent->gameObject()->components_)
        if (MonoBehaviour* mb = AsMono(c.get()); mb && mb->awoken_) targets.emplace_back(mb);
    for (const auto& h : targets)
        if (MonoBehaviour* mb = h.Get()) Guarded([mb] { mb->OnTransformChildrenChanged(); });
}

// ---- lifecycle -------------------------------------------------------------------------------

void World::AwakeAndEnable(MonoBehaviour* mb) {
    Handle<MonoBehaviour> h(mb);
    if (!mb->awoken_) {
        mb->awoken_ = true;
        Guarded([mb] { mb->Awake(); });
        if (!h) return;
    }
    GameObject* go = mb->gameObject();
    if (go->activeInHierarchy_ && mb->enabled_ && !mb->enabledCalled_) Enable(mb);
}

static void AddTo(DispatchList& list, MonoBehaviour* mb, int& index) {
    index = static_cast<int>(list.items.size());
    list.items.push_back(mb);
}

// Blanks the slot and does not shift the others, since Dispatch may be walking this list and other
// components store their own index into it. An index of -1 means not listed.
static void RemoveFrom(DispatchList& list, int& index) {
    if (index < 0) return;
    list.items[static_cast<std::size_t>(index)] = nullptr;
    ++list.holes;
    index = -1;
}

// Joins the update lists that the type asks for, calls OnEnable and queues Start if it has not run
// yet. Being listed is not enough for an update: Dispatch also waits for started_.
void World::Enable(MonoBehaviour* mb) {
    mb->enabledCalled_ = true;
    const std::uint32_t flags = mb->GetType().dispatchFlags();
    if ((flags & kDispatchUpdate) && mb->updateIndex_ < 0) AddTo(updates, mb, mb->updateIndex_);
    if ((flags & kDispatchLateUpdate) && mb->lateUpdateIndex_ < 0)
        AddTo(lateUpdates, mb, mb->lateUpdateIndex_);
    Handle<MonoBehaviour> h(mb);
    Guarded([mb] { mb->OnEnable(); });
    // OnEnable may have destroyed or disabled the component. startQueued_ prevents a second entry
    // when it is switched off and on before the flush.
    if (h && mb->enabledCalled_ && !mb->started_ && !mb->startQueued_) {
        mb->startQueued_ = true;
        startQueue.push_back(h);
    }
}

// The flag and the lists are updated before OnDisable runs, so a nested disable finds
// enabledCalled_ false and does not send the message again.
void World::Disable(MonoBehaviour* mb) {
    mb->enabledCalled_ = false;
    RemoveFrom(updates, mb->updateIndex_);
    RemoveFrom(lateUpdates, mb->lateUpdateIndex_);
    Guarded([mb] { mb->OnDisable(); });
}

void World::FlushStarts() {
    // Components enabled during a Start join this same flush.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        MonoBehaviour* mb = startQueue[i].Get();
        if (!mb) continue;
        mb->startQueued_ = false;
        // A component disabled before its Start drops out of the queue with startQueued_ cleared,
        // and that allows Enable to queue it afresh.
        if (mb->started_ || !mb->enabledCalled_) continue; // re-queued when enabled again
        mb->started_ = true;
        Guarded([mb] { mb->Start(); });
    }
    startQueue.clear();
}

void World::Dispatch(DispatchList& list, bool late) {
    // Components added during the pass wait for the next frame.
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* mb = list.items[i];
        if (!mb || !mb->started_) continue;
        // One failing update is logged and the rest of the list still runs.
        try {
            if (late)
                mb->LateUpdate();
            else
                mb->Update();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

// Closes the blanked slots in place and keeps the order: A, null, B becomes A, B, and the index
// stored in B changes from 2 to 1. Must not run during a Dispatch over the same list.
void World::Compact(DispatchList& list, bool late) {
    if (list.holes == 0) return;
    std::size_t out = 0;
    for (MonoBehaviour* mb : list.items) {
        if (!mb) continue;
        (late ? mb->lateUpdateIndex_ : mb->updateIndex_) = static_cast<int>(out);
        list.items[out++] = mb;
    }
    list.items.resize(out);
    list.holes = 0;
}

// Reaches awoken behaviours on active objects whose type has the given dispatch flag. Targets are
// collected first, so a callback may destroy others; those are skipped.
void World::ForEachMonoBehaviour(std::uint32_t flag, const std::function<void(MonoBehaviour*)>& f) {
    std::vector<Handle<MonoBehaviour>> targets;
    for (GameObject* root : LoadedRoots())
        for (MonoBehaviour* mb : root->GetComponentsInChildren<MonoBehaviour>(false))
            if (mb->awoken_ && (mb->GetType().dispatchFlags() & flag)) targets.emplace_back(mb);
    for (const auto& h : targets)
        if (MonoBehaviour* mb = h.Get()) Guarded([&] { f(mb); });
}

// ---- frame -----------------------------------------------------------------------------------

void World::RunPhase(PlayerLoopPhase phase) {
    auto& systems = loopSystems[static_cast<std::size_t>(phase)];
    const std::size_t count = systems.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (systems[i].removed) continue;
        // The function is copied because a system may add another to this phase while it runs,
        // which can move the vector's storage. Systems added that way wait for the next run, and
        // removed ones are erased after the loop.
        auto run = systems[i].run;
        Guarded(run);
    }
    std::erase_if(systems, [](const LoopSystem& s) { return s.removed; });
}

void World::Tick() {
    const double now = clock->Now();
    // A clock that steps backwards gives a delta of zero.
    const double real = std::max(0.0, now - lastFrameReal);
    lastFrameReal = now;
    // The cap limits the jump after a stall. With a maximum of 0.1 and a timeScale of 2, a stall
    // of 0.5 seconds gives an unscaled delta of 0.1 and a delta of 0.2. unscaledTime adds up
    // capped steps and so can fall behind the real clock.
    unscaledDeltaTime = std::min(real, static_cast<double>(maximumDeltaTime));
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;

    // Starts are flushed before updates so that components enabled earlier get their first Update
    // in this frame. Timed calls and routines run between Update and LateUpdate, which lets
    // LateUpdate see their effects.
    RunPhase(PlayerLoopPhase::EarlyUpdate);
    FlushStarts();
    Dispatch(updates, false);
    RunPhase(PlayerLoopPhase::AfterUpdate);
    StepInvokes();
    StepRoutines();
    Dispatch(lateUpdates, true);
    RunPhase(PlayerLoopPhase::AfterLateUpdate);
    RunPhase(PlayerLoopPhase::Render);
    StepEndOfFrameRoutines();
    RunPhase(PlayerLoopPhase::EndOfFrame);
    EndOfFrame();
}

void World::ProcessDestroyQueue() {
    // Destructions requested by OnDestroy join the same pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        Object* object = destroyQueue[i].Get();
        if (object) Guarded([object] { Object::DestroyImmediate(object); });
    }
    destroyQueue.clear();
}

// Delayed destructions that are due join the queue in order of due time. The queue is then
// processed, a pending scene load is carried out, and the queue is processed again for what the
// load requested. Compaction, erasing and freeing come last, when no pass of this frame still uses
// those lists.
void World::EndOfFrame() {
    if (!delayedDestroys.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys, [&](const DelayedDestroy& d) {
            if (d.due > time + kDueTolerance) return false;
            due.push_back(d);
            return true;
        });
        std::stable_sort(due.begin(), due.end(),
                         [](const auto& a, const auto& b) { return a.due < b.due; });
        for (const auto& d : due)
            destroyQueue.push_back(d.target);
    }
    ProcessDestroyQueue();
    if (pendingLoad) PerformSceneLoad();
    ProcessDestroyQueue();
    Compact(updates, false);
    Compact(lateUpdates, true);
    std::erase_if(routines, [](const auto& r) { return r->ended; });
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });
    // The memory of objects destroyed in this frame is freed here, so raw pointers to them must
    // not be kept into the next frame.
    graveyard.clear();
}

// ---- scenes ----------------------------------------------------------------------------------

SceneData* World::NewScene(std::string name) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle++;
    scene->name = std::move(name);
    SceneData* raw = scene.get();
    scenes.push_back(std::move(scene));
    return raw;
}

SceneData* World::FindScene(int handle) const {
    for (const auto& s : scenes)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// The persistent scene is the first entry in scenes, so it is skipped in the loop and appended
// afterwards.
std::vector<GameObject*> World::LoadedRoots() const {
    std::vector<GameObject*> roots;
    for (const auto& s : scenes)
        if (s.get() != persistentScene) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
    roots.insert(roots.end(), persistentScene->roots.begin(), persistentScene->roots.end());
    return roots;
}

// Replaces the active scene: the old one is torn down, the new one is built with activation held
// back, and its roots are activated once the builder returns. Objects in the persistent scene are
// not touched.
void World::PerformSceneLoad() {
    // The request is moved out and cleared first, so a load requested by a callback during this
    // one is kept for a later frame.
    PendingLoad load = std::move(*pendingLoad);
    pendingLoad.reset();

    SceneData* old = activeScene;
    // The last root is read afresh in each round, since teardown messages may themselves add or
    // remove roots.
    while (!old->roots.empty())
        Object::DestroyImmediate(old->roots.back());
    std::erase_if(scenes, [old](const auto& s) { return s.get() == old; });

    SceneData* scene = NewScene(load.name);
    activeScene = scene;
    scene->building = true;
    // If the builder throws, the load still completes with whatever roots it had created by then.
    Guarded([&] { load.builder(Scene(scene->handle)); });
    scene->building = false;
    const std::vector<GameObject*> roots = scene->roots;
    std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
    // Activation runs user code, so the roots are taken from a snapshot. A root that was destroyed
    // or moved to another scene in the meantime is left out.
    for (const auto& h : handles)
        if (GameObject* go = h.Get(); go && SceneOf(go) == scene) RefreshActive(go);
    SceneManager::sceneLoaded().Raise(Scene(scene->handle), LoadSceneMode::Single);
}

// Destroys the roots of every scene with their usual messages and then empties the remaining
// lists. Routines end before the graveyard is cleared, because EndRoutine still writes to the
// owner.
void World::Shutdown() {
    shuttingDown = true;
    pendingLoad.reset();
    for (auto& s : scenes)
        while (!s->roots.empty())
            Object::DestroyImmediate(s->roots.back());
    for (auto& r : routines)
        if (!r->ended) EndRoutine(r.get());
    routines.clear();
    invokes.clear();
    destroyQueue.clear();
    delayedDestroys.clear();
    startQueue.clear();
    graveyard.clear();
    gameObjects.clear();
}

} // namespace engine::detail

namespace engine {
namespace {

void ForwardDeviceLog(DeviceLogLevel level, std::string_view message) {
    switch (level) {
    case DeviceLogLevel::Info:
        Debug::Log(message);
        break;
    case DeviceLogLevel::Warning:
        Debug::LogWarning(message);
        break;
    case DeviceLogLevel::Error:
        Debug::LogError(message);
        break;
    }
}

} // namespace

std::vector<GameObject*> detail::LoadedRoots() {
    return World::Get().LoadedRoots();
}

// Restarts cleanly if a world already exists, so calling it again replaces the world and its
// clock. A null clock selects SteadyClock. The events are emptied of handlers from an earlier run,
// except initialized(), whose handlers are kept and called for each new world.
void Engine::Initialize(std::shared_ptr<IClock> clock) {
    if (detail::g_world) Shutdown();
    if (!clock) clock = std::make_shared<SteadyClock>();
    SceneManager::sceneLoaded().Clear();
    ApplicationEvents::pauseChanged().Clear();
    ApplicationEvents::quitting().Clear();
    detail::g_world = std::make_unique<detail::World>(std::move(clock));
    TypeRegistry::Register<GameObject>();
    TypeRegistry::Register<Transform>();
    TypeRegistry::Register<MonoBehaviour>();
    SetDeviceLogSink(&ForwardDeviceLog);
    Application::SetQuitHandler([] { Engine::Quit(); });
    initialized().Raise();
}

void Engine::Shutdown() {
    if (!detail::g_world) return;
    // Runs while g_world is still set, because teardown messages may call World::Get, which would
    // otherwise start a new engine.
    detail::g_world->Shutdown();
    detail::g_world.reset();
    Application::SetQuitHandler(nullptr);
    SceneManager::sceneLoaded().Clear();
    ApplicationEvents::pauseChanged().Clear();
    ApplicationEvents::quitting().Clear();
}

bool Engine::IsInitialized() {
    return detail::g_world != nullptr;
}

void Engine::Tick() {
    detail::World::Get().Tick();
}

// The id in the returned token is unique within this world and is what RemoveFromPlayerLoop looks
// for, together with the same phase.
EventToken Engine::AddToPlayerLoop(PlayerLoopPhase phase, std::function<void()> system) {
    auto& world = detail::World::Get();
    const std::uint64_t id = world.nextLoopId++;
    world.loopSystems[static_cast<std::size_t>(phase)].push_back({id, std::move(system)});
    return EventToken{id};
}

void Engine::RemoveFromPlayerLoop(PlayerLoopPhase phase, EventToken token) {
    auto& world = detail::World::Get();
    // Marks the entry and leaves the erasing to RunPhase, so a system can remove itself or another
    // while the phase is running.
    for (auto& s : world.loopSystems[static_cast<std::size_t>(phase)])
        if (s.id == token.id) s.removed = true;
}

// Repeating the current state does nothing. The flag is set before the callbacks, so isPaused()
// already gives the new value inside them. Preferences are saved on pausing, after the handlers
// had a chance to change them.
void Engine::SetApplicationPaused(bool paused) {
    auto& world = detail::World::Get();
    if (world.paused == paused) return;
    world.paused = paused;
    world.ForEachMonoBehaviour(detail::kDispatchApplicationPause,
                               [paused](MonoBehaviour* mb) { mb->OnApplicationPause(paused); });
    ApplicationEvents::pauseChanged().Raise(paused);
    if (paused) detail::Guarded([] { PlayerPrefs::Save(); });
}

// Announces the quit once and records it; the world is not shut down here, and a caller can read
// quitRequested() to leave its loop. Saving comes last so that values written by quit handlers are
// included.
void Engine::Quit() {
    auto& world = detail::World::Get();
    if (world.quitRequested) return;
    world.quitRequested = true;
    world.ForEachMonoBehaviour(detail::kDispatchApplicationQuit,
                               [](MonoBehaviour* mb) { mb->OnApplicationQuit(); });
    ApplicationEvents::quitting().Raise();
    detail::Guarded([] { PlayerPrefs::Save(); });
}

bool Engine::quitRequested() {
    return detail::World::Get().quitRequested;
}

// A static local is created on first use, so handlers can be added before any world exists.
Event<>& Engine::initialized() {
    static Event<> event;
    return event;
}

Event<bool>& ApplicationEvents::pauseChanged() {
    static Event<bool> event;
    return event;
}

Event<>& ApplicationEvents::quitting() {
    static Event<> event;
    return event;
}

bool ApplicationEvents::isPaused() {
    return detail::World::Get().paused;
}

} // namespace engine
