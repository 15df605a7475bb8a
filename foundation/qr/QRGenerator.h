#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/math/Color.h"

#include <memory>
#include <string_view>

namespace KPlugin::QR {

// In the encoder's order.
enum class ErrorCorrectionLevel { L = 0, M = 1, Q = 2, H = 3 };

// Turns a text into a texture of its QR code: RGBA32, 20 pixels per module, a quiet zone of 4
// light modules on every side, module row 0 at the top edge and column 0 at the left. The text
// is encoded as UTF-8 without a byte-order mark at exactly the level asked for (the encoder is
// not allowed to raise it), in the smallest version that holds it. Each call returns a new
// texture that the caller owns.
class QRGenerator {
public:
    static constexpr int PIXELS_PER_MODULE = 20;
    static constexpr int QUIET_ZONE_MODULES = 4;

    // Level L, black modules on opaque white.
    static std::shared_ptr<engine::Texture2D> EncodeString(std::string_view text);
    // Level L.
    static std::shared_ptr<engine::Texture2D>
    EncodeString(std::string_view text, engine::Color darkColor, engine::Color lightColor);
    // A text too long for the largest symbol at that level throws std::invalid_argument.
    static std::shared_ptr<engine::Texture2D>
    EncodeString(std::string_view text, engine::Color darkColor, engine::Color lightColor,
                 ErrorCorrectionLevel errorCorrectionLevel);

    QRGenerator() = delete;
};

} // namespace KPlugin::QR
