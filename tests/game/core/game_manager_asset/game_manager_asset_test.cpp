// The game manager when the resources hold a "GameConfig" asset: it is loaded on first access,
// and none of its test values takes effect, since the debug mode is always off. A program of its
// own, so that no other test's resources are in the way.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "game/battle/player/player_controller.h"
#include "game/core/game_manager.h"

namespace {

class GameManagerAssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        asset = std::make_shared<GameConfig>();
        engine::Resources::Register<GameConfig>("GameConfig", asset);
        // Each test starts from a run's beginning, when the asset is loaded.
        GameManager::Reset();
    }
    void TearDown() override {
        GameManager::Reset();
        engine::Resources::Clear();
    }

    std::shared_ptr<GameConfig> asset;
};

TEST_F(GameManagerAssetTest, LoadsTheSettingsAssetOnFirstAccess) {
    asset->testLevel = 1003;
    engine::LogCapture log;
    EXPECT_EQ(GameManager::Instance().gameConfig, asset);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

TEST_F(GameManagerAssetTest, TheAssetsTestValuesNeverTakeEffect) {
    asset->debugMode = true;
    asset->testGunId = 7;
    asset->testAutoPutDownTime = 0.1f;
    ASSERT_EQ(GameManager::Instance().gameConfig, asset);
    engine::Debug::SetEchoToStderr(false);
    engine::testing::Harness harness;
    engine::Ref<PlayerController> player;
    harness.LoadScene([&player] {
        player = engine::GameObject::Create("Player")->AddComponent<PlayerController>();
    });
    harness.Step();
    // The gun goes down after its own two seconds, and a gun change takes the id it is given;
    // the battle gun's templates are not needed for that.
    EXPECT_EQ(player->松手时间, 2.0f);
    player->ChangeGun(3);
    EXPECT_EQ(player->m_GunId, 3);
    engine::Debug::SetEchoToStderr(true);
}

}  // namespace
