/*
 * Converts between Color and HTML hex text, going through Color32 in both directions so that text
 * and stored 8-bit channels agree. Parsing gathers up to four bytes and writes the caller's colour
 * only at the end; formatting relies on Color32 to clamp and round.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendByte(std::string& text, std::uint8_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[value >> 4];
    text += kDigits[value & 0x0F];
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    if (htmlString.empty() || htmlString.front() != '#') return false;
    const std::string_view hex = htmlString.substr(1);
    const std::size_t length = hex.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return false;
    const bool shortForm = length <= 4;
    const std::size_t channels = shortForm ? length : length / 2;

    // Alpha starts at 255, so the three-channel forms, which never write bytes[3], come out
    // opaque.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < channels; ++i) {
        int value;
        if (shortForm) {
            const int digit = HexDigit(hex[i]);
            if (digit < 0) return false;
            // Repeats the digit, as 17 is 0x11: F gives 15 * 17 = 255 and 8 gives 136, or 0x88.
            value = digit * 17;
        } else {
            const int high = HexDigit(hex[2 * i]);
            const int low = HexDigit(hex[2 * i + 1]);
            if (high < 0 || low < 0) return false;
            value = high * 16 + low;
        }
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // The conversion clamps and rounds: a channel of 0.5 becomes 127.5, then 128, and is written
    // as "80".
    const Color32 c = color;
    std::string text;
    AppendByte(text, c.r);
    AppendByte(text, c.g);
    AppendByte(text, c.b);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c = color;
    std::string text = ToHtmlStringRGB(color);
    AppendByte(text, c.a);
    return text;
}

} // namespace engine
