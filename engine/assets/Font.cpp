/*
 * Turns text into glyph atlases. A family name is resolved to a file through fontconfig, SDL_ttf
 * opens the face for each size and style in use, and requested characters are rendered and packed
 * into one texture per size and style. A Font starts on the fallback path, which the factories
 * replace with another path or with bytes. Characters must be requested before GetCharacterInfo
 * can find them, while line metrics and kerning read the opened face and need no atlas. Opened
 * faces and atlases stay cached for the life of the Font.
 */
#include "engine/assets/Font.h"

#include "engine/core/Debug.h"
#include "engine/device/File.h"
#include "engine/device/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

// The default face must cover Latin, Han, Kana and Hangul: Noto Sans CJK does; Droid Sans
// Fallback (CJK ideographs and Kana only, no Latin letters, almost no Hangul) is the last resort.
constexpr const char* kDefaultFamily = "Noto Sans CJK SC";
constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kFallbackFamily = "Droid Sans Fallback";
constexpr int kAtlasStart = 256;
constexpr int kAtlasMax = 4096;
constexpr int kPadding = 1;

bool EnsureTtf() {
    // The static initialiser runs once, so a failure is logged once and later calls return the
    // same false.
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("Could not start SDL_ttf: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which the bytes of
    // non-ASCII UTF-8 are where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct FaceFile {
    std::string path; // "" when fontconfig has no face of that family
    int index = 0;    // face index inside a collection file
};

FaceFile ResolveExactFamily(const std::string& family);

// The file fontconfig gives for the family, or none when it would only substitute another
// family (a substitute may lack CJK glyphs). The engine's built-in "Arial.ttf" and an empty
// name stand for the default face.
FaceFile ResolveFamily(const std::string& family) {
    if (family.empty() || Lower(family) == "arial.ttf" || Lower(family) == "arial")
        return ResolveExactFamily(kDefaultFamily);
    return ResolveExactFamily(family);
}

// Accepts fontconfig's match only when its first family name equals the wanted one, ignoring case.
// Otherwise the path is empty, and that answer is kept too, so the slow lookup is not repeated.
FaceFile ResolveExactFamily(const std::string& family) {
    // Answers are kept: each lookup builds its own configuration, which is slow, but leaves
    // nothing of fontconfig's behind.
    static std::map<std::string, FaceFile> resolved;
    if (auto it = resolved.find(family); it != resolved.end()) return it->second;
    FcConfig* config = FcInitLoadConfigAndFonts();
    // Returns before the map is filled, so the next call tries again.
    if (!config) return {};
    std::string wanted = family;
    // Reduces a file name to a family name: "Foo.ttf" becomes "Foo", while "Foo.Bar" stays whole.
    if (const auto dot = wanted.rfind('.'); dot != std::string::npos) {
        const std::string ext = Lower(wanted.substr(dot));
        if (ext == ".ttf" || ext == ".otf") wanted.resize(dot);
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    // Both substitutions must run before FcFontMatch, which expects a completed pattern. It
    // returns the nearest face rather than an exact one, hence the name comparison below.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FaceFile face;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            Lower(reinterpret_cast<const char*>(matchedFamily)) == Lower(wanted)) {
            // The matched strings belong to the pattern, so the path is copied before
            // FcPatternDestroy.
            face.path = reinterpret_cast<const char*>(file);
            int index = 0;
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                face.index = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    resolved.emplace(family, face);
    return face;
}

} // namespace

namespace detail {

// Owns the opened fonts, keyed by size and style. Non-empty bytes take precedence over path.
// SDL_RWFromConstMem does not copy, so bytes must stay unchanged while a font is open; the
// destructor closes the fonts before that member is freed.
struct FontFace {
    std::string path;
    int index = 0;                   // face index inside a collection file
    std::vector<std::uint8_t> bytes; // for faces from memory
    std::map<std::pair<int, int>, TTF_Font*> fonts;

    ~FontFace() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
    }

    TTF_Font* Get(int size, FontStyle style) {
        const auto key = std::make_pair(size, static_cast<int>(style));
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = nullptr;
        if (EnsureTtf() && size > 0) {
            if (!bytes.empty()) {
                SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
                // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if
                // opening fails.
                font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
            } else {
                font = TTF_OpenFontIndex(path.c_str(), size, index);
            }
            if (!font) {
                Debug::LogError("Could not open the font " + path + ": " + TTF_GetError());
            } else {
                int flags = TTF_STYLE_NORMAL;
                if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
                    flags |= TTF_STYLE_BOLD;
                if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic)
                    flags |= TTF_STYLE_ITALIC;
                TTF_SetFontStyle(font, flags);
                TTF_SetFontKerning(font, 1);
            }
        }
        // A null result is stored as well, so a face that fails at one size and style logs once
        // and is not opened again.
        fonts.emplace(key, font);
        return font;
    }
};

} // namespace detail

