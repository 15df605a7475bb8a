/*
 * Turns a UTF-8 string into textured quads. Parse decodes the text and folds rich-text tags into a
 * style per character, LayoutText breaks the result into lines from glyph metrics, and
 * OnPopulateMesh aligns the lines that fit and emits the quads. At any pixel size, RequestAll has
 * to run before metrics or UVs are read. A changed property marks the graphic dirty, and so does a
 * rebuild of the font's texture, through a subscription that OnEnable takes and OnDisable drops.
 */
#include "engine/ui/Text.h"

#include "engine/device/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// The registration is a side effect of initialising this reference; nothing reads the variable
// itself.
[[maybe_unused]] const TypeInfo& kTextType = TypeRegistry::Register<Text>();

// Best fit measures candidate sizes with this size's metrics scaled, so that probing sizes
// does not fill an atlas per size.
constexpr int kMeasureSize = 64;
// Sideways shift per unit of height above the baseline: a point 10 units up moves 2 units right.
constexpr float kItalicSlant = 0.2f;
// Absorbs float rounding, so that a line exactly as wide as the rectangle still fits.
constexpr float kFitSlack = 0.01f;

// One character left after the tags are taken out, with the style in force where it stood, so that
// layout and drawing need not look at tags.
struct RichChar {
    char32_t ch = 0;
    Color color;
    bool hasColor = false;
    bool bold = false;
    bool italic = false;
    int size = 0; // 0: the text's own size
};

// 0x3000 is the ideographic space. The no-break space is not listed, so it offers no place to
// break.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Scripts written without spaces between words: a line may break before or after any of them.
bool IsCJK(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the value with or without matching quotes, then a hex colour or one of the lower-case
// names below. "#ff8000" gives 1, 128/255 and 0, with alpha left at 1.
std::optional<Color> ParseColor(std::string_view v) {
    // The length test keeps a lone quote, which is both front and back, from making size() - 2
    // wrap around.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", Color::red},     {"green", Color::green},     {"blue", Color::blue},
        {"white", Color::white}, {"black", Color::black},     {"yellow", Color::yellow},
        {"cyan", Color::cyan},   {"magenta", Color::magenta}, {"grey", Color::grey},
        {"gray", Color::gray},
    };
    for (const Named& n : kNames)
        if (v == n.name) return n.color;
    return std::nullopt;
}

// Accepts plain digits only, with no sign, unit or quotes. Six digits at most keep the value at
// 999999 or below, so the int cannot overflow.
std::optional<int> ParseSize(std::string_view v) {
    if (v.empty() || v.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : v) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value <= 0) return std::nullopt;
    return value;
}

// The tags open at the current point. Colours and sizes are stacks, so closing one brings back the
// value around it; bold and italic are depths, so after two b tags and one /b the text is still
// bold.
struct RichState {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies a tag (the text between '<' and '>'); false when it is not one we know, so that it
// shows as written.
bool ApplyTag(std::string_view tag, RichState& s) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    // Stops at zero, so that a stray closing tag does not cancel a later opening one.
    if (tag == "/b") return s.bold = std::max(0, s.bold - 1), true;
    if (tag == "/i") return s.italic = std::max(0, s.italic - 1), true;
    if (tag == "/color") {
        if (!s.colors.empty()) s.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (!s.sizes.empty()) s.sizes.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        // The stack is touched only after the value parses, so a refused tag, which shows as
        // written, leaves the style alone.
        const auto c = ParseColor(tag.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        const auto size = ParseSize(tag.substr(5));
        if (!size) return false;
        s.sizes.push_back(*size);
        return true;
    }
    return false;
}

// Longest tag body in characters; it bounds the look-ahead from a bracket that never closes.
constexpr std::size_t kLongestTag = 32;

// Positions in the result are the character indexes used by the layout, lines_ and the visible
// count, so a change in what is dropped here shifts all of them.
std::vector<RichChar> Parse(std::string_view utf8, bool rich) {
    const std::vector<char32_t> cps = DecodeUtf8(utf8);
    std::vector<RichChar> out;
    out.reserve(cps.size());
    RichState state;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        char32_t c = cps[i];
        // Dropping the first half of a pair leaves the newline for the next pass, and a lone
        // carriage return becomes a newline, so later code tests for a single break character.
        if (c == U'\r') {
            if (i + 1 < cps.size() && cps[i + 1] == U'\n') continue; // "\r\n" is one break
            c = U'\n';
        }
        if (rich && c == U'<') {
            std::string tag;
            std::size_t j = i + 1;
            // The scan ends at the first non-ASCII character, so the cast to char loses nothing.
            // It also ends at a second opening bracket, which then gets its own chance to start a
            // tag.
            for (; j < cps.size() && j - i <= kLongestTag && cps[j] != U'>' && cps[j] != U'<' &&
                   cps[j] < 0x80;
                 ++j)
                tag.push_back(static_cast<char>(cps[j]));
            if (j < cps.size() && cps[j] == U'>' && ApplyTag(tag, state)) {
                // Moves to the closing bracket, which the loop increment then passes. When the tag
                // is refused, i stays where it is, so the opening bracket is stored and the rest
                // follows as ordinary text.
                i = j;
                continue;
            }
        }
        RichChar rc;
        rc.ch = c;
        rc.bold = state.bold > 0;
        rc.italic = state.italic > 0;
        if (!state.colors.empty()) {
            rc.color = state.colors.back();
            rc.hasColor = true;
        }
        if (!state.sizes.empty()) rc.size = state.sizes.back();
        out.push_back(rc);
    }
    return out;
}

