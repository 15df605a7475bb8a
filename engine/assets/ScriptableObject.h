#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// The base of data assets with registered fields: a JSON file {"type": "<registered type>",
// "<field>": value, ...} loads as an instance of that type with those fields set through the
// type registry, under the same rules as template components.
class ScriptableObject : public Object {
    ENGINE_TYPE(ScriptableObject, Object)

public:
    ScriptableObject() = default;
};

} // namespace engine