// One texture filled in rows, left to right and downwards. shelfX and shelfY mark where the next
// cell goes, and shelfHeight is the tallest cell of the current row. kPadding leaves an empty
// pixel between cells and along the edges.
struct Font::Atlas {
    std::shared_ptr<Texture2D> texture;
    std::map<char32_t, CharacterInfo> glyphs;
    // Pixel rects (top-left origin) of every glyph, kept so UVs can be recomputed on growth.
    std::map<char32_t, SDL_Rect> places;
    int shelfX = kPadding;
    int shelfY = kPadding;
    int shelfHeight = 0;

    // Flips y, since places count down from the top and v counts up. In a 256x256 atlas a 10x20
    // cell at (1, 1) gets u from 1/256 to 11/256 and v from 235/256 to 255/256.
    void SetUVs(CharacterInfo& info, const SDL_Rect& r) const {
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        const float u0 = r.x / w, u1 = (r.x + r.w) / w;
        const float vTop = 1.0f - r.y / h, vBottom = 1.0f - (r.y + r.h) / h;
        info.uvBottomLeft = Vector2(u0, vBottom);
        info.uvBottomRight = Vector2(u1, vBottom);
        info.uvTopLeft = Vector2(u0, vTop);
        info.uvTopRight = Vector2(u1, vTop);
    }
};

Font::Font() : face_(std::make_unique<detail::FontFace>()) {
    face_->path = kFallbackPath;
    SetName(kFallbackFamily);
}

// Defined here because the unique_ptr members need FontFace and Atlas to be complete types when
// they are destroyed.
Font::~Font() = default;

std::shared_ptr<Font> Font::CreateDynamicFontFromOSFont(const std::string& familyName) {
    auto font = std::make_shared<Font>();
    const FaceFile face = ResolveFamily(familyName);
    // An empty path means no exact match; the font then keeps the constructor's fallback path and
    // face index 0, yet is still named after the family asked for.
    if (!face.path.empty()) {
        font->face_->path = face.path;
        font->face_->index = face.index;
    }
    if (!File::Exists(font->face_->path)) {
        Debug::LogError("No font file for '" + familyName + "' (" + font->face_->path + ")");
        return nullptr;
    }
    font->SetName(familyName.empty() ? kDefaultFamily : familyName);
    return font;
}

