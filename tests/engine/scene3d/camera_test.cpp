// Camera: world, screen and ray conversions round-trip for perspective and orthographic cameras
// in any pose, known points land where the view's geometry puts them, and the main camera is the
// tagged one that is live.
#include "engine/scene3d/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/ray.h"
#include "engine/testing/harness.h"
#include "tests/support/expect_near.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(1080, 2160);
        harness.LoadScene([this] {
            auto go = GameObject::Create("Main Camera");
            go->SetTag("MainCamera");
            camera = go->AddComponent<Camera>();
        });
    }
    void Pose(Vector3 position, Vector3 euler) {
        camera->transform()->SetPosition(position);
        camera->transform()->SetEulerAngles(euler);
    }
    testing::Harness harness;
    Ref<Camera> camera;
};

TEST_F(CameraTest, ConversionsRoundTripInEveryPose) {
    struct Case {
        const char* name;
        bool ortho;
        float fovOrSize;
        Vector3 position;
        Vector3 euler;
    };
    const Case cases[] = {
        {"perspective at origin", false, 60, {0, 0, 0}, {0, 0, 0}},
        {"perspective turned", false, 45, {3, -2, 7}, {20, 135, 10}},
        {"perspective wide", false, 100, {0, 10, -30}, {-15, 0, 0}},
        {"ortho", true, 5, {1, 1, 1}, {0, 90, 0}},
        {"ortho turned", true, 12, {-3, 4, 0}, {45, 30, 60}},
    };
    const Vector3 screenPoints[] = {{540, 1080, 10}, {0, 0, 5}, {1080, 2160, 50}, {200, 1900, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetOrthographic(c.ortho);
        if (c.ortho) {
            camera->SetOrthographicSize(c.fovOrSize);
        } else {
            camera->SetFieldOfView(c.fovOrSize);
        }
        Pose(c.position, c.euler);
        for (Vector3 s : screenPoints) {
            Vector3 world = camera->ScreenToWorldPoint(s);
            // The depth is measured along the camera's forward axis.
            EXPECT_NEAR(Vector3::Dot(world - c.position, camera->transform()->forward()), s.z,
                        1e-3f);
            ExpectNear(camera->WorldToScreenPoint(world), s, 2e-2f);
            // The ray through the screen point passes through the world point.
            Ray ray = camera->ScreenPointToRay(s);
            EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
            float along = Vector3::Dot(world - ray.origin, ray.direction);
            EXPECT_GT(along, -1e-3f);
            ExpectNear(ray.GetPoint(along), world, 1e-3f);
            ExpectNear(camera->WorldToScreenPoint(ray.origin), {s.x, s.y, camera->nearClipPlane()},
                       2e-2f);
        }
    }
}

TEST_F(CameraTest, KnownPointsLandWhereTheViewPutsThem) {
    camera->SetFieldOfView(90.0f);
    Pose({0, 0, -10}, {0, 0, 0});
    // Straight ahead is the screen's centre; the top of the view at depth d is y = d (tan 45°).
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 1080, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({0, 10, 0}), {540, 2160, 10}, 1e-2f);
    // Half as wide as high: the right edge at depth 10 is x = 5.
    ExpectNear(camera->WorldToScreenPoint({5, 0, 0}), {1080, 1080, 10}, 1e-2f);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -20}).z, 0.0f);
    // Turned to look along +x, a point on +x is ahead and one on -z lies to the right.
    Pose({0, 0, 0}, {0, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {540, 1080, 10}, 1e-2f);
    EXPECT_GT(camera->WorldToScreenPoint({10, 0, -1}).x, 540.0f);
}

TEST_F(CameraTest, InterfaceCameraMapsWorldToScreenPixels) {
    // The interface camera: orthographic, half the screen high, centred on the screen.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1080.0f);
    Pose({540, 1080, 0}, {0, 0, 0});
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(270, 1620, 0), Vector3(1080, 2160, 0)}) {
        ExpectNear(camera->WorldToScreenPoint(p), p, 1e-2f);
        ExpectNear(camera->ScreenToWorldPoint(p), p, 1e-2f);
    }
    Ray ray = camera->ScreenPointToRay({100, 200, 0});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    ExpectNear(ray.origin, {100, 200, camera->nearClipPlane()}, 1e-2f);
}

TEST_F(CameraTest, AspectFollowsTheLogicalScreen) {
    Screen::SetSize(1000, 2000);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    Screen::SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetFieldOfView(90.0f);
    Pose({0, 0, 0}, {0, 0, 0});
    ExpectNear(camera->WorldToScreenPoint({20, 0, 10}), {2000, 500, 10}, 1e-2f);
    Screen::SetSize(1080, 2160);
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCamera) {
    EXPECT_EQ(Camera::main().get(), camera.get());
    Ref<Camera> other;
    harness.LoadScene([&] {
        GameObject::Create("Untagged")->AddComponent<Camera>();
        auto second = GameObject::Create("Second");
        second->SetTag("MainCamera");
        other = second->AddComponent<Camera>();
    });
    // The scene load replaced the first camera's scene.
    EXPECT_FALSE(camera);
    EXPECT_EQ(Camera::main().get(), other.get());
    other->SetEnabled(false);
    EXPECT_FALSE(Camera::main());
    other->SetEnabled(true);
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(Camera::main());
}

TEST_F(CameraTest, AllCamerasAreOrderedByDepth) {
    Ref<Camera> front, back;
    harness.LoadScene([&] {
        front = GameObject::Create("Front")->AddComponent<Camera>();
        front->SetDepth(5);
        back = GameObject::Create("Back")->AddComponent<Camera>();
        back->SetDepth(-1);
        GameObject::Create("Off")->AddComponent<Camera>()->SetEnabled(false);
    });
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get(), back.get());
    EXPECT_EQ(all[1].get(), front.get());
}

}  // namespace
}  // namespace engine
