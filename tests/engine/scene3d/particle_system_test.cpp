// Particle systems: play on activation, bursts and rates, pause, stop (letting particles live out
// or clearing them), the end of a non-looping cycle, children, and scaled time.
#include "engine/scene3d/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    // With these settings a cycle gives five particles at once and one more each 0.1 s. The system
    // must not start by itself, because the tests time everything from their own call to Play.
    void SetUp() override {
        harness.LoadScene([this] {
            auto go = GameObject::Create("Effect");
            ps = go->AddComponent<ParticleSystem>();
            ParticleSettings& m = ps->main();
            m.playOnAwake = false;
            m.duration = 1.0f;
            m.loop = false;
            m.startLifetime = 0.5f;
            m.startSpeed = 2.0f;
            m.rateOverTime = 10.0f;
            m.burstCount = 5;
        });
    }
    // Frames of 10 ms.
    void Run(float seconds) { harness.StepWith(0.01, static_cast<int>(seconds * 100.0f + 0.5f)); }

    testing::Harness harness;
    Ref<ParticleSystem> ps;
};

TEST_F(ParticleSystemTest, NonLoopingCycleEmitsThenStopsWhenTheLastParticleDies) {
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    // The first particle of the rate is due at 0.1 s, so one frame shows the burst alone.
    Run(0.01f);
    EXPECT_EQ(ps->particleCount(), 5);  // the burst
    // At 0.21 s the rate has added the particles due at 0.1 s and 0.2 s.
    Run(0.2f);
    // The burst plus ten a second; each lives half a second and moves at the start speed.
    EXPECT_EQ(ps->particleCount(), 5 + 2);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-4f);
        EXPECT_GT(p.position.z, 0.0f);  // the cone opens along +z
    }
    // At 0.61 s the particle born at 0.1 s has also died, which leaves those born from 0.2 s to
    // 0.6 s.
    Run(0.4f);
    EXPECT_EQ(ps->particleCount(), 5);  // the burst died at 0.5 s; 5 of the rate live
    Run(0.5f);
    EXPECT_FALSE(ps->isEmitting());  // past the duration
    EXPECT_TRUE(ps->isPlaying());    // particles still alive
    // Emission ends at 1 s, so the last particle is dead by about 1.5 s; at 1.61 s the system has
    // stopped without a call to Stop.
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, LoopingRepeatsTheBurstEveryCycle) {
    ps->main().loop = true;
    ps->main().rateOverTime = 0.0f;
    // A lifetime longer than the whole run keeps every particle alive, so the count is the sum of
    // the bursts at 0, 1 and 2 s: 3 × 5 = 15.
    ps->main().startLifetime = 5.0f;
    ps->Play();
    Run(2.5f);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_TRUE(ps->isEmitting());
    // The time is the position within the cycle: 2.5 s less two full cycles.
    EXPECT_NEAR(ps->time(), 0.5f, 0.02f);
    // The burst at 3 s would bring the count to 20; the new limit lets only one more in.
    ps->main().maxParticles = 16;
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 16);  // capped
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumes) {
    ps->Play();
    Run(0.1f);
    int count = ps->particleCount();
    Vector3 first = ps->particles()[0].position;
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    // The pause outlasts the 0.5 s lifetime, so particles that went on ageing would be gone by its
    // end.
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->particles()[0].position, first);
    ps->Play();  // resumes, no new burst
    EXPECT_TRUE(ps->isPlaying());
    // After 0.1 s the rate's next particle is due at 0.2 s, so this frame adds none; a repeated
    // burst would show as five more.
    Run(0.01f);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_NE(ps->particles()[0].position, first);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutOrClearsThem) {
    ps->Play();
    Run(0.1f);
    ps->Stop();
    // Stop changes the state at once, even with particles alive, whereas a cycle that runs out
    // counts as playing until its last particle dies.
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isEmitting());
    int count = ps->particleCount();
    EXPECT_GT(count, 0);
    // At 0.3 s a rate still running would have added two, and the oldest particles live until 0.5
    // s.
    Run(0.2f);
    EXPECT_EQ(ps->particleCount(), count);  // no new ones, the old ones still live
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();  // a fresh cycle with its burst
    Run(0.01f);
    EXPECT_EQ(ps->particleCount(), 5);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Run(0.05f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // clearing keeps the state
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndDeactivation) {
    Ref<ParticleSystem> child;
    // The holder is inactive before the child is made, so the burst can be set while the system is
    // still stopped.
    auto holder = GameObject::Create("Holder");
    holder->SetActive(false);
    child = GameObject::Create("Sparks", holder->transform())->AddComponent<ParticleSystem>();
    child->main().burstCount = 3;
    EXPECT_TRUE(child->isStopped());
    holder->SetActive(true);
    EXPECT_TRUE(child->isPlaying());  // playOnAwake is on by default
    Run(0.01f);
    // The rate keeps its default here, so the burst is only a lower bound.
    EXPECT_GE(child->particleCount(), 3);
    holder->SetActive(false);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, WithChildrenReachesTheSystemsBelow) {
    Ref<ParticleSystem> child =
        GameObject::Create("Child", ps->transform())->AddComponent<ParticleSystem>();
    // The child may have started on being added; stopping it first makes the later check show that
    // the parent's Play reached it.
    child->Stop();
    ps->Play();
    EXPECT_TRUE(child->isPlaying());
    ps->Pause();
    EXPECT_TRUE(child->isPaused());
    // Without children the stop stays with the parent, so the child keeps the state the earlier
    // Pause gave it.
    ps->Stop(false);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(child->isPaused());
}

