// New-gun, attribute and free-gun panels: the bar widths and their growth on unscaled time, the
// merge presentation and its diamond offer, the tutorial hint after closing, and the free gun's
// raise, reveal and return to the main page.
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/ui/effect.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

using ::testing::ElementsAre;

// Builds the gun panels by hand from bare rects, images and texts, then drives them through
// unscaled time and taps and checks what they show and what they save. The fixtures wire up the
// links that a panel needs before it can be shown. Each test then sets the gun or the saved
// values, shows the panel and steps the harness to moments just before and after a stage is due.
// That order matters, because showing a panel already reads the gun id, the saved free gun and the
// language. Rewards and bursts are released by hand, so the state between payment and closing can
// be checked.
class GunPanelsTest : public PanelsTest {
  protected:
    // The time scale is global, and several tests here end with it at 0. It is put back before the
    // base teardown, or the next test would start with scaled time standing still.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        PanelsTest::TearDown();
    }

    // Sets the type before handing the item out, because Init picks the figure and its scale by
    // it. The bar starts at 300 x 30, so a width of 0 after Init shows that Init emptied it, and a
    // height of 30 that it left the height alone.
    GunAttributeItem* MakeAttribute(GunAttributeType type, RectTransform* parent = nullptr) {
        RectTransform* rt = At("Attribute", {540, 600}, {600, 40}, parent);
        Ref<GunAttributeItem> item = rt->gameObject()->AddComponent<GunAttributeItem>();
        item->m_GunAttributeType = type;
        item->m_AttributeBarRT = At("Bar", {540, 600}, {300, 30}, rt);
        item->m_AttributeNumTxt = MakeText("Value", rt);
        return item.get();
    }

    // The three gun images start on the same spot, so the 300 units to either side that a test
    // finds after Show come from the panel. The caller must set mGunId before Show.
    UnlockGunPanel* MakeUnlockPanel() {
        UnlockGunPanel* panel = MakePanel<UnlockGunPanel>("UnlockGun");
        RectTransform* root = RectOf(panel);
        panel->m_GunImg = MakeImage("Gun", {540, 1500}, root);
        panel->m_OldGunLeftImg = MakeImage("OldLeft", {540, 1500}, root);
        panel->m_OldGunRightImg = MakeImage("OldRight", {540, 1500}, root);
        panel->m_GunLvTxt = MakeText("Lv", root);
        panel->m_GunNameTxt = MakeText("Name", root);
        panel->m_GunTipTxt = MakeText("Tip", root);
        panel->m_DiamondTxt = MakeText("Diamonds", root);
        panel->m_DiamondGroupRt = At("DiamondGroup", {540, 400}, {300, 100}, root);
        // The burst of a paid advertisement starts from this image, so the advertisement test
        // expects the same position, 450, 400.
        panel->m_DiamondImgRT = At("DiamondImg", {450, 400}, {50, 50}, panel->m_DiamondGroupRt);
        panel->m_AdBtn = MakeButton("Ad", {540, 250}, root);
        panel->m_CloseBtn = MakeButton("Close", {1000, 2100}, root, {60, 60});
        panel->m_MergeEffect =
            At("Effect", {540, 1500}, {10, 10}, root)->gameObject()->AddComponent<Effect>();
        // Starts switched off, so that seeing it later proves the merge presentation switched it
        // on.
        panel->m_MergeEffect->gameObject()->SetActive(false);
        // The order counts: the merge test reads item 0, the damage bar, to tell that the growth
        // has finished.
        for (GunAttributeType type :
             {GunAttributeType::伤害, GunAttributeType::射速, GunAttributeType::弹夹容量,
              GunAttributeType::精准度, GunAttributeType::换弹速度})
            panel->m_GunAttributeItems.push_back(MakeAttribute(type, root));
        return panel;
    }

    // The width the bar has at this moment, as against mBarWidth, the width it grows to.
    static float Width(const GunAttributeItem* item) {
        return item->m_AttributeBarRT->sizeDelta().x;
    }
};

