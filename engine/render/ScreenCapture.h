#pragma once

#include <string>

namespace engine {

class RenderTexture;

// Screenshots as PNG files. Failures (no frame, a path that cannot be written) are logged and
// return false; nothing throws.
class ScreenCapture {
public:
    // The last drawn frame; when nothing has been drawn yet, a frame is drawn first.
    static bool CaptureScreenshot(const std::string& path);
    // Draws a frame of the current scene now and writes it.
    static bool RenderToPNG(const std::string& path);
    // Any image (row 0 at the top).
    static bool WritePNG(const RenderTexture& image, const std::string& path);
};

} // namespace engine
