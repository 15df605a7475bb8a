/*
 * Stores curves bound to a path and a property, and writes their values into an object tree at a
 * given time. SetCurve parses the property name once into a channel and an axis, so sampling
 * switches on those instead of comparing strings. SampleAnimation looks up each path anew on every
 * call and changes only the axes that have a curve. The clip holds no playback position; the
 * caller supplies the time.
 */
#include "engine/tween/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// A property name split into what is written and which component of it.
struct Parsed {
    AnimationClip::Channel channel;
    int axis;
};

// Accepts "alpha" or an owner, a dot and one letter. Returns false for anything else and then
// leaves out untouched.
bool Parse(std::string_view property, Parsed& out) {
    using Channel = AnimationClip::Channel;
    if (property == "alpha") {
        out = {Channel::Alpha, 0};
        return true;
    }
    const auto dot = property.rfind('.');
    // The dot must be the second to last character: in "localPosition.y" it is at 13 and the size
    // is 15. The npos test is needed as well, because npos + 2 wraps around to 1 and would match a
    // one-letter name.
    if (dot == std::string_view::npos || dot + 2 != property.size()) return false;
    const std::string_view owner = property.substr(0, dot);
    const char field = property.back();
    if (owner == "color") {
        const std::string_view channels = "rgba";
        // The position in the string is the axis, so "color.b" gives 2.
        const auto axis = channels.find(field);
        if (axis == std::string_view::npos) return false;
        out = {Channel::Color, static_cast<int>(axis)};
        return true;
    }
    const std::string_view axes = "xyz";
    const auto axis = axes.find(field);
    if (axis == std::string_view::npos) return false;
    if (owner == "localPosition") {
        out = {Channel::LocalPosition, static_cast<int>(axis)};
    } else if (owner == "localScale") {
        out = {Channel::LocalScale, static_cast<int>(axis)};
    } else if (owner == "localEulerAngles") {
        out = {Channel::LocalEulerAngles, static_cast<int>(axis)};
    } else {
        return false;
    }
    return true;
}

} // namespace

void AnimationClip::SetCurve(std::string_view path, std::string_view property,
                             AnimationCurve curve) {
    // Parsing comes first, so a bad name throws before any binding has changed. The path is not
    // checked here, as it only has meaning against a root.
    Parsed parsed{};
    if (!Parse(property, parsed))
        throw std::invalid_argument("AnimationClip: cannot animate the property '" +
                                    std::string(property) + "'");
    for (Binding& b : bindings_) {
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    }
    bindings_.push_back(
        {std::string(path), std::string(property), parsed.channel, parsed.axis, std::move(curve)});
}

float AnimationClip::length() const {
    // Starting at 0 makes a clip without keys 0 long. The last key of a curve is taken as its
    // latest, which relies on keys being in time order.
    float length = 0.0f;
    for (const Binding& b : bindings_)
        if (!b.curve.keys().empty()) length = std::max(length, b.curve.keys().back().time);
    return length;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    // Euler angles are gathered per object and written once, so that animating two axes does
    // not read back an angle the other axis has just turned.
    struct Euler {
        Transform* target;
        Vector3 angles;
    };
    std::vector<Euler> eulers;
    for (const Binding& b : bindings_) {
        Transform* target = b.path.empty() ? root->transform() : root->transform()->Find(b.path);
        // The other bindings are still applied.
        if (!target) continue;
        const float value = b.curve.Evaluate(time);
        switch (b.channel) {
        case Channel::LocalPosition: {
            // Reads the whole vector and replaces one axis, so axes without a curve keep their
            // value and separate x and y curves add up.
            Vector3 p = target->localPosition();
            p[b.axis] = value;
            target->SetLocalPosition(p);
            break;
        }
        case Channel::LocalScale: {
            Vector3 s = target->localScale();
            s[b.axis] = value;
            target->SetLocalScale(s);
            break;
        }
        case Channel::LocalEulerAngles: {
            auto it = std::find_if(eulers.begin(), eulers.end(),
                                   [&](const Euler& e) { return e.target == target; });
            if (it == eulers.end()) {
                // The angles are read once, at the object's first rotation curve. From (10, 20,
                // 30), curves giving x = 90 and y = 45 turn the copy into (90, 45, 30), which is
                // written after the loop.
                eulers.push_back({target, target->localEulerAngles()});
                // push_back may have moved the elements, so the old iterator cannot be used.
                it = eulers.end() - 1;
            }
            it->angles[b.axis] = value;
            break;
        }
        case Channel::Color:
            if (auto* graphic = target->GetComponent<Graphic>()) {
                Color c = graphic->color();
                c[b.axis] = value;
                graphic->SetColor(c);
            }
            break;
        case Channel::Alpha:
            if (auto* group = target->GetComponent<CanvasGroup>()) group->SetAlpha(value);
            break;
        }
    }
    for (const Euler& e : eulers)
        e.target->SetLocalEulerAngles(e.angles);
}

} // namespace engine
