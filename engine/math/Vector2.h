/*
 * Provides a two-float value type with component-wise arithmetic, lengths, angles and
 * interpolation. Operations return new values, apart from the setters, the in-place Scale and
 * Normalize, and the compound assignments. Lengths derive from sqrMagnitude, and comparisons
 * against a limit work on squares where that spares a root. Near-zero vectors are handled by
 * thresholds: normalized() and equality use kEpsilon, while Angle uses a far smaller bound of its
 * own.
 */
#pragma once

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

struct Vector2 {
    // Below this length a vector counts as zero; its square is the equality tolerance.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares the product of the two lengths with this. Two vectors of length 1e-6 give
    // 1e-12 and still have an angle, although normalized() turns each into zero.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, because the type is incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    constexpr float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            // In a constant expression, reaching this throw is a compile error.
            throw std::out_of_range("Vector2 index out of range");
        }
    }
    // Reuses the switch above. Dropping const is harmless because the reference is only read and
    // the result is returned by value.
    constexpr float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Squares overflow to infinity once a component passes about 1.8e19, and magnitude() follows.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero for vectors too short to have a direction.
    Vector2 normalized() const {
        const float mag = magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8).
        return mag > kEpsilon ? Vector2(x / mag, y / mag) : Vector2();
    }
    void Normalize() { *this = normalized(); }
    static Vector2 Normalize(Vector2 v) { return v.normalized(); }

    constexpr void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // Unsigned angle in degrees, 0 when either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product gives both lengths multiplied together.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the quotient of parallel vectors slightly past 1, where acos would
        // return NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // (3, 4) limited to 2 compares 25 with 4 and becomes (1.2, 1.6); a vector within the limit
        // comes back untouched.
        if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
        return v;
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // t = 0 gives a exactly, t = 1 gives b up to rounding, and values outside 0..1 extrapolate
        // along the line.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Never overshoots: returns target once it is within maxDistanceDelta.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 to = target - current;
        const float sqrDist = to.sqrMagnitude();
        // The zero test stands apart because a negative step skips the second test, and the
        // division below needs a non-zero distance. Comparing with <= makes a step of exactly the
        // distance land on target itself, free of rounding.
        if (sqrDist == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // From (0, 0) towards (3, 4) by 2 this gives (1.2, 1.6). A negative step moves away from
        // target.
        return current + to / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Component by component, not a dot product; use Dot for that.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }

    // Approximate: equal when the squared distance is below kEpsilon squared (1e-10), so
    // values that went through a little arithmetic still compare equal. Not transitive.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        // A NaN or infinite component in both vectors makes the difference NaN and the comparison
        // false, so positiveInfinity does not equal itself.
        return dx * dx + dy * dy < kEpsilon * kEpsilon;
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

} // namespace engine
