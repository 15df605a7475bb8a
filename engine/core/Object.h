#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object;
class TypeInfo;
class Transform;
class GameObject;
template <class T>
const TypeInfo& TypeOf();

namespace detail {

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Every live Object has one slot; a slot's generation moves on when its object is destroyed,
// so handles to the old object read as none even after the slot is reused.
extern std::vector<ObjectSlot> g_objectSlots;

inline Object* ResolveSlot(std::uint32_t index, std::uint32_t generation) {
    if (index >= g_objectSlots.size()) return nullptr;
    const ObjectSlot& slot = g_objectSlots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

class World;

} // namespace detail

// The base of everything the engine can name, hand out by handle and destroy.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    // False once the object is destroyed (at the end of the frame after Destroy, at once after
    // DestroyImmediate).
    bool IsAlive() const { return detail::ResolveSlot(slot_, generation_) == this; }

    using BaseType = void;
    using ThisType = Object;
    virtual const TypeInfo& GetType() const;
    static const char* StaticTypeName() { return "Object"; }

    // Destroys a game object with its children, or removes a component, at the end of the
    // frame (after `delay` seconds of game time when given). Null and dead objects are ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once. The memory stays until the end of the frame, so code further up the
    // stack may still read the object (it reads as not alive).
    static void DestroyImmediate(Object* object);
    // Moves the object's root (it must be a root) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Deep copy of the original's object tree (a game object, or the object of a component,
    // returning the copy's matching component). See Instantiate.cpp for the creation order.
    template <class T>
    static T* Instantiate(T* original, Transform* parent = nullptr,
                          bool worldPositionStays = false);

    // The copy is placed at a world position and rotation.
    template <class T>
    static T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    std::uint32_t handleIndex() const { return slot_; }
    std::uint32_t handleGeneration() const { return generation_; }

protected:
    Object();
    explicit Object(std::string name);

    // Runs the object's own destruction; the engine calls it once.
    virtual void DestroyNow();
    // Gives the slot back; the object reads as dead from here on.
    void ReleaseHandle();

private:
    friend class detail::World;
    static Object* InstantiateObject(Object* original, Transform* parent, bool worldPositionStays,
                                     const Vector3* position, const Quaternion* rotation);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
    std::string name_;
};

template <class T>
T* Object::Instantiate(T* original, Transform* parent, bool worldPositionStays) {
    return static_cast<T*>(
        InstantiateObject(original, parent, worldPositionStays, nullptr, nullptr));
}

template <class T>
T* Object::Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    return static_cast<T*>(InstantiateObject(original, parent, true, &position, &rotation));
}

} // namespace engine
