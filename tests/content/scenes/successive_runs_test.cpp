// One program, many runs: the game scene loaded in one harness after another, each one starting
// its music, as a test program that holds many game-scene tests does. Nothing that the first run
// made (the audio service, its voices, held input) may reach or break the next.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/log/debug.h"
#include "engine/platform/input.h"
#include "engine/testing/harness.h"
#include "game/core/user_data.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"
#include "game_scene_fixture.h"

namespace {

TEST(SuccessiveRuns, EachHarnessLoadsTheGameSceneAndPlaysItsMusic) {
    gamescene_test::GameSceneTest::Configure();
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        engine::LogCapture log;
        {
            engine::testing::Harness harness;
            harness.LoadScene(1);
            harness.StepSeconds(1.0);
            ASSERT_TRUE(UIMain::Instance) << "the game scene has its controller";
            engine::AudioSource* music = AudioManager::Instance()->MusicSource();
            ASSERT_NE(music, nullptr);
            EXPECT_TRUE(music->isPlaying()) << "the main-page music plays";
            ASSERT_NE(music->clip(), nullptr);
            EXPECT_GT(engine::AudioDevice::Main().voiceCount(), 0);
            // A press left held when the run ends.
            harness.QueueInput([] { engine::Input::InjectPress({540, 1080}); });
            harness.Step();
        }
        EXPECT_EQ(engine::AudioDevice::Main().voiceCount(), 0) << "the run's voices ended with it";
        EXPECT_FALSE(engine::Input::GetMouseButton(0));
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    }
    gamescene_test::GameSceneTest::Unconfigure();
}

}  // namespace
