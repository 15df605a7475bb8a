/*
 * Gives GoogleTest text for the math types and two tolerant comparisons for use inside
 * EXPECT_TRUE. The comparisons return an AssertionResult whose message is built with
 * PrintToString, which in turn picks up the PrintTo overloads, so a failure names both values and
 * the tolerance or the angle.
 */
#pragma once

// Readable failure messages for the math value types, and rotation comparisons that treat q
// and -q as the same rotation.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace engine {

// The PrintTo overloads must stay in namespace engine, because GoogleTest finds them by
// argument-dependent lookup on the type. They are inline because several test sources can include
// this header.
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The channels are bytes, which a stream would print as characters. The casts make 65 print as 65
// and not as "A".
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
// Written row by row through m(row, column), so the text reads like the matrix on paper whatever
// its storage order.
inline void PrintTo(const Matrix4x4& m, std::ostream* os) {
    for (int row = 0; row < 4; ++row) {
        *os << (row == 0 ? "[" : " ");
        for (int column = 0; column < 4; ++column)
            *os << m(row, column) << (column < 3 ? ", " : "");
        *os << (row == 3 ? "]" : ";");
    }
}

} // namespace engine

namespace mathtest {

// Measured on the rotated axes rather than with Quaternion::Angle, which reports 0 for anything
// under about 0.16 degrees.
inline ::testing::AssertionResult
SameRotation(const engine::Quaternion& a, const engine::Quaternion& b, float maxDegrees = 0.01f) {
    using engine::Vector3;
    // Longest distance between the two images of a basis axis. Rotating by q or -q gives the same
    // image, so the sign of a quaternion plays no part.
    double chord = 0.0;
    for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        chord = std::max(chord, static_cast<double>((a * axis - b * axis).magnitude()));
    }
    // Unit vectors an angle t apart have a chord of 2 * sin(t / 2), which is inverted here. A
    // chord of 1.4142 gives asin(0.7071) = 45, doubled to 90 degrees. The min keeps rounding from
    // pushing the argument above 1, where asin returns NaN.
    const double angle = 2.0 * std::asin(std::min(chord / 2.0, 1.0)) * 180.0 / 3.14159265358979;
    if (angle <= maxDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b) << " differ by "
           << angle << " degrees";
}

inline ::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b,
                                       float tolerance = 1e-4f) {
    // The tolerance is a straight-line distance, not a limit per component. Being off by 1e-4 on
    // all three axes is about 1.73e-4 and fails the default.
    if ((a - b).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " is not within "
                                         << tolerance << " of " << ::testing::PrintToString(b);
}

} // namespace mathtest