// Glyph metrics in canvas units.
struct Glyph {
    float advance = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    CharacterInfo info;
    // False for blanks and for characters the font has no info for; they get no quad.
    bool drawn = false;
};

// Where metrics come from: one atlas size, scaled to canvas units.
struct Metrics {
    Font* font = nullptr;
    int pixelSize = 1;
    FontStyle style = FontStyle::Normal;
    float unitsPerPixel = 1.0f; // for a character of the base size
    int baseSize = 1;

    // A size tag stretches the glyph of the base size instead of requesting another: 28 in a text
    // of size 14 gives 2. Under best fit baseSize is the size being tried, so tagged text keeps
    // its size while the rest shrinks.
    float Scale(const RichChar& c) const {
        return c.size > 0 ? static_cast<float>(c.size) / static_cast<float>(baseSize) : 1.0f;
    }
    float lineHeight() const {
        return static_cast<float>(font->lineHeight(pixelSize)) * unitsPerPixel;
    }
    float ascent() const { return static_cast<float>(font->ascent(pixelSize)) * unitsPerPixel; }

    Glyph Get(const RichChar& c) const {
        Glyph g;
        const float k = unitsPerPixel * Scale(c);
        CharacterInfo info;
        // A tab is four spaces wide wherever it stands; there are no tab stops.
        if (c.ch == U'\t') {
            if (font->GetCharacterInfo(U' ', info, pixelSize, style))
                g.advance = static_cast<float>(info.advance * 4) * k;
            return g;
        }
        if (!font->GetCharacterInfo(c.ch, info, pixelSize, style)) return g;
        g.advance = static_cast<float>(info.advance) * k;
        g.minX = static_cast<float>(info.minX) * k;
        g.maxX = static_cast<float>(info.maxX) * k;
        g.minY = static_cast<float>(info.minY) * k;
        g.maxY = static_cast<float>(info.maxY) * k;
        g.info = info;
        g.drawn = !IsSpace(c.ch) && c.ch != U'\n' && info.maxX > info.minX;
        return g;
    }
};

// Asks for the whole text in one call, before any metrics are read at this size and style.
void RequestAll(Font& font, const std::vector<RichChar>& chars, int pixelSize, FontStyle style) {
    std::string all;
    for (const RichChar& c : chars)
        if (c.ch != U'\n') AppendUtf8(all, c.ch);
    all.push_back(' '); // tabs are measured in spaces
    font.RequestCharactersInTexture(all, pixelSize, style);
}

struct LaidLine {
    int begin = 0;
    int end = 0; // exclusive; the break and the spaces a wrap swallowed are outside
    float width = 0;
    float height = 0;
    float ascent = 0;
};

struct Layout {
    std::vector<LaidLine> lines;
    std::vector<Glyph> glyphs;
    std::vector<float> x; // pen position of each character on its line
    float width = 0;
    float height = 0;
};

// Greedy line breaking: characters are placed one by one, and when one does not fit, the line ends
// at its last possible break and the loop goes back to place the rest again. glyphs and x run
// parallel to chars, so one index serves all three.
Layout LayoutText(const std::vector<RichChar>& chars, const Metrics& m, float lineSpacing,
                  bool wrap, float maxWidth) {
    Layout out;
    const int n = static_cast<int>(chars.size());
    out.glyphs.reserve(chars.size());
    for (const RichChar& c : chars)
        out.glyphs.push_back(m.Get(c));
    out.x.assign(chars.size(), 0.0f);
    const float lineHeight = m.lineHeight();
    const float ascent = m.ascent();

    // Closes the line from begin up to end. Its height and ascent come from its largest character,
    // so a single large size tag raises the whole line.
    auto finish = [&](int begin, int end) {
        LaidLine line;
        line.begin = begin;
        line.end = end;
        // Trailing spaces stay in the line but do not count in its width, so right-aligned text
        // ends flush with the edge.
        int last = end;
        while (last > begin && IsSpace(chars[last - 1].ch))
            --last;
        for (int i = begin; i < end; ++i) {
            const float s = m.Scale(chars[i]);
            line.height = std::max(line.height, lineHeight * s);
            line.ascent = std::max(line.ascent, ascent * s);
        }
        // An empty line, from two breaks in a row or an empty text, still takes the height of the
        // base size.
        if (end == begin) {
            line.height = lineHeight;
            line.ascent = ascent;
        }
        if (last > begin) line.width = out.x[last - 1] + out.glyphs[last - 1].advance;
        out.lines.push_back(line);
    };

    int begin = 0;
    int breakAt = -1; // where the current line could end so that the next starts there
    // Without this flag a character wider than maxWidth would be refused on each new line and the
    // loop would never move on.
    bool hasGlyph = false;
    float x = 0;
    for (int i = 0; i < n;) {
        const char32_t c = chars[i].ch;
        if (c == U'\n') {
            finish(begin, i);
            begin = i + 1;
            x = 0;
            breakAt = -1;
            hasGlyph = false;
            ++i;
            continue;
        }
        const float advance = out.glyphs[i].advance;
        // Spaces never cause a wrap; they may hang over the edge. With maxWidth 50 and 10 units
        // per character, "abc defg" overflows at the e (50 + 10); breakAt is 4, so the first line
        // ends after the space with width 30 and placing resumes at the d.
        if (wrap && !IsSpace(c) && hasGlyph && x + advance > maxWidth + kFitSlack) {
            // Without a break the cut falls at i, which is past begin because hasGlyph is set, so
            // each wrap closes at least one character.
            const int end = breakAt > begin ? breakAt : i;
            finish(begin, end);
            begin = end;
            while (begin < n && IsSpace(chars[begin].ch))
                ++begin;
            i = begin;
            x = 0;
            breakAt = -1;
            hasGlyph = false;
            continue;
        }
        if (IsCJK(c) && i > begin) breakAt = i;
        out.x[i] = x;
        x += advance;
        // The break is the index after c, so a space stays on the line it ends.
        if (IsSpace(c) || IsCJK(c)) breakAt = i + 1;
        if (!IsSpace(c)) hasGlyph = true;
        ++i;
    }
    // Closes what is left; a text that ends in a newline gets its empty last line here.
    finish(begin, n);

    for (std::size_t k = 0; k < out.lines.size(); ++k) {
        out.width = std::max(out.width, out.lines[k].width);
        // Spacing stretches each line but the last: three lines of 20 at spacing 1.5 make 30 + 30
        // + 20 = 80.
        out.height +=
            k + 1 < out.lines.size() ? out.lines[k].height * lineSpacing : out.lines[k].height;
    }
    return out;
}

