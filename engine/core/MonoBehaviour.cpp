/*
 * Passes requests for routines and timed calls on to the one World, which keeps their records,
 * with this component as the owner. Calls given by method name first go through ResolveInvoke,
 * which turns the name into a callable; the overloads that take a callable skip that step.
 * Stopping and querying go to the same World, matched by owner and, where given, by name.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/detail/World.h"

namespace engine {

Coroutine MonoBehaviour::StartCoroutine(IEnumerator routine) {
    return detail::World::Get().StartRoutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
    if (!coroutine.state()) return;
    // The record is cleared when a routine ends, so stopping a finished one does nothing. The
    // owner check leaves routines started by another component running.
    detail::RoutineRecord* record = coroutine.state()->record;
    if (record && record->owner == this) detail::World::Get().StopRoutine(record);
}

void MonoBehaviour::StopAllCoroutines() {
    detail::World::Get().StopRoutines(this);
}

namespace {

std::function<void()> ResolveInvoke(MonoBehaviour* self, std::string_view methodName) {
    const MethodInfo* method = self->GetType().FindMethod(methodName);
    if (!method || !method->parameters.empty()) {
        Debug::LogError("Trying to invoke method " + self->GetType().name() + "." +
                        std::string(methodName) +
                        " which is not a registered method without parameters");
        return nullptr;
    }
    // The call may come due after the component is destroyed, so it holds a handle and looks the
    // component up again instead of keeping a raw pointer.
    Handle<MonoBehaviour> target(self);
    return [target, method] {
        if (MonoBehaviour* mb = target.Get()) method->invoke(*mb, {});
    };
}

} // namespace

void MonoBehaviour::Invoke(std::string_view methodName, float delay) {
    // A failed lookup gives an empty function, which tests false, so nothing is queued after the
    // error.
    if (auto call = ResolveInvoke(this, methodName))
        detail::World::Get().AddInvoke(this, std::string(methodName), std::move(call), delay, 0.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view methodName, float delay, float rate) {
    if (auto call = ResolveInvoke(this, methodName))
        detail::World::Get().AddInvoke(this, std::string(methodName), std::move(call), delay, rate);
}

void MonoBehaviour::Invoke(std::string name, std::function<void()> call, float delay) {
    detail::World::Get().AddInvoke(this, std::move(name), std::move(call), delay, 0.0f);
}

void MonoBehaviour::InvokeRepeating(std::string name, std::function<void()> call, float delay,
                                    float rate) {
    detail::World::Get().AddInvoke(this, std::move(name), std::move(call), delay, rate);
}

void MonoBehaviour::CancelInvoke() {
    detail::World::Get().CancelInvokes(this, nullptr);
}

void MonoBehaviour::CancelInvoke(std::string_view methodName) {
    const std::string name(methodName);
    detail::World::Get().CancelInvokes(this, &name);
}

bool MonoBehaviour::IsInvoking() const {
    return detail::World::Get().IsInvoking(this, nullptr);
}

bool MonoBehaviour::IsInvoking(std::string_view methodName) const {
    const std::string name(methodName);
    return detail::World::Get().IsInvoking(this, &name);
}

} // namespace engine
