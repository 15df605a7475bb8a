/*
 * Builds, converts and blends rotations, doing nearly all of the arithmetic in double and
 * narrowing to float as the last step. Code that computes a new rotation here hands raw components
 * to ToFloat, which normalises them, so the formulas before it may leave a common scale factor in
 * place. LookRotation builds an orthonormal basis and reads the quaternion from it, or falls back
 * to FromToRotation when the up vector gives no usable side axis. Slerp and RotateTowards both end
 * in SlerpUnclamped, which itself gives way to LerpUnclamped for a quaternion of no length. The
 * functions share no mutable state.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Conversions run in double: a float quaternion near gimbal lock or near a half turn loses
// the digits that decide the result.
struct QuatD {
    double x, y, z, w;

    // Same component order as the float operator*, so the right operand turns first; Euler depends
    // on this.
    friend QuatD operator*(const QuatD& a, const QuatD& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
};

// Being double, these factors promote the float angle they multiply before any digits are lost.
constexpr double kDeg2Rad = std::numbers::pi / 180.0;
constexpr double kRad2Deg = 180.0 / std::numbers::pi;

// Interpolation falls back to a normalised lerp when the rotations are this close, where the
// slerp weights divide by a vanishing sine.
constexpr double kSlerpLinearDot = 0.9995;

Quaternion ToFloat(double x, double y, double z, double w) {
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    // Nothing can be divided by a vanishing length, so all-zero components become the identity.
    if (length < 1e-30) return Quaternion::identity;
    return {static_cast<float>(x / length), static_cast<float>(y / length),
            static_cast<float>(z / length), static_cast<float>(w / length)};
}

Quaternion ToFloat(const QuatD& q) {
    return ToFloat(q.x, q.y, q.z, q.w);
}

// Degrees wrapped into [0, 360). A tiny negative angle would round to 360.0f; it reads as 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 here.
    if (wrapped < 0.0) wrapped += 360.0;
    // Adding 0.0f turns a negative zero into a plain zero.
    const float result = static_cast<float>(wrapped) + 0.0f;
    return result >= 360.0f ? 0.0f : result;
}

// The rotation of an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(const double r[3], const double u[3], const double f[3]) {
    const double m00 = r[0], m10 = r[1], m20 = r[2];
    const double m01 = u[0], m11 = u[1], m21 = u[2];
    const double m02 = f[0], m12 = f[1], m22 = f[2];
    // The trace equals 4w² - 1 for a rotation matrix. Each branch takes the root of a component
    // known to be large, so s stays well away from zero in the divisions. A quarter turn about y
    // has trace 1, s = 2.828 and y = w = 2 / 2.828 = 0.7071.
    const double trace = m00 + m11 + m22;
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        return ToFloat((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s);
    }
    if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return ToFloat(0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    // A half turn about y has diagonal (-1, 1, -1) and trace -1, so it lands here: s = 4, y = 1
    // and w = 0.
    if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return ToFloat((m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s);
    }
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return ToFloat((m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s);
}

bool NormaliseD(Vector3 v, double out[3]) {
    const double x = v.x, y = v.y, z = v.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    // Written as a negated comparison so that a NaN length is refused too. out is left unwritten
    // on false, so callers must test the result before reading it.
    if (!(length > 1e-20)) return false;
    out[0] = x / length;
    out[1] = y / length;
    out[2] = z / length;
    return true;
}

// out must not be the same array as a or b, because each component is stored before the next one
// is computed.
void CrossD(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // A quaternion holds half the turn: 90 degrees about y gives y = w = sin(45°) = 0.7071.
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    return ToFloat(qy * qx * qz);
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x, qy = y, qz = z, qw = w;
    // The matrix entries below hold only for unit length, so the copy is normalised first, in
    // double.
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (!(length > 1e-30)) return Vector3::zero;
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;

    // Entries of the rotation matrix R = Ry * Rx * Rz: m12 = -sin(x), and the pairs below are
    // cos(x) times the sine and cosine of y (column 2) and of z (row 1).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // Never negative, so x is read as -90..90 before wrapping. Euler(100, 0, 0) therefore reads
    // back as (80, 180, 180), the same rotation.
    const double cosX = std::hypot(m10, m11);

    double ex, ey, ez;
    // Below this cos(x) the y and z read from the matrix are dominated by the rounding of a
    // float quaternion; snapping to the lock costs less than 1e-5 radians.
    if (cosX < 1e-5) {
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m01 = 2.0 * (qx * qy - qw * qz);
        ez = 0.0;
        // With x at 90, m01 and m00 are the sine and cosine of y - z; at -90, -m01 and m00 are
        // those of y + z. Euler(90, 50, 20) thus reads back as (90, 30, 0).
        if (m12 < 0.0) {
            ex = 90.0;
            ey = std::atan2(m01, m00) * kRad2Deg;
        } else {
            ex = -90.0;
            ey = std::atan2(-m01, m00) * kRad2Deg;
        }
    } else {
        ex = std::atan2(-m12, cosX) * kRad2Deg;
        ey = std::atan2(m02, m22) * kRad2Deg;
        ez = std::atan2(m10, m11) * kRad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    double n[3];
    if (!NormaliseD(axis, n)) return identity;
    const double half = angle * kDeg2Rad * 0.5;
    const double s = std::sin(half);
    return ToFloat(n[0] * s, n[1] * s, n[2] * s, std::cos(half));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w just outside -1..1, where acos would return NaN.
    const double cw = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    angle = static_cast<float>(2.0 * std::acos(cw) * kRad2Deg);
    const double s = std::sqrt(1.0 - cw * cw);
    // s is the sine of half the angle. A float w reaches this only at exactly 1 or -1, where the
    // angle is 0 or 360 and the axis is undetermined.
    if (s < 1e-7) {
        axis = Vector3::right;
        return;
    }
    // s comes from the rounded w and may not match the length of (x, y, z), hence the second
    // normalisation.
    axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s),
                   static_cast<float>(q.z / s))
               .normalized();
}

// The conjugate over the squared length, which also inverts quaternions that are not unit: (0, 0,
// 0, 2) gives (0, 0, 0, 0.5). A zero squared length skips the division.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return {-q.x, -q.y, -q.z, q.w};
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // For unit quaternions this reports turns below about 0.16 degrees as exactly 0, and
    // RotateTowards then returns its target.
    if (dot > 1.0f - kEpsilon) return 0.0f;
    return static_cast<float>(std::acos(static_cast<double>(dot)) * 2.0 * kRad2Deg);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation; flipping b when the dot is negative picks the shorter way.
    const double sign = Dot(a, b) < 0.0f ? -1.0 : 1.0;
    const double u = 1.0 - t, v = sign * t;
    return ToFloat(a.x * u + b.x * v, a.y * u + b.y * v, a.z * u + b.z * v, a.w * u + b.w * v);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    const QuatD qa{a.x, a.y, a.z, a.w};
    QuatD qb{b.x, b.y, b.z, b.w};
    const double la = std::sqrt(qa.x * qa.x + qa.y * qa.y + qa.z * qa.z + qa.w * qa.w);
    const double lb = std::sqrt(qb.x * qb.x + qb.y * qb.y + qb.z * qb.z + qb.w * qb.w);
    if (!(la > 1e-30) || !(lb > 1e-30)) return LerpUnclamped(a, b, t);
    // The cosine of half the angle between the rotations; dividing by both lengths lets the inputs
    // be other than unit.
    double dot = (qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w) / (la * lb);
    if (dot < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        dot = -dot;
    }
    double wa, wb;
    // A dot of 0.9995 corresponds to rotations about 3.6 degrees apart.
    if (dot > kSlerpLinearDot) {
        wa = (1.0 - t) / la;
        wb = t / lb;
    } else {
        const double theta = std::acos(std::min(dot, 1.0));
        const double s = std::sin(theta);
        // For rotations 90 degrees apart theta is 45 degrees, so t = 0.5 weighs both by 0.3827 /
        // 0.7071 = 0.5412. Dividing by la and lb keeps a longer input from pulling the result
        // towards itself.
        wa = std::sin((1.0 - t) * theta) / s / la;
        wb = std::sin(t * theta) / s / lb;
    }
    return ToFloat(qa.x * wa + qb.x * wb, qa.y * wa + qb.y * wb, qa.z * wa + qb.z * wb,
                   qa.w * wa + qb.w * wb);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also keeps the division below from dividing by zero. With 90 degrees to go and a limit of
    // 30, t is 1/3.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    double f[3], up[3], r[3], u[3];
    if (!NormaliseD(forward, f)) return identity;
    bool haveUp = NormaliseD(upwards, up);
    if (haveUp) {
        CrossD(up, f, r);
        const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
        // Both inputs are unit vectors, so this length is the sine of the angle between them; near
        // zero they are parallel and define no side axis.
        haveUp = length > 1e-9;
        if (haveUp) {
            for (double& c : r)
                c /= length;
        }
    }
    if (!haveUp) return FromToRotation(Vector3::forward, forward);
    // f and r are perpendicular unit vectors, so u needs no normalising. The operand order
    // matters: forward x right gives up.
    CrossD(f, r, u);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    double a[3], b[3], c[3];
    if (!NormaliseD(from, a) || !NormaliseD(to, b)) return identity;
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    // For opposite vectors both the cross product and 1 + dot vanish, leaving no axis to
    // normalise.
    if (dot < -1.0 + 1e-12) {
        // Any axis perpendicular to `from` will do; take the one least parallel to it.
        const double ax = std::fabs(a[0]), ay = std::fabs(a[1]), az = std::fabs(a[2]);
        // Exactly one entry is 1, ties going to the earlier axis. For a = (0, 0, 1) it is x, and
        // the cross product gives a half turn about y.
        const double other[3] = {ax <= ay && ax <= az ? 1.0 : 0.0, ay < ax && ay <= az ? 1.0 : 0.0,
                                 az < ax && az < ay ? 1.0 : 0.0};
        CrossD(a, other, c);
        return ToFloat(c[0], c[1], c[2], 0.0);
    }
    // The half-way quaternion: (a x b, 1 + a.b) normalised turns a onto b by their angle.
    CrossD(a, b, c);
    // From x to y, c is (0, 0, 1) and 1 + dot is 1, which normalises to z = w = 0.7071, a quarter
    // turn.
    return ToFloat(c[0], c[1], c[2], 1.0 + dot);
}

Quaternion Quaternion::normalized() const {
    // Squaring in double keeps very small or very large floats from underflowing or overflowing
    // before the length is tested.
    const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                    static_cast<double>(z) * z + static_cast<double>(w) * w);
    if (length < Mathf::Epsilon) return identity;
    return ToFloat(x, y, z, w);
}

} // namespace engine