// The largest size that fits, found with scaled metrics of one measuring size.
int BestFitSize(Font& font, const std::vector<RichChar>& chars, FontStyle style, int minSize,
                int maxSize, float lineSpacing, bool wrap, const Rect& r) {
    RequestAll(font, chars, kMeasureSize, style);
    // An inverted range shrinks to minSize alone.
    if (maxSize < minSize) maxSize = minSize;
    // Scales the metrics of kMeasureSize instead of requesting the size itself; size 32 halves
    // them.
    auto fits = [&](int size) {
        Metrics m{&font, kMeasureSize, style,
                  static_cast<float>(size) / static_cast<float>(kMeasureSize), size};
        const Layout l = LayoutText(chars, m, lineSpacing, wrap, r.width);
        return l.height <= r.height + kFitSlack && l.width <= r.width + kFitSlack;
    };
    // Binary search, which relies on smaller sizes fitting whenever a larger one does. From 10 to
    // 40 it tries 25 first, then 33 if that fits or 17 if not.
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Whole pixels and at least 1: size 14 at scale 1.5 gives 21, and at scale 0.01 it gives 1.
int PixelSizeOf(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

Text::Text() : font_(GetDefaultFont()) {}

// A shared font can outlive this object, so its event must not keep a subscriber that is gone.
Text::~Text() {
    Unsubscribe();
}

// Created on first use and then held by the static, so texts that keep the default share one font.
const std::shared_ptr<Font>& Text::GetDefaultFont() {
    static const std::shared_ptr<Font> font = Font::CreateDynamicFontFromOSFont("Arial.ttf");
    return font;
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetAllDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    // Has to come before the assignment: subscribed_ is a plain pointer, and font_ may be the last
    // owner of the old font.
    Unsubscribe();
    font_ = std::move(font);
    // An inactive text is left for OnEnable to subscribe.
    if (IsActive()) Subscribe();
    SetAllDirty();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    SetAllDirty();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    SetAllDirty();
}

// Alignment moves the quads without changing the preferred size, so marking the vertices is
// enough.
void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == alignment_) return;
    alignment_ = anchor;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    SetAllDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == horizontalOverflow_) return;
    horizontalOverflow_ = mode;
    SetAllDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == verticalOverflow_) return;
    verticalOverflow_ = mode;
    SetAllDirty();
}

void Text::SetSupportRichText(bool value) {
    if (value == supportRichText_) return;
    supportRichText_ = value;
    SetAllDirty();
}

void Text::SetResizeTextForBestFit(bool value) {
    if (value == resizeTextForBestFit_) return;
    resizeTextForBestFit_ = value;
    SetAllDirty();
}

void Text::SetResizeTextMinSize(int size) {
    if (size == resizeTextMinSize_) return;
    resizeTextMinSize_ = std::max(1, size);
    SetAllDirty();
}

void Text::SetResizeTextMaxSize(int size) {
    if (size == resizeTextMaxSize_) return;
    resizeTextMaxSize_ = std::max(1, size);
    SetAllDirty();
}

void Text::SetVisibleCharacterCount(int count) {
    // All negative counts mean the same, so they fold into -1 and compare equal.
    count = std::max(-1, count);
    if (count == visibleCharacterCount_) return;
    visibleCharacterCount_ = count;
    SetVerticesDirty();
}

// Parses the text again on each call, so a caller that steps through it should keep the result.
int Text::characterCount() const {
    return static_cast<int>(Parse(text_, supportRichText_).size());
}

