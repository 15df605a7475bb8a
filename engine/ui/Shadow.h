#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

#include <vector>

namespace engine {

struct UIVertex;

// Draws a copy of the graphic's mesh under it, moved by effectDistance and drawn in
// effectColor (its alpha times the graphic's own with useGraphicAlpha). The mesh becomes a
// triangle stream twice as long.
class Shadow : public BaseMeshEffect {
    ENGINE_TYPE(Shadow, BaseMeshEffect)

public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color);
    Vector2 effectDistance() const { return effectDistance_; }
    // Each component is kept within +-600.
    void SetEffectDistance(const Vector2& distance);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

    static void Bind(TypeBuilder<Shadow>& type);

protected:
    // Appends a copy of stream[start, end) offset by (x, y) in effectColor.
    void ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, std::size_t end, float x,
                     float y) const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
