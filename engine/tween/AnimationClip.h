#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// How a clip goes on past its end. Default leaves the choice to the clip.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// Keyframed curves over properties of an object and its children. A curve is bound by the
// child's path from the animated object ("" for the object itself, "Cup/Shine" below it) and a
// property name:
//   localPosition.x/.y/.z, localScale.x/.y/.z, localEulerAngles.x/.y/.z   (the transform)
//   color.r/.g/.b/.a                                                      (its Graphic)
//   alpha                                                                 (its CanvasGroup)
class AnimationClip : public Object {
    ENGINE_TYPE(AnimationClip, Object)

public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : Object(std::move(name)) {}

    // Replaces the curve of the same path and property. An unknown property throws
    // std::invalid_argument naming it.
    void SetCurve(std::string_view path, std::string_view property, AnimationCurve curve);
    void ClearCurves() { bindings_.clear(); }

    // The time of the last key of any curve.
    float length() const;
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Writes every curve's value at `time` into `root` and its children; a missing child or
    // component is skipped.
    void SampleAnimation(GameObject* root, float time) const;

    enum class Channel { LocalPosition, LocalScale, LocalEulerAngles, Color, Alpha };
    struct Binding {
        std::string path;
        std::string property;
        Channel channel;
        int axis; // x/r 0, y/g 1, z/b 2, a 3
        AnimationCurve curve;
    };
    const std::vector<Binding>& bindings() const { return bindings_; }

private:
    std::vector<Binding> bindings_;
    WrapMode wrapMode_ = WrapMode::Once;
};

} // namespace engine
