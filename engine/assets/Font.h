#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// One glyph in a size's atlas. Metrics are in pixels relative to the pen position on the
// baseline, y up; UVs address the atlas with (0, 0) at its bottom-left, v up, like sprites.
struct CharacterInfo {
    char32_t index = 0;
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    Vector2 uvBottomLeft;
    Vector2 uvBottomRight;
    Vector2 uvTopLeft;
    Vector2 uvTopRight;

    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
    int bearing() const { return minX; }
};

namespace detail {
struct FontFace;
}

// A dynamic font: a TrueType/OpenType face rendered by SDL2_ttf into one glyph atlas per
// (size, style), filled on demand. "Arial.ttf" (the built-in font name) and an empty name are
// the default face, Noto Sans CJK SC (Latin, Chinese, Japanese and Korean); a family that
// fontconfig cannot resolve, or a missing default, falls back to Droid Sans Fallback.
//
// Atlases grow by doubling; glyphs keep their pixel place, but every UV handed out before
// changes, so textureRebuilt is raised and text meshes must be rebuilt.
class Font : public Object {
    ENGINE_TYPE(Font, Object)

public:
    // The default family: the fallback font.
    Font();
    ~Font() override;

    // Resolves a family name ("Droid Sans Fallback", "sans-serif") or a font file name
    // ("Arial.ttf") through fontconfig, falling back as above. Never returns nullptr unless
    // even the fallback font is missing (logged).
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::string& familyName);
    // A face from font file bytes (a .ttf/.otf asset). Bad data gives nullptr, logged.
    static std::shared_ptr<Font> FromMemory(std::vector<std::uint8_t> bytes,
                                            const std::string& name);
    // The fallback font, shared.
    static std::shared_ptr<Font> GetDefault();

    // The file the face was read from ("" for a face from memory).
    const std::string& fontPath() const;
    bool dynamic() const { return true; }

    // Renders every character of the UTF-8 text that is not in the atlas yet. Characters the
    // face has no glyph for get the face's missing-glyph box.
    void RequestCharactersInTexture(std::string_view text, int size,
                                    FontStyle style = FontStyle::Normal);
    // False when the character was not requested at this size and style.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size,
                          FontStyle style = FontStyle::Normal) const;
    bool HasCharacter(char32_t ch) const;

    // The atlas of one size and style (created empty on first request).
    std::shared_ptr<Texture2D> atlas(int size, FontStyle style = FontStyle::Normal);

    // Vertical metrics at a size, in pixels: distance between baselines, above and below
    // (descent is negative) the baseline.
    int lineHeight(int size) const;
    int ascent(int size) const;
    int descent(int size) const;
    // Extra horizontal advance between two characters (usually 0 or negative).
    int GetKerning(char32_t left, char32_t right, int size) const;

    Event<Font*>& textureRebuilt() { return textureRebuilt_; }

private:
    struct Atlas;
    Atlas& AtlasFor(int size, FontStyle style) const;
    std::unique_ptr<detail::FontFace> face_;
    mutable std::map<std::pair<int, int>, std::unique_ptr<Atlas>> atlases_;
    Event<Font*> textureRebuilt_;
};

} // namespace engine