// Damage is scaled by its own reference, the other figures by 100, and a full bar is 534 wide. Gun
// 1's damage gives 35 / 120 x 534, about 155.8, while its fire rate of 29 gives about 154.9. The
// tolerance of half a unit still tells the two apart.
TEST_F(GunPanelsTest, BarWidthsFollowTheGunsFigures) {
    struct Case {
        GunAttributeType type;
        int gun;
        float width;
        std::string text;
    };
    // Gun 1: 威力 35 against 100 x 1.2, 弹夹 7, 射速 29, 换弹 50, 精准 67; gun 25's damage is past
    // its reference.
    const Case cases[] = {
        {GunAttributeType::伤害, 1, 35.0f / 120.0f * 534.0f, "35"},
        {GunAttributeType::伤害, 25, 534.0f, "17.7K"},
        {GunAttributeType::射速, 1, 0.29f * 534.0f, "29"},
        {GunAttributeType::弹夹容量, 1, 0.07f * 534.0f, "7"},
        {GunAttributeType::精准度, 1, 0.67f * 534.0f, "67"},
        {GunAttributeType::换弹速度, 1, 267.0f, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GunAttributeItem* item = MakeAttribute(c.type);
        item->Init(c.gun);
        EXPECT_NEAR(item->mBarWidth, c.width, 0.5f);
        EXPECT_EQ(item->mAttributeNumStr, c.text);
        EXPECT_FLOAT_EQ(Width(item), 0.0f) << "Init empties the bar";
        EXPECT_EQ(item->m_AttributeNumTxt->text(), "");
        EXPECT_FLOAT_EQ(item->m_AttributeBarRT->sizeDelta().y, 30.0f);
    }
    // The width is linear up to 100 and capped there: 50 gives half of 534, while 150 gives the
    // same full bar as 100.
    for (auto [value, width] : {std::pair{100, 534.0f}, {150, 534.0f}, {50, 267.0f}, {0, 0.0f}}) {
        EXPECT_FLOAT_EQ(GunAttributeItem::BarWidthOf(static_cast<float>(value)), width);
    }
}

TEST_F(GunPanelsTest, ABarGrowsOnUnscaledTimeAndAnUnknownGunStopsAGrowthUnderWay) {
    GunAttributeItem* item = MakeAttribute(GunAttributeType::换弹速度);
    item->Init(1);
    // With the scale at 0, a growth or pop that ran on scaled time would never leave its first
    // frame.
    engine::Time::SetTimeScale(0.0f);
    item->Show();
    harness.StepSeconds(0.25);
    EXPECT_GT(Width(item), 0.0f);
    EXPECT_EQ(item->m_AttributeNumTxt->text(), "") << "the value shows once the bar has grown";
    // This makes 0.55 s since Show: the growth is over and the value has just appeared. The pop is
    // caught 0.2 s later and has settled back to scale 1 after another 0.6 s.
    harness.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Width(item), 267.0f);
    EXPECT_EQ(item->m_AttributeNumTxt->text(), "50");
    harness.StepSeconds(0.2);
    EXPECT_GT(item->mAttributeNumRT->localScale().x, 1.0f) << "the value pops";
    harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(item->mAttributeNumRT->localScale().x, 1.0f);

    // The second Init starts again from an empty bar, and Unknown comes 0.2 s into its growth. The
    // 1.5 s wait outlasts a full growth and pop, so an animation left running would have widened
    // the bar or replaced the question marks by then.
    item->Init(2);
    item->Show();
    harness.StepSeconds(0.2);
    item->Unknown();
    harness.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Width(item), 0.0f);
    EXPECT_EQ(item->m_AttributeNumTxt->text(), "???");
}

