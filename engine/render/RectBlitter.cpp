#include "engine/render/RectBlitter.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Two pixels, one 16-bit lane per channel (b, g, r, a from the low byte up), so that the
// compiler can work on them with whatever vector unit the machine has.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

// x / 255 truncated in every lane, exact for every 16-bit x.
inline Lanes Div255(Lanes x) {
#if defined(__SSE2__)
    return reinterpret_cast<Lanes>(
        _mm_srli_epi16(_mm_mulhi_epu16(reinterpret_cast<__m128i>(x), _mm_set1_epi16(-0x7f7f)), 7));
#else
    // The same for x below 65535; the products here stay below 255 * 255 + 1.
    return (x + 1 + (x >> 8)) >> 8;
#endif
}

inline Lanes Load(const std::uint32_t* pixels) {
    Bytes bytes;
    std::memcpy(&bytes, pixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

inline void Store(std::uint32_t* pixels, Lanes lanes) {
    const Bytes bytes = __builtin_convertvector(lanes, Bytes);
    std::memcpy(pixels, &bytes, sizeof bytes);
}

inline Lanes Spread(std::uint16_t b, std::uint16_t g, std::uint16_t r, std::uint16_t a) {
    return Lanes{b, g, r, a, b, g, r, a};
}

// Two texels onto two target pixels, as SDL blends: the texel times the tint, its colour
// times its alpha, then the target times the rest. Transparent texels leave the target as it
// is and opaque ones replace it, which is what the formula gives for them, only slower.
template <bool kTinted>
inline void Blend2(std::uint32_t s0, std::uint32_t s1, std::uint32_t* target, Lanes tint,
                   bool tintOpaque) {
    const std::uint32_t a0 = s0 >> 24, a1 = s1 >> 24;
    if ((a0 | a1) == 0) return;
    const std::uint32_t pair[2] = {s0, s1};
    if ((a0 & a1) == 255) {
        if constexpr (!kTinted) {
            std::memcpy(target, pair, sizeof pair);
            return;
        } else if (tintOpaque) {
            Store(target, Div255(Load(pair) * tint));
            return;
        }
    }
    Lanes s = Load(pair);
    if constexpr (kTinted) s = Div255(s * tint);
    const Lanes alpha = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
    const Lanes keepAlpha = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
    const Lanes premultiplied = Div255(s * ((alpha & ~keepAlpha) | (255 & keepAlpha)));
    Store(target, premultiplied + Div255(Load(target) * (255 - alpha)));
}

// `texel(i)` gives the texel for the i-th pixel of the row.
template <bool kTinted, class Texel>
void BlendSpan(Texel texel, std::uint32_t* target, int count, Color32 tint) {
    const Lanes lanes = Spread(tint.b, tint.g, tint.r, tint.a);
    const bool tintOpaque = tint.a == 255;
    int i = 0;
    for (; i + 2 <= count; i += 2)
        Blend2<kTinted>(texel(i), texel(i + 1), target + i, lanes, tintOpaque);
    if (i == count) return;
    // An odd last pixel goes through the same arithmetic in a padded copy.
    std::uint32_t last[2] = {target[i], 0};
    Blend2<kTinted>(texel(i), 0, last, lanes, tintOpaque);
    target[i] = last[0];
}

// A translucent colour, premultiplied, over a row.
void FillSpan(std::uint32_t* target, int count, Lanes premultiplied, Lanes inverse) {
    int i = 0;
    for (; i + 2 <= count; i += 2)
        Store(target + i, premultiplied + Div255(Load(target + i) * inverse));
    if (i == count) return;
    std::uint32_t last[2] = {target[i], 0};
    Store(last, premultiplied + Div255(Load(last) * inverse));
    target[i] = last[0];
}

// The part of `rect` inside `clip` and the target; empty rects come out with w or h <= 0.
PixelRect Visible(const ArgbPixels& target, PixelRect rect, PixelRect clip) {
    const int left = std::max({rect.x, clip.x, 0});
    const int top = std::max({rect.y, clip.y, 0});
    const int right = std::min({rect.x + rect.w, clip.x + clip.w, target.width});
    const int bottom = std::min({rect.y + rect.h, clip.y + clip.h, target.height});
    return {left, top, right - left, bottom - top};
}

} // namespace

void RectBlitter::Fill(const ArgbPixels& target, PixelRect rect, PixelRect clip, Color32 color) {
    const PixelRect area = Visible(target, rect, clip);
    if (area.w <= 0 || area.h <= 0 || color.a == 0) return;
    std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(area.y) * target.stride;
    if (color.a == 255) {
        const std::uint32_t value = Pack(255, color.r, color.g, color.b);
        for (int y = 0; y < area.h; ++y, row += target.stride)
            std::fill_n(row + area.x, area.w, value);
        return;
    }
    const Lanes a = Spread(color.a, color.a, color.a, color.a);
    const Lanes premultiplied = Div255(Spread(color.b, color.g, color.r, 255) * a);
    for (int y = 0; y < area.h; ++y, row += target.stride)
        FillSpan(row + area.x, area.w, premultiplied, 255 - a);
}

void RectBlitter::Copy(const ArgbPixels& target, const ArgbImage& image, PixelRect source,
                       PixelRect destination, bool flipX, bool flipY, Color32 tint, PixelRect clip,
                       bool opaqueTexels) {
    const PixelRect area = Visible(target, destination, clip);
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0) return;

    // 16.16 steps from one destination pixel's texel to the next, starting half a step in.
    const std::uint64_t stepX = (static_cast<std::uint64_t>(source.w) << 16) / destination.w;
    const std::uint64_t stepY = (static_cast<std::uint64_t>(source.h) << 16) / destination.h;
    auto texel = [](int index, std::uint64_t step) {
        return static_cast<int>((index * step + step / 2) >> 16);
    };

    const bool direct = stepX == 0x10000 && !flipX;
    if (!direct) {
        columns_.resize(area.w);
        for (int x = 0; x < area.w; ++x) {
            const int k = area.x + x - destination.x;
            columns_[x] = source.x + texel(flipX ? destination.w - 1 - k : k, stepX);
        }
    }
    const bool tinted = tint != Color32(255, 255, 255, 255);
    // The result then does not depend on what lies below.
    const bool overwrites = opaqueTexels && tint.a == 255;

    int drawnRow = -1;
    std::uint32_t* targetRow =
        target.pixels + static_cast<std::ptrdiff_t>(area.y) * target.stride + area.x;
    for (int y = 0; y < area.h; ++y, targetRow += target.stride) {
        const int k = area.y + y - destination.y;
        const int textureRow = source.y + texel(flipY ? destination.h - 1 - k : k, stepY);
        // Scaled up, neighbouring rows read the same texels.
        if (overwrites && textureRow == drawnRow) {
            std::memcpy(targetRow, targetRow - target.stride, area.w * sizeof *targetRow);
            continue;
        }
        drawnRow = textureRow;
        const std::uint32_t* texels =
            image.pixels + static_cast<std::ptrdiff_t>(textureRow) * image.width;
        if (overwrites && !tinted && !direct) {
            for (int x = 0; x < area.w; ++x)
                targetRow[x] = texels[columns_[x]];
            continue;
        }
        if (direct) {
            const std::uint32_t* span = texels + source.x + (area.x - destination.x);
            auto texel = [span](int i) { return span[i]; };
            if (tinted)
                BlendSpan<true>(texel, targetRow, area.w, tint);
            else
                BlendSpan<false>(texel, targetRow, area.w, tint);
        } else {
            const std::uint32_t* columns = columns_.data();
            auto texel = [texels, columns](int i) { return texels[columns[i]]; };
            if (tinted)
                BlendSpan<true>(texel, targetRow, area.w, tint);
            else
                BlendSpan<false>(texel, targetRow, area.w, tint);
        }
    }
}

} // namespace engine
