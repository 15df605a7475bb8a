#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <stdexcept>

namespace engine {

// A colour with float channels, nominally 0..1 but not clamped: arithmetic may leave the range
// and only the conversion to Color32 clamps.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    // Implicit both ways, channel for channel (r, g, b, a as x, y, z, w).
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    constexpr float& operator[](int index) {
        switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw std::out_of_range("Color index out of range");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Color&>(*this)[index]; }

    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Channel by channel, as a tint.
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float f) {
        return {c.r * f, c.g * f, c.b * f, c.a * f};
    }
    friend constexpr Color operator*(float f, Color c) { return c * f; }
    friend constexpr Color operator/(Color c, float f) {
        return {c.r / f, c.g / f, c.b / f, c.a / f};
    }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator-=(Color c) { return *this = *this - c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }
    constexpr Color& operator*=(float f) { return *this = *this * f; }

    // Approximate, with the tolerance of Vector4's equality.
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

// A colour with 8-bit channels, as stored in images. Converting from Color clamps each channel
// to 0..1 and rounds to the nearest of 0..255 (halves to even); converting back divides by 255.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // t clamped to 0..1; channels are interpolated and cut towards zero.
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    static constexpr Color32 LerpUnclamped(Color32 from, Color32 to, float t) {
        return {Channel(from.r, to.r, t), Channel(from.g, to.g, t), Channel(from.b, to.b, t),
                Channel(from.a, to.a, t)};
    }

    friend constexpr bool operator==(Color32, Color32) = default;

private:
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
    }
    // An extrapolated channel keeps the low 8 bits of its integer part, like an 8-bit store,
    // instead of an undefined out-of-range conversion; absurd values and NaN give 0.
    static constexpr std::uint8_t Channel(std::uint8_t from, std::uint8_t to, float t) {
        const float value = from + (to - from) * t;
        if (!(value > -1e9f && value < 1e9f)) return 0;
        return static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF);
    }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// Slightly orange rather than (1, 1, 0); templates authored against this palette expect it.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

} // namespace engine
