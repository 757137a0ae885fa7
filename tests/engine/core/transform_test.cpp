// Transform math: Euler angles round trip in [0, 360), world and local conversions through a
// rotated and scaled parent chain, and SetParent keeping world or local values.
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "tests/support/expect_near.h"

using engine::ExpectNear;
using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using engine::testing::Harness;

TEST(TransformMath, EulerAnglesReadBackInRange) {
    Harness h;
    Ref<GameObject> go = GameObject::Create("x");
    struct Case {
        Vector3 set, read;
    };
    // Negative and over-full angles come back wrapped into one turn: -45 reads as 315 and 370 as
    // 10.
    const Case cases[] = {
        {{0, 0, -30}, {0, 0, 330}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, 370, 0}, {315, 10, 0}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    // The object has no parent, so local and world angles must agree for every row.
    for (const Case& c : cases) {
        go->transform()->SetLocalEulerAngles(c.set);
        ExpectNear(go->transform()->localEulerAngles(), c.read);
        ExpectNear(go->transform()->eulerAngles(), c.read);
    }
    // Left-handed, y up: turning 90 degrees about y points forward along +x.
    go->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(go->transform()->forward(), Vector3::right());
    ExpectNear(go->transform()->right(), Vector3::back());
    ExpectNear(go->transform()->up(), Vector3::up());
}

TEST(TransformMath, PointsRoundTripThroughARotatedScaledChain) {
    Harness h;
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> mid = GameObject::Create("mid", root->transform());
    Ref<GameObject> leaf = GameObject::Create("leaf", mid->transform());
    root->transform()->SetLocalPosition({1, 2, 3});
    root->transform()->SetLocalEulerAngles({0, 90, 0});
    root->transform()->SetLocalScale({2, 2, 2});
    mid->transform()->SetLocalPosition({0, 0, 1});
    mid->transform()->SetLocalEulerAngles({0, 0, 90});
    leaf->transform()->SetLocalPosition({1, 0, 0});

    // mid sits 1 forward of root in root space: scaled by 2, turned to +x.
    ExpectNear(mid->transform()->position(), {3, 2, 3});
    // leaf: mid's x axis is turned to y by mid's z rotation, scaled by 2.
    ExpectNear(leaf->transform()->position(), {3, 4, 3});
    // Only root is scaled, so the product down the chain is 2 on each axis; being uniform, it is
    // not disturbed by the rotations between.
    ExpectNear(leaf->transform()->lossyScale(), {2, 2, 2});

    const Vector3 points[] = {{0, 0, 0}, {1, -2, 5}, {-3, 0.5f, 7}};
    // These round trips prove only that each pair of conversions are inverses of each other. The
    // absolute results are pinned by the two world positions above. Vectors go world to local
    // first, the other two local to world first.
    for (Vector3 p : points) {
        ExpectNear(leaf->transform()->InverseTransformPoint(leaf->transform()->TransformPoint(p)),
                   p);
        ExpectNear(leaf->transform()->TransformVector(leaf->transform()->InverseTransformVector(p)),
                   p);
        ExpectNear(
            leaf->transform()->InverseTransformDirection(leaf->transform()->TransformDirection(p)),
            p);
    }
    // Setting a world position lands there whatever the chain.
    leaf->transform()->SetPosition({-1, 5, 9});
    // The setter has to solve for a local position through both parents. Taking off mid's position
    // (3, 2, 3) leaves (-4, 3, 6); undoing root's turn, the scale of 2 and mid's turn gives a
    // local position of (1.5, 3, -2).
    ExpectNear(leaf->transform()->position(), {-1, 5, 9});
    Quaternion q = Quaternion::Euler(30, 40, 50);
    leaf->transform()->SetRotation(q);
    // The angles are read in world space, so the turns of root and mid must have been cancelled in
    // leaf's local rotation.
    ExpectNear(leaf->transform()->eulerAngles(), {30, 40, 50});
}

TEST(TransformMath, SetParentKeepsWorldOrLocalValues) {
    Harness h;
    Ref<GameObject> parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    a->transform()->SetLocalPosition({1, 2, 3});
    b->transform()->SetLocalPosition({1, 2, 3});

    // With true the world pose stays and the local values change to make up for the parent. Here
    // the local position becomes (-1.5, 1, -4.5), the local y angle 270 and the local scale 0.5.
    a->transform()->SetParent(parent->transform(), true);
    ExpectNear(a->transform()->position(), {1, 2, 3});
    ExpectNear(a->transform()->eulerAngles(), {0, 0, 0});
    ExpectNear(a->transform()->lossyScale(), {1, 1, 1});

    // With false the local values stay and the object moves in the world: (1, 2, 3) is doubled to
    // (2, 4, 6), turned to (6, 4, -2) and shifted by 10 in x, ending at (16, 4, -2).
    b->transform()->SetParent(parent->transform(), false);
    ExpectNear(b->transform()->localPosition(), {1, 2, 3});
    ExpectNear(b->transform()->position(), parent->transform()->TransformPoint({1, 2, 3}));
}

TEST(TransformMath, MovementHelpers) {
    Harness h;
    Ref<GameObject> go = GameObject::Create("x");
    engine::Transform* t = go->transform();
    t->SetEulerAngles({0, 90, 0});
    t->Translate({0, 0, 2});  // along its own forward, which is +x
    ExpectNear(t->position(), {2, 0, 0});
    // World space ignores the object's 90 degree turn, so the same offset now moves it along z
    // instead of x.
    t->Translate({0, 0, 2}, engine::Space::World);
    ExpectNear(t->position(), {2, 0, 2});
    t->Rotate({0, 90, 0});
    ExpectNear(t->eulerAngles(), {0, 180, 0});
    // The target is 8 units along +z from the current position (2, 0, 2), so looking at it
    // replaces the 180 degree heading left by the rotation above.
    t->LookAt(Vector3(2, 0, 10));
    ExpectNear(t->forward(), Vector3::forward());
}
