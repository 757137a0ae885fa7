// Controls of the game scene show the state they are in: once a screen has come in, every shown
// control that takes taps carries its normal tint, whatever canvas group faded or blocked it on
// the way in (the victory offer, the revive countdown, the failed panel and the main screen's
// panels).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/fail_type.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using ControlTintTest = GameSceneTest;

// Every shown control under `root` that takes taps, with the tint its graphic carries.
void ExpectNormalTints(const engine::Component* root, const std::string& screen) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(root);
    int checked = 0;
    for (const Ref<engine::Selectable>& s : root->GetComponentsInChildren<engine::Selectable>()) {
        if (!s || !s->isActiveAndEnabled() || !s->IsInteractable()) continue;
        const engine::Graphic* g = s->targetGraphic();
        if (!g || s->transition() != engine::Selectable::Transition::ColorTint) continue;
        const engine::Color want = s->colors().normalColor * s->colors().colorMultiplier;
        const engine::Color tint = g->canvasRendererColor();
        EXPECT_NEAR(tint.r, want.r, 1e-4) << s->gameObject()->name();
        EXPECT_NEAR(tint.a, want.a, 1e-4) << s->gameObject()->name();
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no control takes taps on " << screen;
}

TEST_F(ControlTintTest, ControlsThatTakeTapsCarryTheirNormalTintOnceTheirScreenIsIn) {
    ReturningPlayer({5, 5, 3});
    UserData::Level(2);
    Load();
    harness.Step(2);

    // The battle's result screens, opened as the battle opens them.
    main->mBattleType = BattleType::Ordinary;
    main->ShowBattleVictoryPanel();
    harness.StepSeconds(4.0);
    ExpectNormalTints(main->m_BattleVictoryPanel, "victory");
    main->m_BattleVictoryPanel->gameObject()->SetActive(false);

    // The revive offer takes taps only once its intro (about 1.7 s) has faded it in.
    main->ShowCountdownPanel(FailType::时间到了);
    harness.StepSeconds(2.5);
    ExpectNormalTints(main->m_CountdownPanel, "countdown");
    main->m_CountdownPanel->gameObject()->SetActive(false);

    main->ShowBattleFailedPanel();
    harness.StepSeconds(3.0);
    ExpectNormalTints(main->m_BattleFailedPanel, "failed");
    main->m_BattleFailedPanel->gameObject()->SetActive(false);

    // The main screen's panels, each after its easing.
    const std::vector<BasePanel*> panels = {
        main->m_PlayerInfo.get(),         main->m_StorePanel.get(),
        main->m_ChangeGunPanel.get(),     main->m_ProfitQuicken.get(),
        main->m_DoubleProfit.get(),       main->m_AutoMerge.get(),
        main->m_GunSupplyBox.get(),       main->m_GoldSupplyPanel.get(),
        main->m_DiamondSupplyPanel.get(),
    };
    for (BasePanel* panel : panels) {
        ASSERT_TRUE(panel);
        panel->Show();
        harness.StepSeconds(3.0);
        ExpectNormalTints(panel, panel->gameObject()->name());
        panel->Hide(0.3f);
        harness.StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace gamescene_test
