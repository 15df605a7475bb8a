/*
 * Gives each object a slot in a global table and the slot's current generation, the pair by which
 * handles find it. The constructor takes a slot and ReleaseHandle gives it back, so being alive
 * means that the slot still points here under the same generation.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace detail {
std::vector<ObjectSlot> g_objectSlots(1); // slot 0 is never used, so a zero handle is empty
namespace {
std::vector<std::uint32_t> g_freeSlots;
int g_nextInstanceId = 1;
} // namespace
} // namespace detail

Object::Object() {
    using namespace detail;
    if (!g_freeSlots.empty()) {
        slot_ = g_freeSlots.back();
        g_freeSlots.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(g_objectSlots.size());
        g_objectSlots.push_back({});
    }
    g_objectSlots[slot_].object = this;
    // A reused slot carries on from its advanced generation. If slot 5 is released at generation
    // 1, its next object gets 2, and an old handle (5, 1) resolves to null.
    generation_ = g_objectSlots[slot_].generation;
    instanceId_ = g_nextInstanceId++;
}

Object::Object(std::string name) : Object() {
    name_ = std::move(name);
}

Object::~Object() {
    ReleaseHandle();
}

void Object::ReleaseHandle() {
    using namespace detail;
    // Runs from DestroyNow and again from the destructor. Without this check the slot would enter
    // the free list twice and two objects would share it.
    if (!IsAlive()) return;
    ObjectSlot& slot = g_objectSlots[slot_];
    slot.object = nullptr;
    // Wrapping skips 0, so a generation of 0 never matches a slot.
    if (++slot.generation == 0) slot.generation = 1;
    g_freeSlots.push_back(slot_);
}

const TypeInfo& Object::GetType() const {
    return TypeOf<Object>();
}

void Object::DestroyNow() {
    ReleaseHandle();
}

void Object::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    detail::World::Get().DestroyLater(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
    detail::World::Get().DontDestroyOnLoad(object);
}

Object* Object::InstantiateObject(Object* original, Transform* parent, bool worldPositionStays,
                                  const Vector3* position, const Quaternion* rotation) {
    return detail::World::Get().Instantiate(original, parent, worldPositionStays, position,
                                            rotation);
}

} // namespace engine
