// Rotation conventions: left-handed, z then x then y, Euler angles read back in [0, 360).
#include "engine/core/math/quaternion.h"

#include <gtest/gtest.h>

#include "engine/core/math/mathf.h"
#include "tests/support/expect_near.h"

using engine::ExpectNear;
using engine::Quaternion;
using engine::Vector3;

TEST(Quaternion, AxisRotationsFollowLeftHandedRules) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // Two-axis rows fail if the order is swapped. In the fourth, x turns up to forward and y then
    // turns forward to right; with y first, up would stay put and end at forward.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        // z is applied before x, and x before y.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

TEST(Quaternion, EulerRoundTripInRange) {
    const Vector3 angles[] = {
        {10, 20, 30}, {-10, -20, -30}, {80, 350, 5}, {0, 180, 0}, {45, 0, 270}};
    for (Vector3 e : angles) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (float v : {back.x, back.y, back.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
        // Same rotation, whatever the representation.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.05f);
        // Read-back never returns negatives, so the input is wrapped before comparing: -10 becomes
        // 350. Components can be compared directly because each x here lies within 90 degrees of
        // zero, where the angles are unique.
        auto wrap = [](float d) { return engine::Mathf::Repeat(d, 360.0f); };
        ExpectNear(back, {wrap(e.x), wrap(e.y), wrap(e.z)}, 0.05f);
    }
    // Gimbal lock keeps the rotation.
    Quaternion locked = Quaternion::Euler(90, 30, 10);
    // At x = 90, y and z turn about the same axis, so (90, 30, 10) and (90, 20, 0) are one
    // rotation. Only the rotations are compared, not the angles.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(locked.eulerAngles()), locked), 0.1f);
}

TEST(Quaternion, LookRotationFacesForwardWithUp) {
    Vector3 dir = Vector3(1, 0.5f, 2).normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    ExpectNear(q * Vector3::forward(), dir);
    // A level right axis means the look rotation adds no roll.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-4f);
}
