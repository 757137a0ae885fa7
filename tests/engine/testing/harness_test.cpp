// Harness: every test starts from an empty engine with an in-memory store, exact frame steps,
// a seeded generator, and input actions run at the start of the next frame.
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/prefs.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using engine::testing::Harness;

namespace {
class Watcher : public engine::Component {
  public:
    std::vector<std::string>* log = nullptr;

  protected:
    void Update() override { log->push_back("Update"); }
};
}  // namespace

TEST(Harness, StepsExactFramesAndSeconds) {
    Harness h;
    h.Step(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_NEAR(Time::time(), 3.0 / 60.0, 1e-6);
    h.StepWith(0.25, 2);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 0.5 + 3.0 / 60.0, 1e-9);
    h.StepSeconds(1.0);
    EXPECT_EQ(Time::frameCount(), 3 + 2 + 60);
}

TEST(Harness, EachHarnessStartsFresh) {
    std::vector<float> draws[2];
    for (int run = 0; run < 2; ++run) {
        Harness h;
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_FALSE(engine::Prefs::HasKey("user_Gold")) << "the store starts empty";
        EXPECT_FALSE(GameObject::Find("Leftover")) << "no object survives a harness";
        GameObject::Create("Leftover");
        engine::Prefs::SetInt("user_Gold", 1000);
        Time::SetTimeScale(0.5f);
        for (int i = 0; i < 5; ++i) draws[run].push_back(engine::Random::value());
    }
    EXPECT_EQ(draws[0], draws[1]) << "the generator is seeded the same way";
    Harness h;
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Harness, QueuedInputRunsBeforeUpdateOfTheNextFrame) {
    std::vector<std::string> log;
    Harness h;
    h.LoadScene([&] { GameObject::Create("w")->AddComponent<Watcher>()->log = &log; });
    h.QueueInput([&] { log.push_back("tap"); });
    EXPECT_TRUE(log.empty());
    h.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"tap", "Update", "Update"}));
}

TEST(Harness, LoadsRegisteredScenesByIndex) {
    Harness h;
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::RegisterScene(3, "Three", [] { GameObject::Create("InThree"); });
    h.LoadScene(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 3);
    EXPECT_TRUE(GameObject::Find("InThree"));
}