TEST_F(ParticleSystemTest, FollowsScaledTime) {
    ps->Play();
    Time::SetTimeScale(0.0f);
    // Even the burst waits for time to move: a hundred frames of zero length emit nothing, and the
    // first real frame brings all five.
    Run(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(ps->time(), 0.0f);
    Time::SetTimeScale(1.0f);
    Run(0.01f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, GravityPullsAndTheConeSetsTheSpread) {
    ps->main().gravityModifier = 1.0f;
    // With no start speed the velocity comes from gravity alone: at age 0.2 s it is -9.81 × 0.2 =
    // -1.962 along y.
    ps->main().startSpeed = 0.0f;
    ps->Play();
    Run(0.3f);
    for (const Particle& p : ps->particles()) {
        if (p.age == 0.0f) continue;  // just emitted
        EXPECT_NEAR(p.velocity.y, -9.81f * p.age, 1e-3f);
        EXPECT_LT(p.position.y, 0.0f);
    }

    struct Case {
        float angle;
        bool anyBackwards;
        bool allStraight;
    };
    // The angle is measured from +z to the cone's side: 0° sends all particles straight ahead, 25°
    // spreads them forwards only, and 180° covers every direction.
    for (Case c : {Case{0.0f, false, true}, Case{25.0f, false, false}, Case{180.0f, true, false}}) {
        SCOPED_TRACE(c.angle);
        // Clearing removes the particles of the previous cone, which would fail the checks of a
        // narrower one, and the stop lets Play begin a new cycle with its burst.
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main().gravityModifier = 0.0f;
        ps->main().startSpeed = 1.0f;
        ps->main().shapeAngle = c.angle;
        ps->main().burstCount = 200;
        ps->Play();
        Run(0.01f);
        bool backwards = false, straight = true;
        for (const Particle& p : ps->particles()) {
            backwards = backwards || p.velocity.z < 0.0f;
            // At start speed 1 the z velocity is the cosine of the angle to +z; 0.9999 allows
            // about 0.8°.
            straight = straight && p.velocity.z > 0.9999f;
            float cosine = Vector3::Dot(p.velocity.normalized(), Vector3::forward());
            // The factor turns degrees into radians. For 25° the cosine must be at least about
            // 0.906; for 180° the bound is -1, which any direction meets.
            EXPECT_GE(cosine, std::cos(c.angle * 0.017453292f) - 1e-4f);
        }
        EXPECT_EQ(backwards, c.anyBackwards);
        EXPECT_EQ(straight, c.allStraight);
    }
}

}  // namespace
}  // namespace engine
