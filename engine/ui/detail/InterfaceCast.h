#pragma once

// Internal to engine/ui: casts from a component to an interface it may implement, without a
// dynamic_cast per call. Layout and mesh rebuilds ask every component of every object for
// their interfaces several times a frame, and cross-casts are slow.

#include "engine/core/Component.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace engine::detail {

// The interface's place in a complete object depends only on the object's dynamic type, so
// the first cast of each type is remembered as an offset (or as "does not implement it").
template <class I>
I* InterfaceOf(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        I* cast = dynamic_cast<I*>(c);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : kNone;
        it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNone) return nullptr;
    return reinterpret_cast<I*>(reinterpret_cast<char*>(c) + it->second);
}

template <class I>
const I* InterfaceOf(const Component* c) {
    return InterfaceOf<I>(const_cast<Component*>(c));
}

} // namespace engine::detail
