#pragma once

#include "engine/core/Object.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown when code reaches through a handle whose object is gone.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak, generational reference to an Object: slot index plus the slot's generation when the
// handle was made. Anything kept across frames is held this way; raw pointers are only for
// immediate use.
template <class T>
class Handle {
    static_assert(std::is_base_of_v<Object, T>, "Handle<T> needs T derived from engine::Object");

public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (object && object->IsAlive()) {
            index_ = object->handleIndex();
            generation_ = object->handleGeneration();
        }
    }
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Handle(const Handle<U>& other)
        : index_(other.index()), generation_(other.generation()) {}

    // The object, or nullptr once it is destroyed.
    T* Get() const { return static_cast<T*>(detail::ResolveSlot(index_, generation_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) {
            throw MissingReferenceException(
                generation_ == 0 ? "the handle is empty"
                                 : "the object has been destroyed but is still being accessed");
        }
        return *object;
    }

    // Handles compare by identity; use `!handle` or `== nullptr` to ask whether the object is
    // gone, as a destroyed handle still differs from an empty one.
    bool operator==(const Handle&) const = default;
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    auto operator<=>(const Handle&) const = default;

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()));
    }

    std::uint32_t index() const { return index_; }
    std::uint32_t generation() const { return generation_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0; // 0: empty; live slots never have generation 0
};

} // namespace engine
