#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Engine;

namespace detail {
enum DispatchFlag : std::uint32_t {
    kDispatchUpdate = 1u << 0,
    kDispatchLateUpdate = 1u << 1,
    kDispatchApplicationPause = 1u << 2,
    kDispatchApplicationQuit = 1u << 3,
};
} // namespace detail

// The base of game components: lifecycle messages, timed routines and timed calls by name.
// Every message is called inside the engine's exception boundary.
class MonoBehaviour : public Behaviour {
    ENGINE_TYPE(MonoBehaviour, Behaviour)

public:
    // Routines. A routine belongs to this component: it stops when the component is destroyed,
    // when its object is deactivated (not when only the component is disabled) and on
    // StopCoroutine/StopAllCoroutines. Starting one on an inactive object logs an error and
    // returns an empty Coroutine.
    Coroutine StartCoroutine(IEnumerator routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopAllCoroutines();

    // Timed calls in game time. The name resolves to a registered method without parameters;
    // an unknown name logs an error. A rate of zero or less makes a single call.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float rate);
    // The same with a callable, named so that CancelInvoke(name)/IsInvoking(name) reach it.
    void Invoke(std::string name, std::function<void()> call, float delay);
    void InvokeRepeating(std::string name, std::function<void()> call, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view methodName) const;

    // Which messages a class overrides, found at compile time so that classes without an
    // Update cost nothing per frame. A class with a method of its own named Update counts as
    // overriding it.
    template <class T>
    static constexpr std::uint32_t DispatchFlagsOf() {
        return detail::DispatchProbe<T>::Flags();
    }

protected:
    MonoBehaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class detail::World;
    friend class Engine;
    template <class T>
    friend struct detail::DispatchProbe;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    int routineCount_ = 0;
};

namespace detail {
template <class T>
struct DispatchProbe {
    static constexpr std::uint32_t Flags() {
        std::uint32_t flags = 0;
        if (!std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>)
            flags |= kDispatchUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>)
            flags |= kDispatchLateUpdate;
        if (!std::is_same_v<decltype(&T::OnApplicationPause), void (MonoBehaviour::*)(bool)>)
            flags |= kDispatchApplicationPause;
        if (!std::is_same_v<decltype(&T::OnApplicationQuit), void (MonoBehaviour::*)()>)
            flags |= kDispatchApplicationQuit;
        return flags;
    }
};
} // namespace detail
} // namespace engine
