/*
 * Converts between UTF-8 bytes and code points, both ways without state. Decoding reads a lead
 * byte, checks the continuation bytes after it and steps on; encoding picks the length from the
 * size of the code point. Bytes that decoded to U+FFFD are encoded as U+FFFD itself, so a round
 * trip does not restore broken input.
 */
#pragma once

// UTF-8 text to code points and back, for fonts, text layout and text editing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bad or truncated sequences become U+FFFD, one per byte, so that nothing is silently lost.
inline std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const int extra = b0 < 0x80           ? 0
                          : (b0 >> 5) == 0x06 ? 1
                          : (b0 >> 4) == 0x0E ? 2
                          : (b0 >> 3) == 0x1E ? 3
                                              : -1;
        // The length test also keeps the loop below from reading past the end of text.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3
        // extra bytes. E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so C3 41 gives U+FFFD and then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

inline std::string EncodeUtf8(const std::vector<char32_t>& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return out;
}

} // namespace engine
