/*
 * Maps a ValueType tag to a fixed English name by a switch that returns string literals, so a
 * caller may keep the pointer and must not free it.
 */
#include "engine/core/Value.h"

namespace engine {

const char* ValueTypeName(ValueType type) {
    switch (type) {
    case ValueType::None:
        return "none";
    case ValueType::Bool:
        return "bool";
    case ValueType::Int:
        return "int";
    case ValueType::Long:
        return "long";
    case ValueType::Float:
        return "float";
    case ValueType::Double:
        return "double";
    case ValueType::String:
        return "string";
    case ValueType::Vector2:
        return "Vector2";
    case ValueType::Vector3:
        return "Vector3";
    case ValueType::Vector4:
        return "Vector4";
    case ValueType::Quaternion:
        return "Quaternion";
    case ValueType::Color:
        return "Color";
    case ValueType::Rect:
        return "Rect";
    case ValueType::ObjectRef:
        return "object reference";
    case ValueType::AssetRef:
        return "asset reference";
    case ValueType::List:
        return "list";
    }
    // Reached when the number in the tag matches no enumerator. The switch has no default case, so
    // a compiler can warn when a new enumerator is left without a name.
    return "unknown";
}

} // namespace engine