TEST_F(GunPanelsTest, TheNewGunPanelMergesTwoOldGunsAndShowsItsOffer) {
    UnlockGunPanel* panel = MakeUnlockPanel();
    // Show reads the gun id for the level, the income text and the diamond offer, so it must be
    // set first.
    panel->mGunId = 2;
    panel->Show();
    EXPECT_FLOAT_EQ(panel->m_OldGunLeftImg->transform()->localPosition().x, -300.0f);
    EXPECT_FLOAT_EQ(panel->m_OldGunRightImg->transform()->localPosition().x, 300.0f);
    EXPECT_FALSE(Shown(panel->m_GunImg));
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    EXPECT_FALSE(Shown(panel->m_DiamondGroupRt));
    EXPECT_EQ(panel->m_DiamondTxt->text(), "X 20");
    EXPECT_EQ(panel->m_GunLvTxt->text(), "2");
    EXPECT_EQ(panel->m_GunTipTxt->text(), "Weapon income:50money in 5 sec");

    // The presentation ignores the time scale.
    engine::Time::SetTimeScale(0.0f);
    // The old guns slide inwards from 300 to either side. At 0.2 s the left one is still short of
    // the centre, and by 0.3 s they have met and given way to the new gun.
    harness.StepSeconds(0.2);
    EXPECT_TRUE(Shown(panel->m_OldGunLeftImg));
    EXPECT_LT(panel->m_OldGunLeftImg->transform()->localPosition().x, 0.0f);
    harness.StepSeconds(0.1);
    EXPECT_TRUE(Shown(panel->m_GunImg));
    EXPECT_FALSE(Shown(panel->m_OldGunLeftImg));
    EXPECT_FALSE(Shown(panel->m_OldGunRightImg));
    EXPECT_TRUE(Shown(panel->m_MergeEffect));
    // Merge pop 0.4 s, the five bars 0.6 s, the diamond offer, then 1 s to the close button.
    harness.StepSeconds(1.1);
    // 1.4 s after Show the bars are full and the offer is in, but the close button still has to
    // wait. The next check, at 2.3 s, finds it.
    EXPECT_TRUE(Shown(panel->m_DiamondGroupRt));
    EXPECT_FLOAT_EQ(Width(panel->m_GunAttributeItems[0]), panel->m_GunAttributeItems[0]->mBarWidth);
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    harness.StepSeconds(0.9);
    EXPECT_TRUE(Shown(panel->m_CloseBtn));
    engine::Time::SetTimeScale(1.0f);

    Tap(panel->m_CloseBtn);
    EXPECT_FALSE(Shown(panel));
}

TEST_F(GunPanelsTest, TheNewGunAdvertisementPaysTheGunsDiamondsOnceAndClosesThePanel) {
    BecomeAndroid();
    UnlockGunPanel* panel = MakeUnlockPanel();
    panel->mGunId = 5;
    Open(panel);
    // The tap only asks for the advertisement. The balance stays at 10 until the native side
    // reports the reward.
    Tap(panel->m_AdBtn);
    EXPECT_EQ(UserData::Diamond(), BigNumber(10));
    NativeReward();
    EXPECT_THAT(Toasts(), ElementsAre(kGot));
    // The diamonds are booked with the reward, while the burst is still in the air. The button is
    // disabled at the same moment, so this showing cannot be paid twice.
    EXPECT_EQ(UserData::Diamond(), BigNumber(10 + 35));
    EXPECT_FALSE(panel->m_AdBtn->enabled());
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].kind, "diamond");
    EXPECT_EQ(bursts[0].count, 35);
    engine::uitest::ExpectVec(bursts[0].from, Vector3(450, 400, 0));
    EXPECT_TRUE(Events().empty()) << "the new-gun advertisement sends no events";

    // The panel closes half a second after the burst lands, so it is still up at 0.45 s and gone
    // at 0.55 s.
    LandBursts();
    harness.StepSeconds(0.45);
    EXPECT_TRUE(Shown(panel));
    harness.StepSeconds(0.1);
    EXPECT_FALSE(Shown(panel));

    // A failure keeps the panel with its close button.
    Open(panel);
    // The paid showing left the button disabled, so a new showing has to enable it again.
    EXPECT_TRUE(panel->m_AdBtn->enabled());
    // Long enough for the close button to come in, about 2.3 s after Show.
    harness.StepSeconds(2.5);
    Tap(panel->m_AdBtn);
    NativeFailedToPlay();
    EXPECT_THAT(Toasts(), ElementsAre(kFailed));
    EXPECT_TRUE(Shown(panel->m_CloseBtn));
    EXPECT_EQ(UserData::Diamond(), BigNumber(45));
}

