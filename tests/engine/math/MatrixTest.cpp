/*
 * Checks Matrix4x4 against independent arithmetic: quaternion and vector formulas, products that
 * must give identity, and corner points worked out by hand. The transform and inverse tests both
 * walk the shared placement list, so a new row there reaches both. That list and the points are
 * constant and the tests build their own matrices, so they can run in any order.
 */
#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The last row mirrors x, which makes the determinant negative, and the one before it mixes
// unequal scales with large angles, so a shortcut that assumes uniform positive scale fails here.
const std::vector<Placement> kPlacements = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 0, 90}, {1, 1, 1}},
    {{-5, 0.5f, 8}, {30, -45, 10}, {2, 2, 2}},
    {{100, -200, 0.25f}, {-80, 170, 300}, {0.5f, 3, 1.25f}},
    {{0, 0, -10}, {90, 30, 0}, {-1, 1, 1}},
};

const std::vector<Vector3> kPoints = {{0, 0, 0}, {1, 0, 0}, {0, -2, 5}, {3.5f, 4, -1}};

TEST(Matrix4x4Transform, TrsAgreesWithQuaternionRotation) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(::testing::PrintToString(p.euler));
        const Quaternion q = Quaternion::Euler(p.euler);
        const Matrix4x4 rotate = Matrix4x4::Rotate(q);
        const Matrix4x4 trs = Matrix4x4::TRS(p.position, q, p.scale);
        // The rightmost factor acts first: scale, then rotate, then translate, so the offset is
        // neither rotated nor scaled.
        const Matrix4x4 composed =
            Matrix4x4::Translate(p.position) * rotate * Matrix4x4::Scale(p.scale);
        EXPECT_EQ(trs, composed);
        for (const Vector3& v : kPoints) {
            const Vector3 expected = p.position + q * Vector3::Scale(p.scale, v);
            EXPECT_TRUE(Near(rotate.MultiplyVector(v), q * v));
            EXPECT_TRUE(Near(trs.MultiplyPoint3x4(v), expected));
            EXPECT_TRUE(Near(trs.MultiplyPoint(v), expected));
            EXPECT_TRUE(Near(trs.MultiplyVector(v), q * Vector3::Scale(p.scale, v)));
            // With w = 1 the fourth column adds the translation, which MultiplyVector above leaves
            // out.
            const Vector4 h = trs * Vector4(v.x, v.y, v.z, 1.0f);
            EXPECT_TRUE(Near(Vector3(h), expected));
        }
    }
}

TEST(Matrix4x4Inverse, UndoesTransformsAndProjections) {
    std::vector<Matrix4x4> matrices;
    for (const Placement& p : kPlacements)
        matrices.push_back(Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale));
    matrices.push_back(Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000));
    matrices.push_back(Matrix4x4::Ortho(0, 1080, 0, 1920, -100, 100));
    for (const Matrix4x4& m : matrices) {
        SCOPED_TRACE(::testing::PrintToString(m));
        EXPECT_EQ(m * m.inverse(), Matrix4x4::identity);
        EXPECT_EQ(m.inverse() * m, Matrix4x4::identity);
        EXPECT_EQ(Matrix4x4::Inverse(m).inverse(), m);
    }
    // Rotation and translation do not alter the determinant, so it is the product of the scales: 2
    // * 4 * 8 = 64.
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 4, 8});
    EXPECT_NEAR(trs.determinant(), 64.0f, 1e-3f);
    EXPECT_TRUE(Near(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4({5, -6, 7})), {5, -6, 7}));
}

TEST(Matrix4x4Inverse, SingularMatrixGivesZero) {
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
    // y is flattened, so the determinant is 1 * 0 * 1 = 0 and no inverse exists; the answer is the
    // zero matrix, not an exception.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).determinant(), 0.0f);
}

TEST(Matrix4x4Projection, MapsTheViewVolumeToTheUnitCube) {
    // The view looks down negative z, so near 0.5 lies at z = -0.5 and maps to -1. The middle of
    // the volume, x (-2 + 6) / 2 = 2, y 3 and z -5.25, lands on the origin.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 6, 1, 5, 0.5f, 10);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-2, 1, -0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({6, 5, -10}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({2, 3, -5.25f}), {0, 0, 0}));

    const float nearZ = 1, farZ = 100;
    const Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, nearZ, farZ);
    // With a 90 degree vertical field the top edge of the near plane is at y = near.
    EXPECT_TRUE(Near(perspective.MultiplyPoint({2, 1, -nearZ}), {1, 1, -1}));
    EXPECT_TRUE(Near(perspective.MultiplyPoint({0, 0, -farZ}), {0, 0, 1}, 1e-3f));
    // At the far plane the half height is 100 * tan 45 = 100 and aspect 2 makes the half width
    // 200, so this is the lower left corner once divided by w.
    EXPECT_TRUE(Near(perspective.MultiplyPoint({-200, -100, -farZ}), {-1, -1, 1}, 1e-3f));
}

TEST(Matrix4x4Access, ElementsAreColumnMajor) {
    Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(m.m03, 7);
    EXPECT_EQ(m(1, 3), 8);
    // The flat index is row + 4 * column, here 2 + 4 * 3 = 14.
    EXPECT_EQ(m[14], 9);
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
    m(2, 0) = 5;
    EXPECT_EQ(m.m20, 5);
    EXPECT_EQ(m[2], 5);
    m.SetRow(3, {1, 2, 3, 4});
    EXPECT_EQ(m.GetColumn(1), Vector4(0, 1, 0, 2));
    m.SetColumn(0, {4, 3, 2, 1});
    EXPECT_EQ(m.transpose().GetRow(0), Vector4(4, 3, 2, 1));
    EXPECT_EQ(Matrix4x4::Transpose(m).transpose(), m);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m(0, 4), std::out_of_range);
    EXPECT_THROW(m(-1, 0), std::out_of_range);
}

} // namespace
