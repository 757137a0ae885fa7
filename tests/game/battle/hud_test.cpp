// The heads-up display: timer text, title, wave dots, the two blinks of the timer, the time bonus
// and the start banner.
#include "battle_fixture.h"
#include "game/data/config_table.h"

using namespace battletest;

// Drives the display directly and reads back what it shows: texts, colours, positions, sizes and
// active flags. Texts and active flags are checked right after the call that sets them, while
// blinks and fades are checked after the harness has advanced time by a chosen amount. The
// display, the dots and the manager are used only after Load, so Load comes first in each test.
// Within a test the steps build on each other, so moving one changes the elapsed time or the
// loaded level that later checks count on.
TEST_F(BattleTest, TheTimerShowsMinutesAndSecondsOfWholeSeconds) {
    Load();
    struct Case {
        int seconds;
        const char* shown;
    };
    // 75 splits into 1 minute and 15 seconds, a negative time is held at zero, and 3599 is the
    // last second before a full hour.
    for (const Case& c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{60, "01:00"}, Case{75, "01:15"},
                          Case{-4, "00:00"}, Case{3599, "59:59"}}) {
        hud->SetCountDown(c.seconds);
        EXPECT_EQ(hud->countDownText->text(), c.shown) << c.seconds;
    }
    hud->SetLevel(7);
    EXPECT_EQ(hud->titleText->text(), "Stage 7");
    LocalizationManager::Instance().Init(Localization::CHS);
    // The title is set again after the language change, so this checks that SetLevel uses the
    // language in force when it is called.
    hud->SetLevel(7);
    EXPECT_EQ(hud->titleText->text(), "第7关");
}

// The width is 80 times the number of gaps, one fewer than the dots: three dots give 2 * 80 = 160
// and five give 4 * 80 = 320. The return to stage 1 after the longer row checks that reloading
// also shrinks it.
TEST_F(BattleTest, TheWaveDotsSpreadOverABarOfEightyUnitsPerGap) {
    Load();
    struct Case {
        int level;
        std::size_t dots;
        float width;
    };
    // Stage 1 lists three waves then zeros; challenge 1001 lists five.
    for (const Case& c : {Case{1, 3, 160}, Case{1001, 5, 320}, Case{1, 3, 160}}) {
        SCOPED_TRACE(c.level);
        dots->LoadLevelInfo(LevelConfig::FromRow(ConfigTable::关卡().Get(c.level)));
        harness.Step();
        ASSERT_EQ(dots->yellowDots.size(), c.dots);
        ASSERT_EQ(dots->blackDots.size(), c.dots);
        EXPECT_EQ(dots->rectangleBg->sizeDelta(), Vector2(c.width, 16));
        auto* own = static_cast<engine::RectTransform*>(dots->transform());
        // The row starts half its width left of the anchor and its last dot sits at the full
        // width, so it is centred: with three dots the ends lie at -80 and 80.
        EXPECT_FLOAT_EQ(own->anchoredPosition().x, -0.5f * c.width);
        auto* last = static_cast<engine::RectTransform*>(dots->yellowDots.back()->transform());
        EXPECT_FLOAT_EQ(last->anchoredPosition().x, c.width);
        EXPECT_EQ(dots->yellowDots[1]->name(), "yellowDot1");
        // The lit dot lies over its dark one.
        EXPECT_GT(dots->yellowDots[0]->transform()->GetSiblingIndex(),
                  dots->blackDots[0]->transform()->GetSiblingIndex());
        // Only this level's dots are left.
        int children = 0;
        for (int i = 0; i < dots->transform()->childCount(); ++i) {
            const std::string& name = dots->transform()->GetChild(i)->name();
            if (name.starts_with("yellowDot") || name.starts_with("blackDot")) ++children;
        }
        // Two per wave, one yellow and one black. Leftovers of the five-wave level would make this
        // 10 or more instead of 6 in the last case.
        EXPECT_EQ(children, static_cast<int>(2 * c.dots));
    }
    // The wave index counts from zero, so 1 lights the first two dots. The three dots of the last
    // loaded case are still in place here.
    dots->SetCurrentWave(1);
    EXPECT_TRUE(dots->yellowDots[0]->activeSelf());
    EXPECT_TRUE(dots->yellowDots[1]->activeSelf());
    EXPECT_FALSE(dots->yellowDots[2]->activeSelf());
    // An index past the last dot lights the whole row instead of reaching outside the list.
    dots->SetCurrentWave(9);
    for (const Ref<GameObject>& d : dots->yellowDots) EXPECT_TRUE(d->activeSelf());
}

