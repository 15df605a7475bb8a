#pragma once

#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees. Euler angles follow one convention
// everywhere: the rotation turns about z first, then x, then y (all about the fixed axes), so
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
struct Quaternion {
    // Rotations whose dot product exceeds 1 - kEpsilon compare equal.
    static constexpr float kEpsilon = 0.000001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // A default-constructed quaternion is the identity rather than all zeros, which would be
    // no rotation at all and turn every vector it touches into zero.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    constexpr float& operator[](int index) {
        switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Quaternion index out of range");
        }
    }
    constexpr float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360); x comes back in [0, 90] or [270, 360). At x = 90 or 270 (gimbal
    // lock) only y - z (or y + z) is determined; the whole turn is then reported in y, z = 0.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

    // A zero axis gives the identity; the axis need not be normalised.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in [0, 360]; the identity reports angle 0 about the x axis.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, 0 for q and -q.
    static float Angle(Quaternion a, Quaternion b);

    // Interpolation takes the shorter way round and returns a unit quaternion. Lerp and Slerp
    // clamp t to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta; never overshoots.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // The rotation whose forward axis is `forward` and whose up axis is as close to `upwards`
    // as possible. A zero forward gives the identity; an `upwards` parallel to `forward` gives
    // the shortest turn from Vector3::forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0.0f, 1.0f, 0.0f});
    // The shortest rotation that turns `from` onto `to`. Opposite vectors turn 180 degrees
    // about an axis perpendicular to `from`; a zero vector gives the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // The identity for a quaternion too short to normalise.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    static Quaternion Normalize(Quaternion q) { return q.normalized(); }

    // a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }

    // Rotates a point; assumes a unit quaternion.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 p) {
        const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
        const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
        const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
        const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }

    // Approximate: equal when the dot product exceeds 1 - kEpsilon. q and -q are the same
    // rotation but do not compare equal; compare with Angle for that.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return Dot(a, b) > 1.0f - kEpsilon;
    }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine
