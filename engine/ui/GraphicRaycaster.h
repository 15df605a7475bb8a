#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Canvas;
class ICanvasCamera;

// Lets the pointer hit the graphics of the canvas on its object (those whose nearest canvas
// it is). A hit needs a graphic that is a raycast target, not culled, under no canvas group
// that stops raycasts, inside every mask above it, and whose own Raycast agrees.
class GraphicRaycaster : public UIBehaviour {
    ENGINE_TYPE(GraphicRaycaster, UIBehaviour)

public:
    enum class BlockingObjects { None = 0 };

    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics_ = value; }
    BlockingObjects blockingObjects() const { return BlockingObjects::None; }

    Canvas* canvas() const;
    ICanvasCamera* eventCamera() const;

    // Appends this canvas's hits, topmost first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    static void Bind(TypeBuilder<GraphicRaycaster>& type) {
        type.Property("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics,
                      &GraphicRaycaster::SetIgnoreReversedGraphics);
    }

private:
    bool ignoreReversedGraphics_ = true;
};

} // namespace engine