TEST_F(GunPanelsTest, ClosingTheNewGunPanelAtStepFourShowsThatStepsHint) {
    // The panel reaches the tutorial through the main screen's links.
    UIMain::FillMainScreenLinks();
    GuideManager* guide = MakeGuide();
    ASSERT_FALSE(Shown(guide));
    // The rounds share one guide, so the step that brings it up comes last. Placed earlier, it
    // could leave the guide visible and spoil the checks that steps 3 and 5 keep it hidden.
    for (int step : {3, 5, 4}) {
        SCOPED_TRACE(step);
        UserData::Guide(step);
        UnlockGunPanel* panel = MakeUnlockPanel();
        panel->mGunId = 2;
        Open(panel);
        harness.StepSeconds(2.5);
        Tap(panel->m_CloseBtn);
        EXPECT_EQ(Shown(guide), step == 4);
        // Closing shows the hint but does not move the tutorial on.
        EXPECT_EQ(UserData::Guide(), step);
    }
}

// Builds on the gun panel fixture for its teardown too: the reveal test leaves the time scale at 0
// and relies on it being reset there.
class FreeGunTest : public GunPanelsTest {
  protected:
    ChangeFreeGunPanel* MakeFreeGunPanel() {
        RectTransform* root = Box("FreeGun", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Ref<ChangeFreeGunPanel> panel = root->gameObject()->AddComponent<ChangeFreeGunPanel>();
        panel->m_Bg = MakeImage("Bg", {540, 1080}, root, {1080, 2160});
        panel->m_VictoryImg = MakeImage("Victory", {540, 1800}, root);
        panel->m_TitleTxt = MakeText("Title", root);
        panel->m_Tip = MakeText("Tip", root);
        RectTransform* info = At("Info", {540, 1200}, {600, 400}, root);
        panel->m_GunInfoGroup = info->gameObject()->AddComponent<engine::CanvasGroup>();
        panel->m_GunLvTxt = MakeText("Lv", info);
        panel->m_GunNameTxt = MakeText("Name", info);
        panel->m_GunImg = MakeImage("Gun", {540, 1200}, info);
        // The quit button hangs under this group, so it appears and fades in together with it.
        RectTransform* close = At("Close", {540, 300}, {400, 200}, root);
        panel->m_CloseGroup = close->gameObject()->AddComponent<engine::CanvasGroup>();
        panel->m_QuitBtn = MakeButton("Quit", {540, 300}, close);
        // The two titles differ in width, 40 against 60, so the image's size shows that it was
        // fitted to the chosen art.
        panel->m_VictorySprite_CH = engine::Sprite::Create(engine::Texture2D::Create(40, 20));
        panel->m_VictorySprite_EN = engine::Sprite::Create(engine::Texture2D::Create(60, 20));
        // Left inactive, so that the panel becomes visible only through Show.
        root->gameObject()->SetActive(false);
        return panel.get();
    }
};

TEST_F(FreeGunTest, TheFreeGunRisesAtOnceAndTheRevealShowsTheOldThenTheNewGun) {
    UserData::FreeGunID(13);
    UserData::MaxMergeGunId(25);
    ChangeFreeGunPanel* panel = MakeFreeGunPanel();
    panel->Show();
    // The raise is saved as soon as the panel shows, while the label still names gun 13. The
    // reveal only plays it back, so the saved id does not depend on the animation reaching its
    // end.
    EXPECT_EQ(UserData::FreeGunID(), 14);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->m_GunLvTxt->text(), "13");
    EXPECT_FLOAT_EQ(panel->m_Bg->color().a, 0.0f);
    EXPECT_FALSE(Shown(panel->m_CloseGroup));
    EXPECT_EQ(panel->m_VictoryImg->sprite(), panel->m_VictorySprite_EN);
    EXPECT_FLOAT_EQ(panel->m_VictoryImg->rectTransform()->sizeDelta().x, 60.0f);

