/*
 * Wraps a std::variant that holds nothing, a number, text, a math type, a reference or a nested
 * list. Implicit constructors pick the alternative, type() turns the variant's index into a tag,
 * and As gives typed read access. Asset references share ownership of their target, while object
 * references go through a handle.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The order must match the alternatives of Value::Storage, because type() casts the variant index
// straight to this enum. Float is 4 here, for example, and float is alternative 4 there.
enum class ValueType {
    None,
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,
    Color,
    Rect,
    ObjectRef, // a scene object or component, held by handle
    AssetRef,  // a shared resource
    List,
};

const char* ValueTypeName(ValueType type);

struct ObjectRef {
    Handle<Object> handle;
    bool operator==(const ObjectRef&) const = default;
};

struct AssetRef {
    std::shared_ptr<Object> asset;
    bool operator==(const AssetRef&) const = default;
};

// The values that cross the type registry: fields, properties and by-name calls.
class Value {
public:
    using List = std::vector<Value>;
    using Storage =
        std::variant<std::monostate, bool, int, long long, float, double, std::string, Vector2,
                     Vector3, Vector4, Quaternion, Color, Rect, ObjectRef, AssetRef, List>;

    Value() = default;
    Value(bool v) : storage_(v) {}
    Value(int v) : storage_(v) {}
    Value(long long v) : storage_(v) {}
    Value(float v) : storage_(v) {}
    Value(double v) : storage_(v) {}
    Value(std::string v) : storage_(std::move(v)) {}
    Value(std::string_view v) : storage_(std::string(v)) {}
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a standard conversion and beats a conversion to std::string. The pointer must not be
    // null.
    Value(const char* v) : storage_(std::string(v)) {}
    Value(Vector2 v) : storage_(v) {}
    Value(Vector3 v) : storage_(v) {}
    Value(Vector4 v) : storage_(v) {}
    Value(Quaternion v) : storage_(v) {}
    Value(Color v) : storage_(v) {}
    Value(Rect v) : storage_(v) {}
    Value(ObjectRef v) : storage_(std::move(v)) {}
    Value(AssetRef v) : storage_(std::move(v)) {}
    Value(List v) : storage_(std::move(v)) {}
    Value(Object* object) : storage_(ObjectRef{Handle<Object>(object)}) {}

    ValueType type() const { return static_cast<ValueType>(storage_.index()); }
    bool isNone() const { return type() == ValueType::None; }

    // Matches the exact type and does not convert: As<float>() on a Value holding an int gives
    // null. The pointer refers into this Value and is invalid once it is reassigned.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& storage() const { return storage_; }

    bool operator==(const Value&) const = default;

private:
    Storage storage_;
};

} // namespace engine
