#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of UI objects, on the same terms as the transform tweens (TransformTweens.h): each
// targets the component it moves and stops without a call once it is destroyed.

Tweener DoAnchorPos(RectTransform* rect, const Vector2& to, float duration);
// The alpha of a graphic's colour (an Image, a Text, any Graphic); r, g and b are read at every
// step, so a colour change during the fade is kept.
Tweener DoFade(Graphic* graphic, float to, float duration);
Tweener DoFade(CanvasGroup* group, float to, float duration);

} // namespace engine
