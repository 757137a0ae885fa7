// Matrix4x4: transform matrices agree with the Transform's own conversions, the inverse undoes
// them, and the projections map the clip planes where the camera expects them.
#include "engine/core/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene3d/transform_matrix.h"
#include "engine/testing/harness.h"
#include "tests/support/expect_near.h"

namespace engine {
namespace {

// Builds transform, projection and look-at matrices and checks where they send known points and
// directions. The first test needs a loaded scene, because it compares the matrices with a live
// three-level Transform chain; the others work on plain numbers. Rounded results are compared with
// a tolerance, while the singular matrix must give exact zeros.
TEST(Matrix4x4Test, ChainOfTransformsMatchesTheTransformConversions) {
    testing::Harness harness;
    Ref<GameObject> child;
    harness.LoadScene([&] {
        auto root = GameObject::Create("Root");
        root->transform()->SetLocalPosition({1, 2, 3});
        root->transform()->SetLocalEulerAngles({30, 45, 10});
        root->transform()->SetLocalScale({2, 0.5f, 3});
        auto mid = GameObject::Create("Mid", root->transform());
        mid->transform()->SetLocalPosition({-4, 0, 1});
        // The quarter turn makes the root's scale meet swapped axes: the child's x axis is
        // stretched by the root's y scale, 0.5, and its y axis by 2 * 2 = 4. Multiplying the
        // scales axis by axis would give 2 and 1, so a wrong order of composition shows.
        mid->transform()->SetLocalEulerAngles({0, 0, 90});
        child = GameObject::Create("Child", mid->transform());
        child->transform()->SetLocalPosition({0.5f, 1, -2});
        child->transform()->SetLocalScale({1, 2, 1});
    });
    const Transform* t = child->transform();
    Matrix4x4 m = TransformMatrix::LocalToWorld(t);
    Matrix4x4 inv = TransformMatrix::WorldToLocal(t);
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, -2, 3), Vector3(-5, 4, 0.25f)}) {
        ExpectNear(m.MultiplyPoint3x4(p), t->TransformPoint(p));
        ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
        ExpectNear(m.MultiplyVector(p), t->TransformVector(p));
    }
    // Covers the bottom row too, which MultiplyPoint3x4 does not read.
    Matrix4x4 product = m * inv;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1.0f : 0.0f, 1e-4f);
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    // With no inverse to return, the result is the zero matrix instead of a division by the zero
    // determinant.
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ProjectionsMapTheClipPlanes) {
    struct Case {
        const char* name;
        Matrix4x4 projection;
        Vector3 point;
        Vector3 clip;
    };
    Matrix4x4 persp = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 11.0f);
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    const Case cases[] = {
        {"perspective near centre", persp, {0, 0, 1}, {0, 0, -1}},
        {"perspective far centre", persp, {0, 0, 11}, {0, 0, 1}},
        // tan(45°) = 1: the top edge at depth 5 is y = 5, the right edge x = 10.
        {"perspective top right", persp, {10, 5, 5}, {1, 1, 0.5f}},
        {"ortho corner near", ortho, {-4, -2, 1}, {-1, -1, -1}},
        {"ortho corner far", ortho, {4, 2, 11}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // MultiplyPoint divides by w, which the perspective cases need: {10, 5, 5} becomes x = 5,
        // y = 5, w = 5 and then 1, 1.
        Vector3 got = c.projection.MultiplyPoint(c.point);
        EXPECT_NEAR(got.x, c.clip.x, 1e-5f);
        EXPECT_NEAR(got.y, c.clip.y, 1e-5f);
        // Perspective depth is not linear: check the planes exactly, the middle only by range.
        if (c.clip.z == 0.5f) {
            // The 0.5 in the table marks this branch and is not the expected depth. With -1 at z =
            // 1 and 1 at z = 11, depth is 1.2 - 2.2 / z, so z = 5 gives 0.76.
            EXPECT_GT(got.z, -1.0f);
            EXPECT_LT(got.z, 1.0f);
        } else {
            EXPECT_NEAR(got.z, c.clip.z, 1e-5f);
        }
    }
}

TEST(Matrix4x4Test, LookAtPointsForwardAtTheTarget) {
    Matrix4x4 m = Matrix4x4::LookAt({1, 1, 1}, {1, 1, 11}, Vector3::up());
    // The matrix places an object at the eye, local to world; a view matrix would instead take {1,
    // 1, 1} to the origin.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 0}), {1, 1, 1});
    ExpectNear(m.MultiplyVector(Vector3::forward()), {0, 0, 1});
    Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), {1, 0, 0});
    ExpectNear(side.MultiplyVector(Vector3::up()), {0, 1, 0});
    // Left-handed: looking along +x, the right hand points along -z.
    ExpectNear(side.MultiplyVector(Vector3::right()), {0, 0, -1});
}

}  // namespace
}  // namespace engine
