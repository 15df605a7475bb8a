#pragma once

namespace engine {

class RenderTexture;

// A post-processing step on a camera: a component on the camera's object that implements it
// (and, when it is a Behaviour, is active and enabled) receives the camera's image after every
// rendered frame, UI included. Effects on one camera run in component order, each one's
// destination the next one's source; what the last one writes is shown.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    // Both images have the camera's pixel size; destination starts as a copy of source, so an
    // effect that leaves it alone passes the image through.
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace engine
