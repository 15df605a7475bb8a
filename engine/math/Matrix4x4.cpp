/*
 * Builds transform and projection matrices and computes determinants and inverses. Both
 * determinant() and inverse() run the same double-precision cofactor expansion and narrow to float
 * only at the end. The builders use column vectors, with translation in the last column, and the
 * projections look down negative z and map the visible depth to -1..1. MultiplyPoint performs the
 * divide by w that a perspective matrix needs.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Cofactor expansion in double: scene matrices chain several scales and rotations, and a
// float inverse of a badly scaled matrix loses most of its digits.
struct Inverse4 {
    double inv[16];
    double det;
};

// Fills inv with the transposed cofactors, not yet divided by the determinant; inverse() does
// that. The formulas hold for row or column storage alike, because the inverse of a transpose is
// the transpose of the inverse.
Inverse4 Adjugate(const Matrix4x4& matrix) {
    double m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = matrix[i];
    Inverse4 r{};
    double* inv = r.inv;
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Expands along the first four elements, reusing cofactors computed above, so it must come
    // after them.
    r.det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    return r;
}

} // namespace

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    // w holds the reciprocal of the homogeneous coordinate. With a bottom row of 0, 0, 0, 1 it is
    // 1 and the result equals MultiplyPoint3x4.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return MultiplyPoint3x4(p) * w;
}

float Matrix4x4::determinant() const {
    // The narrowing can turn a tiny determinant into 0 although inverse() still succeeds: a
    // uniform scale of 1e-16 has determinant 1e-48, below the smallest float.
    return static_cast<float>(Adjugate(*this).det);
}

Matrix4x4 Matrix4x4::inverse() const {
    const Inverse4 a = Adjugate(*this);
    // A singular matrix, or one with an infinite or NaN determinant, gives the zero matrix. Only
    // an exact zero counts as singular, so nearly singular matrices are still inverted.
    if (a.det == 0.0 || !std::isfinite(a.det)) return zero;
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result[i] = static_cast<float>(a.inv[i] / a.det);
    return result;
}

// Scales first, then rotates, then translates. The quaternion must have unit length, as it is not
// normalised here. For 90 degrees about z, zz and wz are both 1, so right becomes (0, scale.x, 0)
// and up becomes (-scale.y, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    const Vector4 right{(1.0f - (yy + zz)) * scale.x, (xy + wz) * scale.x, (xz - wy) * scale.x,
                        0.0f};
    const Vector4 up{(xy - wz) * scale.y, (1.0f - (xx + zz)) * scale.y, (yz + wx) * scale.y, 0.0f};
    const Vector4 forward{(xz + wy) * scale.z, (yz - wx) * scale.z, (1.0f - (xx + yy)) * scale.z,
                          0.0f};
    return {right, up, forward, {position.x, position.y, position.z, 1.0f}};
}

// Maps the box to -1..1 on each axis, with z = -zNear going to -1 and z = -zFar to 1. For left 0
// and right 800, m00 is 0.0025 and m03 is -1, so x = 800 lands on 1. Opposite bounds must differ,
// since their differences are divisors.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle in degrees; dividing by 360 halves it and converts to radians
    // in one step. 90 degrees gives pi / 4 and a cotangent of 1.
    const double halfFov = fov * std::numbers::pi / 360.0;
    const float cotangent = static_cast<float>(1.0 / std::tan(halfFov));
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Makes w equal to -z, the distance in front of the camera. With zNear 1 and zFar 3, m22 is -2
    // and m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

} // namespace engine