// The result is above zero in all cases, because the metrics are divided by it. Without a canvas
// one unit is one pixel.
float Text::PixelScale() const {
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

// Uses the same fallback as PixelScale, so the comparison is like with like. pixelScale_ starts at
// 0, which no scale equals here, so a text not yet built is marked.
void Text::CheckPixelScale(const Canvas* canvas) {
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (scale <= 0.0f) scale = 1.0f;
    if (scale != pixelScale_) SetVerticesDirty();
}

float Text::preferredWidth() const {
    if (!font_) return 0.0f;
    const float scale = PixelScale();
    const auto chars = Parse(text_, supportRichText_);
    const int px = PixelSizeOf(fontSize_, scale);
    RequestAll(*font_, chars, px, fontStyle_);
    const Metrics m{font_.get(), px, fontStyle_, 1.0f / scale, fontSize_};
    // With wrapping off, only the text's own breaks end lines, and the 0 is not used.
    return LayoutText(chars, m, lineSpacing_, false, 0.0f).width;
}

float Text::preferredHeight() const {
    if (!font_) return 0.0f;
    const float scale = PixelScale();
    const auto chars = Parse(text_, supportRichText_);
    const int px = PixelSizeOf(fontSize_, scale);
    RequestAll(*font_, chars, px, fontStyle_);
    const Metrics m{font_.get(), px, fontStyle_, 1.0f / scale, fontSize_};
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // Depends on the current width, so a layout pass has to settle widths before it asks for
    // heights.
    return LayoutText(chars, m, lineSpacing_, wrap, GetPixelAdjustedRect().width).height;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    lines_.clear();
    if (!font_) {
        atlas_.reset();
        return;
    }
    // Clears populating_ on every way out, exceptions included. While it is set,
    // OnFontTextureRebuilt ignores rebuilds, so the requests below do not mark the mesh dirty from
    // within its own build.
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(populating_);

    const float scale = PixelScale();
    pixelScale_ = scale;
    const Rect r = GetPixelAdjustedRect();
    const std::vector<RichChar> chars = Parse(text_, supportRichText_);
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;

    int size = fontSize_;
    if (resizeTextForBestFit_)
        size = BestFitSize(*font_, chars, fontStyle_, resizeTextMinSize_, resizeTextMaxSize_,
                           lineSpacing_, wrap, r);
    usedFontSize_ = size;
    const int px = PixelSizeOf(size, scale);
    // Comes after best fit, which requests another size, and before the layout, whose glyphs copy
    // the UVs.
    RequestAll(*font_, chars, px, fontStyle_);
    atlas_ = font_->atlas(px, fontStyle_);
    // Dividing by the scale brings pixels back to canvas units. As px is rounded, the shown size
    // can be slightly off: 14 at scale 1.25 becomes 18 pixels, or 14.4 units.
    const Metrics m{font_.get(), px, fontStyle_, 1.0f / scale, size};
    const Layout layout = LayoutText(chars, m, lineSpacing_, wrap, r.width);

    std::size_t kept = layout.lines.size();
    if (verticalOverflow_ == VerticalWrapMode::Truncate) {
        float bottom = 0;
        for (std::size_t k = 0; k < layout.lines.size(); ++k) {
            // The first line that does not fit is dropped whole, with all after it. In a height of
            // 50, lines of 20 at spacing 1 reach 20, 40 and 60, so kept is 2.
            if (bottom + layout.lines[k].height > r.height + kFitSlack) {
                kept = k;
                break;
            }
            bottom += layout.lines[k].height * lineSpacing_;
        }
    }
    // Summed over the kept lines only, so truncated text is aligned by what it shows.
    float blockHeight = 0;
    for (std::size_t k = 0; k < kept; ++k)
        blockHeight +=
            k + 1 < kept ? layout.lines[k].height * lineSpacing_ : layout.lines[k].height;

    // Relies on TextAnchor being numbered row by row: 5 gives column 2 and row 1, the middle
    // right.
    const int anchor = static_cast<int>(alignment_);
    const int column = anchor % 3; // left, centre, right
    const int row = anchor / 3;    // upper, middle, lower
    // The top of the first line, with y growing upwards. In a rectangle from 0 to 100 a block of
    // 40 starts at 100, 70 or 40.
    float y = row == 0   ? r.yMax()
              : row == 1 ? r.yMax() - (r.height - blockHeight) * 0.5f
                         : r.yMin() + blockHeight;
    const int visible =
        visibleCharacterCount_ < 0 ? std::numeric_limits<int>::max() : visibleCharacterCount_;
    const Color base = color_;
    // Shift of the second copy for bold: a 24th of the pixel size but at least one pixel, in
    // canvas units. 48 pixels at scale 2 shift by 2 pixels, which is 1 unit.
    const float boldOffset = std::max(1.0f, static_cast<float>(px) / 24.0f) / scale;
    const bool styleBold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool styleItalic =
        fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;

    for (std::size_t k = 0; k < kept; ++k) {
        const LaidLine& line = layout.lines[k];
        // Recorded whatever the visible count, so lines() covers text that is still to appear.
        lines_.push_back({line.begin, line.height, y});
        const float baseline = y - line.ascent;
        const float x0 = column == 0   ? r.xMin()
                         : column == 1 ? r.xMin() + (r.width - line.width) * 0.5f
                                       : r.xMax() - line.width;
        // i counts through the whole text, so spaces and line breaks use up the visible count too.
        for (int i = line.begin; i < line.end && i < visible; ++i) {
            const Glyph& g = layout.glyphs[i];
            if (!g.drawn) continue;
            const RichChar& c = chars[i];
            Color tint = base;
            if (c.hasColor) {
                tint = c.color;
                // A colour tag replaces the tint but keeps the graphic's alpha as a factor, so
                // fading the graphic fades tagged text as well.
                tint.a *= base.a;
            }
            const Color32 vc = tint;
            const float left = x0 + layout.x[i] + g.minX;
            const float right = x0 + layout.x[i] + g.maxX;
            const float bottom = baseline + g.minY;
            const float top = baseline + g.maxY;
            // Rich-text italics and bold on a face without them: slanted and doubled quads.
            const float slant = c.italic && !styleItalic ? kItalicSlant : 0.0f;
            const int copies = c.bold && !styleBold ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                const float dx = static_cast<float>(copy) * boldOffset;
                // The corners go bottom left, top left, top right, bottom right, and both
                // triangles rely on that order. Slant is measured from the baseline, so parts
                // below it shift left.
                const int start = vh.currentVertCount();
                vh.AddVert(Vector3(left + dx + (bottom - baseline) * slant, bottom, 0), vc,
                           g.info.uvBottomLeft);
                vh.AddVert(Vector3(left + dx + (top - baseline) * slant, top, 0), vc,
                           g.info.uvTopLeft);
                vh.AddVert(Vector3(right + dx + (top - baseline) * slant, top, 0), vc,
                           g.info.uvTopRight);
                vh.AddVert(Vector3(right + dx + (bottom - baseline) * slant, bottom, 0), vc,
                           g.info.uvBottomRight);
                vh.AddTriangle(start, start + 1, start + 2);
                vh.AddTriangle(start + 2, start + 3, start);
            }
        }
        // The same step as in the truncation test and in blockHeight; the three have to change
        // together.
        y -= line.height * lineSpacing_;
    }
}