    // After a won challenge the time may still be slowed: the reveal ignores it.
    engine::Time::SetTimeScale(0.0f);
    harness.StepSeconds(1.1);
    EXPECT_NEAR(panel->m_VictoryImg->color().a, 1.0f, 1e-4f);
    EXPECT_NEAR(panel->m_Bg->color().a, 0.627451f, 1e-4f);
    // Fades until 1.6 s, two seconds on the old gun, 0.3 s of shrinking: the new gun at 3.9 s.
    harness.StepSeconds(2.7);
    // At 3.8 s the old gun is still up, and at 3.95 s the label has changed. The close group is
    // still hidden then, appears by 4.15 s and is opaque by 4.7 s.
    EXPECT_EQ(panel->m_GunLvTxt->text(), "13");
    harness.StepSeconds(0.15);
    EXPECT_EQ(panel->m_GunLvTxt->text(), "14");
    EXPECT_FALSE(Shown(panel->m_CloseGroup));
    harness.StepSeconds(0.2);
    EXPECT_TRUE(Shown(panel->m_CloseGroup));
    harness.StepSeconds(0.55);
    EXPECT_NEAR(panel->m_CloseGroup->alpha(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(panel->mGunImgRT->localScale().x, 1.0f);
}

TEST_F(FreeGunTest, TheRaiseStopsAtTheGiftOfTheHighestGunEverMerged) {
    struct Case {
        int freeGun, maxMerge, after;
    };
    // 赠送枪械: gun 9 gives 4, gun 25 gives 14.
    for (const Case c : {Case{3, 9, 4}, Case{4, 9, 4}, Case{1, 25, 2}, Case{14, 25, 14}}) {
        // A raise is one step and never passes the gift. Gun 3 with a gift of 4 becomes 4, gun 4
        // stays, and gun 1 with a gift of 14 becomes 2 rather than jumping to 14.
        SCOPED_TRACE(c.freeGun);
        UserData::FreeGunID(c.freeGun);
        UserData::MaxMergeGunId(c.maxMerge);
        ChangeFreeGunPanel* panel = MakeFreeGunPanel();
        panel->Show();
        EXPECT_EQ(UserData::FreeGunID(), c.after);
    }
}

TEST_F(FreeGunTest, ChineseTitleArtAndTheQuitButtonLeavesTheBattle) {
    std::vector<std::string> calls;
    // Both links are replaced by recorders that share one list, so the last check covers their
    // order as well: the mask goes up before the battle is left.
    MainScreenLinks::ShowBlackMask = [&] { calls.push_back("mask"); };
    MainScreenLinks::RaiseLeaveBattle = [&] { calls.push_back("leave"); };
    // Must come before Show, which picks the title art by the language.
    LocalizationManager::Instance().Init(Localization::CHT);
    ChangeFreeGunPanel* panel = MakeFreeGunPanel();
    panel->Show();
    EXPECT_EQ(panel->m_VictoryImg->sprite(), panel->m_VictorySprite_CH);
    // The quit button can be tapped only once the reveal has brought in its group, which is
    // complete by 4.7 s.
    harness.StepSeconds(5.0);
    Tap(panel->m_QuitBtn);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(calls, (std::vector<std::string>{"mask", "leave"}));
}

}  // namespace
}  // namespace panelstest