TEST_F(BattleTest, TheLastSecondsBlinkKeepsItsPhaseAndStopsToFullWhite) {
    Load();
    // The battle's timer, stopped in the last ten seconds, leaves the blink alone.
    manager->countDown = 5.0f;
    hud->ShowFightPanel();
    hud->StartCountShake();
    struct Step {
        double seconds;  // time since the blink started, in fixed steps of 0.02
        float alpha;
    };
    double at = 0.0;
    // The expected values fit a one-second cycle: full until 0.3 s, down to zero at 0.6, dark
    // until 0.7, then up to full at 1.0. At 0.4 s that gives 1 - 0.1 / 0.3 = 2/3, and at 0.98 s
    // 0.28 / 0.3 = 14/15.
    for (const Step& s : {Step{0.2, 1.0f}, Step{0.4, 2.0f / 3.0f}, Step{0.64, 0.0f},
                          Step{0.8, 1.0f / 3.0f}, Step{0.98, 14.0f / 15.0f}}) {
        // Only the time since the previous sample is stepped. Rounding matters because a quotient
        // such as 0.24 / 0.02 may come out just under 12, and truncating it would lose a step.
        harness.StepWith(0.02, static_cast<int>(std::lround((s.seconds - at) / 0.02)));
        at = s.seconds;
        EXPECT_NEAR(hud->countDownText->color().a, s.alpha, 1e-3f) << s.seconds;
    }
    // Starting it again while it runs does not reset the phase.
    harness.StepWith(0.02, 30);
    const float phase = hud->shakeTimer;
    // A phase of zero would make the next comparison pass even if the second start had reset the
    // timer.
    ASSERT_GT(phase, 0.0f);
    hud->StartCountShake();
    EXPECT_FLOAT_EQ(hud->shakeTimer, phase);
    hud->StopCountShake();
    EXPECT_FALSE(hud->shaking);
    EXPECT_EQ(hud->countDownText->color(), engine::Color::white());
    // A blink that was still running would have changed the alpha during these 0.4 s.
    harness.StepWith(0.02, 20);
    EXPECT_EQ(hud->countDownText->color(), engine::Color::white());
}

TEST_F(BattleTest, TheWalkBlinkSwingsBetweenFullAndAThirdAndStopsWhereItStands) {
    Load();
    manager->countDown = 5.0f;
    hud->StartPauseShake();
    float lowest = 1.0f;
    for (int i = 0; i < 90; ++i) {
        harness.Step();
        lowest = std::min(lowest, hud->countDownText->color().a);
        EXPECT_GE(hud->countDownText->color().a, 0.3f - 1e-4f);
    }
    // The lower bound is checked on every frame, and this checks that the swing really gets down
    // there. The tolerance is wide because a frame need not fall exactly on the turning point.
    EXPECT_NEAR(lowest, 0.3f, 0.02f);
    // Unlike StopCountShake, this does not restore white: the alpha must stay at the value it had
    // when stopped.
    hud->StopPauseShake();
    const float held = hud->countDownText->color().a;
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hud->countDownText->color().a, held);
}

TEST_F(BattleTest, TheTimeBonusAndTheStartBannerFadeInAndOut) {
    Load();
    hud->ShowAddTimeText(20);
    EXPECT_EQ(hud->addTimeText->text(), "+20");
    EXPECT_FLOAT_EQ(hud->addTimeText->rectTransform()->anchoredPosition().y, -30.0f);
    harness.StepSeconds(0.6);
    // The bonus is fully visible at 0.6 s and gone by 2.6 s in total.
    EXPECT_FLOAT_EQ(hud->addTimeText->color().a, 1.0f);
    harness.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(hud->addTimeText->color().a, 0.0f);

    hud->ShowStartTip(2.0f);
    EXPECT_EQ(hud->startTip->rectTransform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FLOAT_EQ(hud->startTip->color().a, 1.0f);
    harness.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(hud->startTip->rectTransform()->localScale().x, 1.0f);
    // This brings the total to 1.9 s, just inside the 2 s passed to ShowStartTip. The next 0.7 s
    // end at 2.6 s, when the fade must be over.
    harness.StepSeconds(1.2);
    EXPECT_FLOAT_EQ(hud->startTip->color().a, 1.0f) << "the banner stays 2 s";
    harness.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(hud->startTip->color().a, 0.0f);
}

TEST_F(BattleTest, ShowingAndHidingTheDisplayTogglesItsParts) {
    Load();
    // Checked before the first ShowFightPanel, so the later checks prove that the call itself
    // turned the parts on.
    EXPECT_FALSE(hud->pauseBt->activeSelf()) << "hidden when created";
    EXPECT_FALSE(dots->gameObject()->activeSelf());
    hud->ShowFightPanel();
    for (GameObject* part : {hud->pauseBt.get(), hud->titleText->gameObject(), hud->counterBg.get(),
                             dots->gameObject()})
        EXPECT_TRUE(part->activeSelf()) << part->name();
    hud->HideFightPanel();
    for (GameObject* part : {hud->pauseBt.get(), hud->titleText->gameObject(), hud->counterBg.get(),
                             dots->gameObject()})
        EXPECT_FALSE(part->activeSelf()) << part->name();
}
