// The battle inside the game scene as the program builds it: the main page's start button begins
// stage 1 with the battle gun, its three waves come one after another at their nodes, clearing
// them wins the stage, and the victory screen's close button brings the main page back with the
// rig at stage 2's first node. A frame of the battle is drawn with the main page hidden.
#include <gtest/gtest.h>

#include <vector>

#include "battle_game_fixture.h"
#include "content/templates/battle_layout.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/ui/ui_renderer.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/target.h"
#include "game/battle/wave_location_node.h"
#include "game/battle/waves.h"
#include "game/main_screen/main_page.h"

namespace {

using BattleInGameTest = battle_content_test::BattleGameTest;

TEST_F(BattleInGameTest, StageOneIsPlayedFromTheStartButtonToTheReturnToTheMainPage) {
    ReturningPlayer({3});
    UserData::Stage(1);
    UserData::MaxMergeGunId(3);
    Load();
    harness.StepSeconds(0.5);
    LevelManager* manager = LevelManager::Instance();
    ASSERT_NE(manager, nullptr);
    PlayerController* player = manager->playerController.get();
    // The battle gun is the saved one, on the turntable.
    ASSERT_TRUE(player->m_Gun);
    EXPECT_EQ(player->m_Gun->gunId, UserData::CurrentGunID());
    ASSERT_TRUE(player->currStatrus);
    EXPECT_EQ(player->currStatrus->States, PlayerController::States::show);

    Tap(main->m_MainPage->m_GameStartBtn);
    EXPECT_EQ(manager->gameStatus, GameState::fighting);
    EXPECT_FALSE(Shown(main->m_MainPage));
    const std::vector<int> nodes = {1000, 1001, 1002};
    for (std::size_t w = 0; w < nodes.size(); ++w) {
        SCOPED_TRACE(w);
        // Each wave comes at its node: 2.8 s after the start, then after each walk.
        ASSERT_TRUE(StepUntil(
            [&] { return manager->gameStatus == GameState::fighting && FreshWave(manager); }, 4.0));
        EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(nodes[w]));
        if (w == 0) {
            // The first wave seen as the player sees it, with the main page out of the way.
            auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, 270, 540);
            device->BeginFrame(engine::Color::FromHex(0x9CC8F0));
            engine::Renderer3D::DrawAll(*device);
            engine::UIRenderer::Draw(*device);
            device->SavePng(::testing::TempDir() + "battle_in_game.png");
            auto frame = device->Capture();
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                CurrentWaves(manager)->targets.front()->m_target->transform()->position() +
                engine::Vector3(0, 1.3f, -0.2f));
            const engine::Color c =
                frame->GetPixel(static_cast<int>(p.x / 4), static_cast<int>(p.y / 4));
            EXPECT_GT(c.r, c.b + 0.2f) << "an enemy's red board, not the main page";
        }
        ClearWave(manager);
    }
    EXPECT_EQ(manager->gameStatus, GameState::victory);
    auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
    ASSERT_TRUE(Shown(victory));
    EXPECT_EQ(UserData::Stage(), 2);
    harness.StepSeconds(4.0);
    ASSERT_TRUE(Shown(victory->m_CloseBtn));
    Tap(victory->m_CloseBtn);
    ASSERT_TRUE(StepUntil([&] { return Shown(main->m_MainPage); }, 2.0));
    EXPECT_EQ(manager->cameraRoot->position(), content::BattleLayout::NodePosition(1003));
    EXPECT_FALSE(manager->currentWave);
}

}  // namespace
