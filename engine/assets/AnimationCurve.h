#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector4.h"

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value) : time(time), value(value) {}
    constexpr Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// Keys joined by cubic Hermite segments: a segment runs from one key's value with its
// outTangent to the next key's value with its inTangent. Before the first key and after the
// last the curve holds the end values. An infinite tangent makes the segment a step.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Inserts in time order and returns the key's index; a key at an existing time is refused
    // with -1.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    std::vector<Keyframe> keys_;
};

// In templates and the type registry a curve is a list of keys, each [time, value, inTangent,
// outTangent].
template <>
struct ValueTraits<AnimationCurve> {
    static constexpr ValueType type = ValueType::List;
    static constexpr ValueType elementType = ValueType::Vector4;
    static Value To(const AnimationCurve& curve) {
        Value::List list;
        for (const Keyframe& k : curve.keys())
            list.emplace_back(Vector4(k.time, k.value, k.inTangent, k.outTangent));
        return Value(std::move(list));
    }
    static bool From(const Value& v, AnimationCurve& out) {
        if (v.isNone()) {
            out = AnimationCurve();
            return true;
        }
        const Value::List* list = v.As<Value::List>();
        if (!list) return false;
        std::vector<Keyframe> keys;
        for (const Value& element : *list) {
            const Vector4* k = element.As<Vector4>();
            if (!k) return false;
            keys.emplace_back(k->x, k->y, k->z, k->w);
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }
};

} // namespace engine
