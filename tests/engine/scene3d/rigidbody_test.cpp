// Rigid bodies in the fixed step: gravity and forces of each mode integrate per step, nothing
// moves while the time scale is 0, kinematic and inactive bodies stay put, and the optional
// ground plane holds bodies up.
#include "engine/scene3d/rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/loop/engine.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/physics.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class RigidbodyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.LoadScene([this] {
            auto go = GameObject::Create("Piece");
            go->transform()->SetPosition({0, 10, 0});
            body = go->AddComponent<Rigidbody>();
        });
    }
    // Frames of exactly one fixed step.
    void Steps(int n) { harness.StepWith(0.02, n); }

    testing::Harness harness;
    Ref<Rigidbody> body;
};

TEST_F(RigidbodyTest, FallsUnderGravityStepByStep) {
    Steps(10);
    // Velocity first, then position (semi-implicit Euler): after n steps
    // v = g n dt and y = y0 + g dt² n (n + 1) / 2.
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.2f, 1e-4f);
    EXPECT_NEAR(body->transform()->position().y, 10.0f - 9.81f * 0.0004f * 55.0f, 1e-4f);
    body->SetUseGravity(false);
    Vector3 v = body->velocity();
    Steps(5);
    EXPECT_NEAR(body->velocity().y, v.y, 1e-6f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAtTheNextStep) {
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    struct Case {
        ForceMode mode;
        float expected;  // velocity x after one step of a push of 10
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        body->SetVelocity(Vector3::zero());
        body->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity(), Vector3::zero());  // nothing before the step
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
        // A force lasts one step only.
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f);
    }
}

TEST_F(RigidbodyTest, BurstPushOfABrokenPiece) {
    // A piece bursting: gravity on, a plain force with 1000 added upwards.
    body->AddForce({3, 1000, 0});
    Steps(1);
    EXPECT_NEAR(body->velocity().y, (1000.0f - 9.81f) * 0.02f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 3.0f * 0.02f, 1e-5f);
    EXPECT_GT(body->transform()->position().y, 10.0f);
}

TEST_F(RigidbodyTest, NothingMovesAtTimeScaleZero) {
    body->AddForce({0, 0, 5}, ForceMode::Impulse);
    Time::SetTimeScale(0.0f);
    Steps(10);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->transform()->position(), Vector3(0, 10, 0));
    Time::SetTimeScale(1.0f);
    Steps(1);
    // The impulse waited for the first step that ran.
    EXPECT_NEAR(body->velocity().z, 5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, FixedStepsFollowScaledTime) {
    Time::SetTimeScale(0.5f);
    harness.StepWith(0.04, 5);  // 0.1 s of scaled time: five steps
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicAndInactiveBodiesStayPut) {
    body->SetIsKinematic(true);
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(body->transform()->position(), Vector3(0, 10, 0));
    body->SetIsKinematic(false);
    Steps(1);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-5f);  // the push was ignored

    body->gameObject()->SetActive(false);
    Vector3 at = body->transform()->position();
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_EQ(body->transform()->position(), at);
}

TEST_F(RigidbodyTest, SpinsAboutItsAngularVelocity) {
    body->SetUseGravity(false);
    // Half a turn per second about y.
    body->SetAngularVelocity({0, 3.14159265f, 0});
    Steps(25);
    Vector3 f = body->transform()->forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-3f);  // a quarter turn to the right after 0.5 s
    EXPECT_NEAR(f.z, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, BodyAtRestRidesAlongWithItsParent) {
    auto rig = GameObject::Create("Rig");
    body->SetUseGravity(false);
    body->transform()->SetParent(rig->transform());
    Steps(1);
    rig->transform()->SetPosition({5, 0, 0});
    Steps(3);
    EXPECT_NEAR(body->transform()->position().x, 5.0f, 1e-5f);
}

TEST_F(RigidbodyTest, GroundPlaneHoldsBodiesUp) {
    Physics::SetGround(true, 1.0f);
    Ref<BoxCollider> box = body->gameObject()->AddComponent<BoxCollider>();
    box->SetSize({1, 2, 1});
    body->SetVelocity({4, 0, 0});
    Steps(200);
    // The bottom of its box rests on the plane; it has stopped falling and sliding.
    EXPECT_NEAR(box->bounds().min().y, 1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.25f);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);

    // Without a collider the position itself rests on the plane.
    box->SetEnabled(false);
    Steps(50);
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 1e-4f);
    // The settings do not outlive an engine reset.
    Physics::SetGravity({0, -1, 0});
    Engine::Reset();
    EXPECT_FALSE(Physics::groundEnabled());
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

}  // namespace
}  // namespace engine
