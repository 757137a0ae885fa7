// Harness: every test starts from an empty engine with an in-memory store, exact frame steps,
// a seeded generator, and input actions run at the start of the next frame; scenes load between
// frames only.
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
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
    // What the engine holds at the start of a harness, read the same way in each run: a run that
    // leaves a button held, a voice playing, a native message queued or a frame rate changed must
    // not hand them to the next one.
    struct Fresh {
        bool pointerHeld;
        int voices;
        std::size_t nativeMessages;
        int frameRate;
        int sleepTimeout;
        bool operator==(const Fresh&) const = default;
    };
    auto read = [] {
        return Fresh{engine::Input::GetMouseButton(0), engine::AudioDevice::Main().voiceCount(),
                     engine::JavaBridge::pendingNativeMessages(),
                     engine::Application::targetFrameRate(), engine::Screen::sleepTimeout()};
    };
    const auto clip = engine::AudioClip::Create("tone", 44100, 1, std::vector<float>(44100, 0.1f));
    std::vector<float> draws[2];
    Fresh fresh[2];
    for (int run = 0; run < 2; ++run) {
        Harness h;
        fresh[run] = read();
        EXPECT_EQ(Time::frameCount(), 0);
        EXPECT_FALSE(engine::Prefs::HasKey("user_Gold")) << "the store starts empty";
        EXPECT_FALSE(GameObject::Find("Leftover")) << "no object survives a harness";
        GameObject::Create("Leftover");
        engine::Prefs::SetInt("user_Gold", 1000);
        Time::SetTimeScale(0.5f);
        for (int i = 0; i < 5; ++i) draws[run].push_back(engine::Random::value());
        h.QueueInput([] { engine::Input::InjectPress({10, 10}); });
        h.Step();
        engine::AudioDevice::Main().Play(clip, {});
        engine::JavaBridge::SendMessage("Receiver", "OnLater", "");
        engine::Application::SetTargetFrameRate(30);
        engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
        EXPECT_NE(read(), fresh[run]) << "the run changed each of them";
    }
    EXPECT_EQ(draws[0], draws[1]) << "the generator is seeded the same way";
    EXPECT_TRUE(fresh[0] == fresh[1]);
    EXPECT_EQ(fresh[1].voices, 0);
    EXPECT_EQ(fresh[1].nativeMessages, 0u);
    EXPECT_FALSE(fresh[1].pointerHeld);
    EXPECT_EQ(fresh[1].frameRate, 60);
    Harness h;
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(Harness, LoadingASceneFromInsideAFrameIsRefused) {
    // Loading now would free the components of the walk that is running.
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    std::vector<std::string> calls;
    Harness h;
    h.LoadScene([&] { GameObject::Create("w")->AddComponent<Watcher>()->log = &calls; }, "First");
    h.QueueInput([&] { h.LoadScene([] { GameObject::Create("Second"); }, "Second"); });
    h.Step(2);
    engine::Debug::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("inside a frame", engine::LogType::Error));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "First");
    EXPECT_FALSE(GameObject::Find("Second"));
    EXPECT_EQ(calls.size(), 2u) << "the first scene kept running";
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
