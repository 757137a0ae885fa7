// Screen changes without a flash: from the revive countdown to the failed panel the battle stays
// dimmed on every frame, and the way back to the main page clears the black mask over a short
// fade rather than cutting from black.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/player_controller.h"
#include "game/core/fail_type.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

class ScreenTransitionTest : public GameSceneTest {
  protected:
    static float VeilAlpha(const engine::Image* veil) {
        return Shown(veil) ? veil->color().a : 0.0f;
    }
};

TEST_F(ScreenTransitionTest, TheBattleStaysDimmedFromTheCountdownToTheFailedPanelAndFadesBack) {
    ReturningPlayer({1, 1});
    Load();
    harness.Step(2);
    Tap(main->m_MainPage->m_GameStartBtn);
    harness.StepSeconds(4.0);
    auto* countdown = dynamic_cast<CountdownPanel*>(main->m_CountdownPanel.get());
    auto* failed = dynamic_cast<BattleFailedPanel*>(main->m_BattleFailedPanel.get());
    ASSERT_TRUE(countdown && failed);

    main->ShowCountdownPanel(FailType::时间到了);
    // The countdown's own entrance dims the battle first.
    harness.StepSeconds(1.0);
    ASSERT_GT(VeilAlpha(countdown->m_Bg), 0.6f);
    int frames = 0;
    float darkest = 1.0f;
    while (!Shown(failed->m_CloseGroup.get()) && frames < 60 * 15) {
        harness.Step();
        ++frames;
        darkest = std::min(darkest, std::max(VeilAlpha(countdown->m_Bg), VeilAlpha(failed->m_Bg)));
    }
    ASSERT_TRUE(Shown(failed->m_CloseGroup.get()))
        << "the failed panel never finished its entrance";
    EXPECT_GT(darkest, 0.6f) << "the battle showed bright between the two panels";

    // Back to the main page: black at once, then a fade of several frames, never a cut.
    harness.StepSeconds(1.0);
    Tap(failed->m_QuitBtn);
    engine::Image* mask = main->m_BlackMask.get();
    ASSERT_TRUE(Shown(mask));
    const PlayerController* player = LevelManager::Instance()->playerController.get();
    ASSERT_TRUE(player);
    int fading = 0;
    float last = 1.0f;
    for (int i = 0; i < 60 && Shown(mask); ++i) {
        const float a = mask->color().a;
        EXPECT_LE(a, last + 1e-4f);
        if (a > 0.02f && a < 0.98f) ++fading;
        // Nothing of the battle shows through: once the main page can be seen, the crosshair
        // is gone.
        if (a < 0.98f) {
            EXPECT_FALSE(Shown(player->m_CrossHair.get())) << "frame " << i;
        }
        last = a;
        harness.Step();
    }
    EXPECT_FALSE(Shown(mask));
    EXPECT_GE(fading, 5) << "the mask cut from black instead of fading";
    EXPECT_TRUE(Shown(main->m_MainPage->m_GameStartBtn));
}

}  // namespace
}  // namespace gamescene_test