std::shared_ptr<Font> Font::FromMemory(std::vector<std::uint8_t> bytes, const std::string& name) {
    if (!EnsureTtf()) return nullptr;
    // Open once to see that the data is a font at all.
    SDL_RWops* rw =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 12) : nullptr;
    if (!probe) {
        Debug::LogError("The font " + name + " could not be read: " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    auto font = std::make_shared<Font>();
    // With the path cleared fontPath returns an empty string, and the non-empty bytes make
    // FontFace::Get open from memory.
    font->face_->path.clear();
    font->face_->bytes = std::move(bytes);
    font->SetName(name);
    return font;
}

std::shared_ptr<Font> Font::GetDefault() {
    // Built on the first call; a nullptr result is kept too, so later calls do not retry.
    static std::shared_ptr<Font> font = CreateDynamicFontFromOSFont("");
    return font;
}

const std::string& Font::fontPath() const {
    return face_->path;
}

Font::Atlas& Font::AtlasFor(int size, FontStyle style) const {
    // The map holds pointers, so a returned Atlas reference stays valid when other sizes are
    // added.
    auto& slot = atlases_[{size, static_cast<int>(style)}];
    if (!slot) {
        slot = std::make_unique<Atlas>();
        slot->texture = std::make_shared<Texture2D>(kAtlasStart, kAtlasStart);
        slot->texture->SetName(name() + " " + std::to_string(size));
    }
    return *slot;
}

std::shared_ptr<Texture2D> Font::atlas(int size, FontStyle style) {
    return AtlasFor(size, style).texture;
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
    if (size <= 0) return;
    TTF_Font* font = face_->Get(size, style);
    if (!font) return;
    Atlas& atlas = AtlasFor(size, style);
    bool grown = false;
    bool added = false;
    for (char32_t ch : DecodeUtf8(text)) {
        // Skips glyphs from earlier requests and repeats within this text.
        if (atlas.glyphs.count(ch)) continue;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A character without metrics is left unrecorded, so a later request tries it again.
        if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        CharacterInfo info;
        info.index = ch;
        info.size = size;
        info.style = style;
        info.advance = advance;
        SDL_Rect place{0, 0, 0, 0};
        SDL_Surface* rendered = nullptr;
        // Whitespace and glyphs without ink width get no cell. They are still recorded with a
        // zero-size place, so their advance moves the pen.
        if (ch != U' ' && ch != U'\t' && ch != U'\n' && ch != U'\r' && maxx > minx)
            rendered = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
        if (rendered) {
            // Gives four bytes per pixel, in R, G, B, A order on little-endian machines, so whole
            // rows can be copied below.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(rendered);
            if (!rgba) continue;
            place.w = rgba->w;
            place.h = rgba->h;
            // Shelf packing; the atlas doubles in height (then width) when a glyph does not fit.
            for (;;) {
                Texture2D& tex = *atlas.texture;
                // Starts a new row when the cell and its padding do not fit. At width 256 with
                // shelfX 240, a 20-pixel cell needs 261; with shelfY 1 and shelfHeight 30 it moves
                // to y = 32.
                if (atlas.shelfX + place.w + kPadding > tex.width()) {
                    atlas.shelfX = kPadding;
                    atlas.shelfY += atlas.shelfHeight + kPadding;
                    atlas.shelfHeight = 0;
                }
                if (atlas.shelfY + place.h + kPadding <= tex.height() &&
                    atlas.shelfX + place.w + kPadding <= tex.width())
                    break;
                // Height doubles first, then width catches up: 256x256, 256x512, 512x512, and so
                // on to 4096x4096. The next step would be 8192 high and is refused.
                const int newW = tex.height() >= tex.width() * 2 ? tex.width() * 2 : tex.width();
                const int newH = newW == tex.width() ? tex.height() * 2 : tex.height();
                if (newW > kAtlasMax || newH > kAtlasMax) {
                    Debug::LogError("The glyph atlas of " + name() + " is full");
                    SDL_FreeSurface(rgba);
                    rgba = nullptr;
                    break;
                }
                // The pixels are saved before the same texture object is resized, then put back
                // row by row because a new width changes the row offsets: row 1 starts at byte
                // 1024 at width 256, but at 2048 at width 512.
                std::vector<std::uint8_t> old(tex.rawData().begin(), tex.rawData().end());
                const int oldW = tex.width(), oldH = tex.height();
                tex.Reinitialize(newW, newH);
                for (int y = 0; y < oldH; ++y)
                    std::memcpy(tex.rawDataMutable().data() +
                                    static_cast<std::size_t>(y) * newW * 4,
                                old.data() + static_cast<std::size_t>(y) * oldW * 4,
                                static_cast<std::size_t>(oldW) * 4);
                grown = true;
            }
            // A full atlas ends the request: this glyph and the rest of the text stay unrecorded,
            // while those placed earlier still go through the steps after the loop.
            if (!rgba) break;
            place.x = atlas.shelfX;
            place.y = atlas.shelfY;
            atlas.shelfX += place.w + kPadding;
            atlas.shelfHeight = std::max(atlas.shelfHeight, place.h);
            SDL_LockSurface(rgba);
            Texture2D& tex = *atlas.texture;
            // Copied by rows because the surface pitch may exceed the cell width times 4 and the
            // atlas rows have their own stride.
            for (int y = 0; y < place.h; ++y)
                std::memcpy(tex.rawDataMutable().data() +
                                (static_cast<std::size_t>(place.y + y) * tex.width() + place.x) * 4,
                            static_cast<const std::uint8_t*>(rgba->pixels) +
                                static_cast<std::size_t>(y) * rgba->pitch,
                            static_cast<std::size_t>(place.w) * 4);
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            // The rendered cell spans the font's whole line from its ascent down.
            const int ascentPx = TTF_FontAscent(font);
            // The bounds describe the whole cell, not the ink box from the metrics call. With an
            // ascent of 15 and a cell 20 high, maxY is 15 and minY is -5.
            info.minX = 0;
            info.maxX = place.w;
            info.maxY = ascentPx;
            info.minY = ascentPx - place.h;
        }
        atlas.places[ch] = place;
        atlas.SetUVs(info, place);
        atlas.glyphs[ch] = info;
        added = true;
    }
    // UVs are fractions of the atlas size, so x = 64 is 0.25 at width 256 but 0.125 at 512. Done
    // once after the loop, since one call can grow the atlas several times.
    if (grown)
        for (auto& [ch, info] : atlas.glyphs)
            atlas.SetUVs(info, atlas.places[ch]);
    if (added || grown) atlas.texture->Apply();
    // Raised last, so a handler calling GetCharacterInfo reads UVs that fit the new size.
    if (grown) textureRebuilt_.Raise(this);
}

// Only looks up what was requested before; it renders nothing and leaves info untouched when it
// returns false.
bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    auto it = atlases_.find({size, static_cast<int>(style)});
    if (it == atlases_.end()) return false;
    auto g = it->second->glyphs.find(ch);
    if (g == it->second->glyphs.end()) return false;
    info = g->second;
    return true;
}

bool Font::HasCharacter(char32_t ch) const {
    // Whether the face maps a character does not depend on the size, so one fixed size serves
    // every query.
    TTF_Font* font = face_->Get(16, FontStyle::Normal);
    return font && TTF_GlyphIsProvided32(font, ch) != 0;
}

// Gives 0 when the face cannot be opened or the size is not positive; ascent, descent and
// GetKerning do the same.
int Font::lineHeight(int size) const {
    TTF_Font* font = face_->Get(size, FontStyle::Normal);
    return font ? TTF_FontLineSkip(font) : 0;
}

int Font::ascent(int size) const {
    TTF_Font* font = face_->Get(size, FontStyle::Normal);
    return font ? TTF_FontAscent(font) : 0;
}

int Font::descent(int size) const {
    TTF_Font* font = face_->Get(size, FontStyle::Normal);
    return font ? TTF_FontDescent(font) : 0;
}

int Font::GetKerning(char32_t left, char32_t right, int size) const {
    // Read from the Normal style, so bold and italic text gets the same pair spacing.
    TTF_Font* font = face_->Get(size, FontStyle::Normal);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, left, right) : 0;
}

} // namespace engine