// Mirrors OnDisable: the base class comes up first and goes down last, with the subscription held
// in between.
void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    Subscribe();
}

void Text::OnDisable() {
    Unsubscribe();
    MaskableGraphic::OnDisable();
}

// Does nothing when already subscribed, so OnEnable and SetFont cannot double the callback.
void Text::Subscribe() {
    if (!font_ || subscribed_) return;
    font_->textureRebuilt().Subscribe(this, &Text::OnFontTextureRebuilt);
    subscribed_ = font_.get();
}

void Text::Unsubscribe() {
    // subscribed_ is font_ whenever it is set: SetFont unsubscribes before letting go.
    if (!subscribed_) return;
    subscribed_->textureRebuilt().Unsubscribe(this, &Text::OnFontTextureRebuilt);
    subscribed_ = nullptr;
}

// Other texts that share the font can cause this too: a rebuild may move our glyphs, and the mesh
// would keep the old UVs.
void Text::OnFontTextureRebuilt(Font*) {
    // A rebuild during our own mesh build happened before we read the UVs.
    if (!populating_) SetVerticesDirty();
}

void Text::Bind(TypeBuilder<Text>& type) {
    // Values set by name pass through the setters, so they are clamped and mark the graphic dirty
    // like direct calls. Results such as lines_ and usedFontSize_ are not bound.
    type.Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::font, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::fontStyle, &Text::SetFontStyle)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit,
                  &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Property("visibleCharacterCount", &Text::visibleCharacterCount,
                  &Text::SetVisibleCharacterCount);
}

} // namespace engine
