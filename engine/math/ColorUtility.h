#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine {

// Colours as HTML hex text, for templates and configuration.
struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" in either letter case; a missing alpha
    // is opaque. On any other text returns false and leaves `color` unchanged.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // "RRGGBB" and "RRGGBBAA" in upper case without "#", each channel as Color32 rounds it.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

} // namespace engine
