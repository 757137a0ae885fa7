// Ray casts: the closest collider wins, layer masks filter, inactive objects and disabled
// colliders are never hit, boxes turn and stretch with their objects, spheres stay round, and a
// single collider can be cast against on its own.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "engine/scene3d/sphere_collider.h"
#include "engine/testing/harness.h"
#include "tests/support/expect_near.h"

namespace engine {
namespace {

class RaycastTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.LoadScene([] {});
    }

    Ref<BoxCollider> Box(const char* name, Vector3 position, const char* layer = "Default",
                         Transform* parent = nullptr) {
        auto go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        go->SetLayer(LayerMask::NameToLayer(layer));
        return go->AddComponent<BoxCollider>();
    }

    testing::Harness harness;
    // Looking along +z from z = -10.
    Ray forward{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(RaycastTest, ClosestHitWinsWhateverTheOrderOfMaking) {
    Ref<BoxCollider> far = Box("Far", {0, 0, 5});
    Ref<BoxCollider> nearBox = Box("Near", {0, 0, 0});
    Box("Aside", {5, 0, -5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.get(), nearBox.get());
    EXPECT_EQ(hit.gameObject(), nearBox->gameObject());
    EXPECT_EQ(hit.transform(), nearBox->transform());
    ExpectNear(hit.point, {0, 0, -0.5f});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    // The near box beyond reach: nothing within 9 units; the far box is reached within 15.
    EXPECT_FALSE(Physics::Raycast(forward, hit, 9.0f));
    nearBox->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit, 15.0f));
    EXPECT_EQ(hit.collider.get(), far.get());
}

TEST_F(RaycastTest, MissLeavesAnEmptyHit) {
    Box("Box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, -10}, {0, 0, 1}), hit));
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector3::zero());
    EXPECT_EQ(hit.transform(), nullptr);
}

TEST_F(RaycastTest, LayerMaskFiltersByTheObjectsLayer) {
    Ref<BoxCollider> scene = Box("Wall", {0, 0, 0}, "Scene");
    Ref<BoxCollider> target = Box("Target", {0, 0, 3}, "Target");
    Box("Cross", {0, 0, -3}, "CrossLayer");
    struct Case {
        const char* name;
        int mask;
        const Collider* expected;
    };
    const Case cases[] = {
        {"target only", LayerMask::GetMask({"Target"}), target.get()},
        {"target and scene", LayerMask::GetMask({"Target", "Scene"}), scene.get()},
        {"unused layer", LayerMask::GetMask({"Water"}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(forward, hit, 1000.0f, c.mask), c.expected != nullptr);
        EXPECT_EQ(hit.collider.get(), c.expected);
    }
    // "Ignore Raycast" is left out by default.
    Box("Ignored", {0, 0, -6}, "Ignore Raycast");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Cross");
    ASSERT_TRUE(Physics::Raycast(forward, hit, Physics::Infinity, Physics::AllLayers));
    EXPECT_EQ(hit.gameObject()->name(), "Ignored");
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledCollidersAreNeverHit) {
    auto carrier = GameObject::Create("Carrier");
    Ref<BoxCollider> inner = Box("Inner", {0, 0, 0}, "Default", carrier->transform());
    Ref<BoxCollider> behind = Box("Behind", {0, 0, 4});
    RaycastHit hit;
    carrier->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.get(), behind.get());
    EXPECT_FALSE(inner->Raycast(forward, hit, 100.0f));
    carrier->SetActive(true);
    inner->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider.get(), behind.get());
    EXPECT_FALSE(inner->Raycast(forward, hit, 100.0f));
    behind->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(RaycastTest, DestroyedColliderIsGoneAfterTheFrame) {
    Ref<BoxCollider> box = Box("Box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    Object::Destroy(box->gameObject());
    harness.Step();
    EXPECT_FALSE(hit.collider);  // the kept hit reads null
    EXPECT_FALSE(Physics::Raycast(forward, hit));
}

TEST_F(RaycastTest, BoxesTurnAndStretchWithTheirObjects) {
    struct Case {
        const char* name;
        Vector3 euler;
        Vector3 scale;
        Vector3 size;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    const float diag = 0.70710678f;
    const Case cases[] = {
        // A unit box turned 45° about y shows an edge to the ray at z = -0.7071; just left of
        // it the ray meets the face turned toward -x, just right of it the one toward +x.
        {"turned, left of the edge",
         {0, 45, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{-0.2f, 0, -10}, {0, 0, 1}},
         true,
         10.0f - (diag - 0.2f),
         {-diag, 0, -diag}},
        {"turned, right of the edge",
         {0, 45, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{0.2f, 0, -10}, {0, 0, 1}},
         true,
         10.0f - (diag - 0.2f),
         {diag, 0, -diag}},
        // Stretched 4 along x, a ray at x = 1.5 still hits; it misses unstretched.
        {"stretched hit",
         {0, 0, 0},
         {4, 1, 1},
         {1, 1, 1},
         {{1.5f, 0, -10}, {0, 0, 1}},
         true,
         9.5f,
         {0, 0, -1}},
        {"unstretched miss",
         {0, 0, 0},
         {1, 1, 1},
         {1, 1, 1},
         {{1.5f, 0, -10}, {0, 0, 1}},
         false,
         0,
         {}},
        // A deep box (size z 6) scaled by half along z: its front face is at z = -1.5.
        {"scaled size",
         {0, 0, 0},
         {1, 1, 0.5f},
         {1, 1, 6},
         {{0, 0, -10}, {0, 0, 1}},
         true,
         8.5f,
         {0, 0, -1}},
        // Turned 90° about x and stretched along its local y, which now lies along world z.
        {"turned then stretched",
         {90, 0, 0},
         {1, 10, 1},
         {1, 1, 1},
         {{0, 0, -10}, {0, 0, 1}},
         true,
         5.0f,
         {0, 0, -1}},
        // From the side, along -x, the normal faces +x.
        {"from the side",
         {0, 0, 0},
         {1, 1, 1},
         {2, 2, 2},
         {{10, 0.5f, 0}, {-1, 0, 0}},
         true,
         9.0f,
         {1, 0, 0}},
        // A ray that starts inside the box does not hit it.
        {"inside", {0, 30, 0}, {1, 1, 1}, {1, 1, 1}, {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        // Pointing away.
        {"away", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {{0, 0, -10}, {0, 0, -1}}, false, 0, {}},
        // A zero scale leaves nothing to hit.
        {"zero scale", {0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {{0, 0, -10}, {0, 0, 1}}, false, 0, {}},
    };
    Ref<BoxCollider> box = Box("Box", {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->transform()->SetLocalEulerAngles(c.euler);
        box->transform()->SetLocalScale(c.scale);
        box->SetSize(c.size);
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.ray, hit), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
    }
}

TEST_F(RaycastTest, BoxUnderATurnedScaledParentAndOffCentre) {
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({0, 0, 5});
    parent->transform()->SetEulerAngles({0, 90, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    Ref<BoxCollider> box = Box("Child", {0, 0, 5}, "Default", parent->transform());
    // Centre one local unit along the parent's x, which points along world -z (scaled by 2).
    box->SetCenter({1, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // The box spans world z 2..4 (centre 3, half size 0.5 × 2).
    EXPECT_NEAR(hit.point.z, 2.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    Bounds b = box->bounds();
    ExpectNear(b.center, {0, 0, 3});
    ExpectNear(b.size(), {2, 2, 2});
}

TEST_F(RaycastTest, SpheresStayRoundUnderScale) {
    auto go = GameObject::Create("Ball");
    go->transform()->SetPosition({0, 0, 0});
    go->transform()->SetLocalScale({1, 3, 2});
    Ref<SphereCollider> sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    RaycastHit hit;
    // The largest scale (3) sets the radius: 1.5.
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    ASSERT_TRUE(Physics::Raycast(Ray({1.0f, 0, -10}, {0, 0, 1}), hit));
    ExpectNear(hit.normal, (hit.point - Vector3::zero()).normalized());
    EXPECT_FALSE(Physics::Raycast(Ray({1.6f, 0, -10}, {0, 0, 1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));  // from inside
    ExpectNear(sphere->bounds().size(), {3, 3, 3});
}

TEST_F(RaycastTest, ColliderRaycastTestsOneColliderWhateverItsLayer) {
    Ref<BoxCollider> front = Box("Front", {0, 0, 0}, "Target");
    Ref<BoxCollider> show = Box("Show", {0, 0, 10}, "Ignore Raycast");
    RaycastHit hit;
    // The one collider is hit through the one in front of it.
    ASSERT_TRUE(show->Raycast(forward, hit, 256.0f));
    EXPECT_EQ(hit.collider.get(), show.get());
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    EXPECT_FALSE(show->Raycast(forward, hit, 19.0f));
    EXPECT_FALSE(hit.collider);
    EXPECT_TRUE(front->Raycast(forward, hit, 256.0f));
}

TEST_F(RaycastTest, OriginAndDirectionFormCastsTowardAPoint) {
    Box("Box", {0, 0, 20});
    RaycastHit hit;
    // A direction of any length toward the point.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3(0, 0, 100), hit, 512.0f));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero(), hit, 512.0f));
}

}  // namespace
}  // namespace engine
