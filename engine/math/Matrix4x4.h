#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

// A 4x4 matrix acting on column vectors (M * v), stored column by column. mRC is row R,
// column C; operator[] takes the column-major index row + 4 * column.
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x),
          m11(column1.y), m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y),
          m22(column2.z), m32(column2.w), m03(column3.x), m13(column3.y), m23(column3.z),
          m33(column3.w) {}

    static const Matrix4x4 zero;
    static const Matrix4x4 identity;

    constexpr float& operator[](int index) {
        if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index out of range");
        return this->*Member(index);
    }
    constexpr float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    constexpr float& operator()(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3)
            throw std::out_of_range("Matrix4x4 row or column out of range");
        return this->*Member(row + column * 4);
    }
    constexpr float operator()(int row, int column) const {
        return const_cast<Matrix4x4&>(*this)(row, column);
    }

    constexpr Vector4 GetColumn(int index) const {
        const Matrix4x4& m = *this;
        return {m(0, index), m(1, index), m(2, index), m(3, index)};
    }
    constexpr Vector4 GetRow(int index) const {
        const Matrix4x4& m = *this;
        return {m(index, 0), m(index, 1), m(index, 2), m(index, 3)};
    }
    constexpr void SetColumn(int index, Vector4 column) {
        for (int row = 0; row < 4; ++row)
            (*this)(row, index) = column[row];
    }
    constexpr void SetRow(int index, Vector4 row) {
        for (int column = 0; column < 4; ++column)
            (*this)(index, column) = row[column];
    }

    // Transforms a position with the full matrix, dividing by the resulting w (projections).
    Vector3 MultiplyPoint(Vector3 point) const;
    // Transforms a position by an affine matrix: the bottom row is taken as (0, 0, 0, 1).
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                m20 * p.x + m21 * p.y + m22 * p.z + m23};
    }
    // Transforms a direction: no translation.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    float determinant() const;
    // The zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const { return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)}; }
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    static constexpr Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v) {
        return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {v.x, v.y, v.z, 1}};
    }
    static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    static constexpr Matrix4x4 Scale(Vector3 v) {
        return {{v.x, 0, 0, 0}, {0, v.y, 0, 0}, {0, 0, v.z, 0}, {0, 0, 0, 1}};
    }
    // Projections map the view volume to the cube -1..1 on every axis, with the camera
    // looking down -z. Degenerate extents (left == right, zNear == zFar) give non-finite
    // entries.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // fov is the vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                result(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) +
                                      a(row, 2) * b(2, column) + a(row, 3) * b(3, column);
            }
        }
        return result;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }

    // Approximate, column by column, with the tolerance of Vector4's equality.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
        for (int column = 0; column < 4; ++column) {
            if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
        }
        return true;
    }

private:
    static constexpr float Matrix4x4::*Member(int index) {
        constexpr float Matrix4x4::*members[16] = {
            &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
            &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
            &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
            &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
        return members[index];
    }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1.0f, 0.0f, 0.0f, 0.0f},
                                               {0.0f, 1.0f, 0.0f, 0.0f},
                                               {0.0f, 0.0f, 1.0f, 0.0f},
                                               {0.0f, 0.0f, 0.0f, 1.0f}};

} // namespace engine
