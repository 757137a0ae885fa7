// Change-gun carousel: the opening (off screen, then scrolled to the battle gun), the information
// area of the centred cell with locked guns, one vibration per cell passing the centre, the snap
// once the scrolling comes to rest, and the choice through the main page.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/object_template.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "game/economy/panels/change_gun_item.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/services/vibrate.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

// The carousel's cells are 200 wide; the centre reference stands at x 540, where cell t sits when
// the content is at x = -200 t.
constexpr float kCell = 200.0f;

// Builds the whole carousel by hand and drives it by moving its content. Guns count from 1 and
// cells from 0, so gun g is centred when the content is at x = -200 (g - 1): gun 4 at -600.
class CarouselTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        BecomeAndroid();  // vibrations are seen on the Android vibrator class
        // Takes the place of the main page: it notes each choice and saves the gun as the battle
        // gun, which the next opening then centres on.
        MainScreenLinks::SetGunID = [this](int id) {
            chosen.push_back(id);
            UserData::CurrentGunID(id);
        };
    }

    // Wires the panel, its scroll view, the recycled cells and the information area. By default
    // there is no easing, so only the test of the opening has to deal with an entrance.
    ChangeGunPanel* MakeCarousel(PanelEasing easing = PanelEasing::None) {
        ChangeGunPanel* panel = MakePanel<ChangeGunPanel>("ChangeGun");
        RectTransform* root = RectOf(panel);
        panel->m_LastEasing = easing;
        // The scroll view rests at anchored x 0, 100 left of the centre, so that cell 0 is
        // centred while the content is at x 0.
        const float left = 440.0f / 1080.0f;
        RectTransform* view =
            Box("Scroll", root, {left, 0}, {left, 0}, {0, 0.5f}, {0, 1200}, {1080, 200});
        view->gameObject()->AddComponent<Image>();
        Ref<engine::ScrollRect> scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        RectTransform* content = Box("Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 200});
        scroll->SetContent(content);
        scroll->SetVertical(false);
        // The content may move to any x without being held at an end, so the tests can place it
        // freely.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        RectTransform* bar = At("Scrollbar", {540, 1000}, {1080, 20}, root);
        Ref<engine::Scrollbar> scrollbar = bar->gameObject()->AddComponent<engine::Scrollbar>();
        scrollbar->SetHandleRect(At("Handle", {540, 1000}, {100, 20}, bar));
        // The panel recognises rest by the values of this scrollbar, so a fling could never end in
        // a snap without it.
        scroll->SetHorizontalScrollbar(scrollbar);

        RectTransform* centre = At("Centre", {540, 1100}, {kCell, 200}, root);
        Ref<UIWarpContent> grid = centre->gameObject()->AddComponent<UIWarpContent>();
        grid->arrangement = UIWarpContent::Arrangement::Horizontal;
        grid->cellWidth = kCell;
        grid->cellHeight = 200;
        grid->viewCount = 8;
        grid->m_OffsetHorizontalNum = 3;
        grid->scrollRect = scroll;
        grid->content = content;
        // Every cell is made by this function. The background lies on the cell itself and the icon
        // and texts are its children, so the scale that marks the centred cell applies to all of
        // them.
        grid->goItemPrefab = engine::ObjectTemplate::Make("GunCell", [] {
            Ref<GameObject> cell = GameObject::Create<RectTransform>("Cell");
            static_cast<RectTransform*>(cell->transform())->SetSizeDelta({kCell, 200});
            Ref<ChangeGunItem> item = cell->AddComponent<ChangeGunItem>();
            item->m_BgImg = cell->AddComponent<Image>();
            auto child = [&](const std::string& name) {
                return GameObject::Create<RectTransform>(name, cell->transform());
            };
            item->m_GunImg = child("Icon")->AddComponent<Image>();
            item->m_GunNameTxt = child("Name")->AddComponent<Text>();
            item->m_GunLvTxt = child("Lv")->AddComponent<Text>();
            return cell;
        });

        panel->m_UIWarpContent = grid;
        panel->m_ScrollView = scroll;
        panel->m_CloseBtn = MakeButton("Close", {1000, 2100}, root, {60, 60});
        panel->m_SelectBtn = MakeButton("Select", {540, 300}, root);
        panel->m_GunImg = MakeImage("Gun", {540, 1700}, root);
        panel->m_GunLvTxt = MakeText("Lv", root);
        panel->m_GunNameTxt = MakeText("Name", root);
        panel->m_GunTipTxt = MakeText("Tip", root);
        // Each arrow is anchored to its own edge of the panel, so its anchored x is the distance
        // from that edge: positive on the left, negative on the right.
        panel->m_LeftArrowRT =
            Box("Left", root, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, {50, 50});
        panel->m_RightArrowRT =
            Box("Right", root, {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {50, 50});
        for (GunAttributeType type :
             {GunAttributeType::伤害, GunAttributeType::射速, GunAttributeType::弹夹容量,
              GunAttributeType::精准度, GunAttributeType::换弹速度}) {
            RectTransform* rt = At("Attribute", {540, 600}, {600, 40}, root);
            Ref<GunAttributeItem> item = rt->gameObject()->AddComponent<GunAttributeItem>();
            item->m_GunAttributeType = type;
            // The bar starts at width 0 and its width shows the value, so a locked gun must leave
            // it at 0.
            item->m_AttributeBarRT = At("Bar", {540, 600}, {0, 30}, rt);
            item->m_AttributeNumTxt = MakeText("Value", rt);
            panel->m_GunAttributeItems.push_back(item);
        }
        return panel;
    }

    // Opens the carousel and lets the opening settle.
    void OpenAndSettle(ChangeGunPanel* panel) {
        Open(panel);
        harness.StepSeconds(0.6);
        ASSERT_FALSE(panel->mIsTweening);
    }

    // Fills the grid from its first slot and empties the rest with 0, so nothing is left from an
    // earlier setup. The highest gun in it decides which guns the carousel unlocks: {5, 2} unlocks
    // guns up to 5.
    static void SetSlots(const std::vector<int>& guns) {
        SaveableList<int>& slots = UserData::Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < guns.size() ? guns[i] : 0;
        slots.Save();
    }
    // Counts the calls recorded so far, those of the opening included, so a test interested in
    // later ones subtracts an earlier count.
    static std::size_t Vibrations() {
        return engine::JavaBridge::CallsTo(Vibrate::kVibratorClass, "startVibrator").size();
    }
    static float ContentX(ChangeGunPanel* panel) {
        return panel->m_UIWarpContent->content->anchoredPosition().x;
    }
    // Moves the content without a drag, so no velocity is left over. The panel notices the new
    // centre only in the next frame, which is why a step follows each use.
    static void SetContentX(ChangeGunPanel* panel, float x) {
        panel->m_UIWarpContent->content->SetAnchoredPosition({x, 0});
    }
    // Finds the cell that currently shows this gun. Cells are reused and one with a negative index
    // is out of use, so it is passed over even if it still carries the gun's id. Returns null when
    // no cell shows the gun.
    ChangeGunItem* CellOf(ChangeGunPanel* panel, int gunId) const {
        for (const auto& cell : panel->m_UIWarpContent->listItem) {
            Ref<ChangeGunItem> item = cell->GetComponent<ChangeGunItem>();
            if (item && item->GunId() == gunId && cell->Index() >= 0) return item.get();
        }
        return nullptr;
    }

    std::vector<int> chosen;
};

TEST_F(CarouselTest, TheCarouselOpensOffScreenThenCentresTheBattleGun) {
    SetSlots({8});
    UserData::CurrentGunID(4);
    ChangeGunPanel* panel = MakeCarousel(PanelEasing::Zoom);
    panel->Show();
    harness.Step();
    // During the entrance the scroll view is parked far beyond the 1080 wide screen, while the
    // information area is already filled with the battle gun. That first fill is the single
    // vibration counted below.
    EXPECT_FLOAT_EQ(panel->mScrollViewRT->anchoredPosition().x, 10000.0f);
    EXPECT_FALSE(Shown(panel->m_CloseBtn));
    EXPECT_EQ(panel->mShowGunId, 4);
    EXPECT_EQ(panel->m_GunLvTxt->text(), "4");
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_TRUE(panel->mIsTweening);

    harness.StepSeconds(0.6);
    EXPECT_TRUE(Shown(panel->m_CloseBtn));
    EXPECT_FLOAT_EQ(panel->mScrollViewRT->anchoredPosition().x, 0.0f);
    // Gun 4 is cell 3, so the content stands at -600.
    EXPECT_FLOAT_EQ(ContentX(panel), -3 * kCell);
    // The content has only just been placed; one more frame lets the cells select and scale
    // themselves around the new centre.
    harness.Step();
    ChangeGunItem* cell = CellOf(panel, 4);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->mIsSelect);
    EXPECT_FLOAT_EQ(cell->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(CellOf(panel, 5)->transform()->localScale().x, 0.75f);
    EXPECT_TRUE(panel->mIsTweening) << "until 0.5 s after the opening";
    harness.StepSeconds(0.55);
    EXPECT_FALSE(panel->mIsTweening);
    EXPECT_EQ(Vibrations(), 1u) << "the centred cell is the gun already shown";

    // The arrows swing between 40 and 80 units from their edges, endlessly.
    float lowest = 1000, highest = -1000;
    // Long enough for the arrow to reach both ends of its swing, whatever its position at the
    // start.
    for (int i = 0; i < 150; ++i) {
        harness.Step();
        const float x = panel->m_LeftArrowRT->anchoredPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(lowest, 40.0f, 1.0f);
    EXPECT_NEAR(highest, 80.0f, 1.0f);
    // The right arrow mirrors the left one and stays between -40 and -80; the limit of -39 leaves
    // room for rounding.
    EXPECT_LT(panel->m_RightArrowRT->anchoredPosition().x, -39.0f);
}

TEST_F(CarouselTest, GunsAboveTheHighestInTheGridAreBlackAndCannotBeChosen) {
    SetSlots({5, 2});
    UserData::CurrentGunID(5);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    // With gun 5 in the centre, two cells before it and three after it must exist, which covers
    // both sides of the limit between unlocked and locked.
    for (int gun = 3; gun <= 8; ++gun) {
        ChangeGunItem* cell = CellOf(panel, gun);
        ASSERT_TRUE(cell) << gun;
        EXPECT_EQ(cell->m_GunImg->color(),
                  gun > 5 ? engine::Color::black() : engine::Color::white())
            << gun;
    }
    EXPECT_TRUE(Shown(panel->m_SelectBtn));
    EXPECT_EQ(panel->m_GunTipTxt->text(), "Weapon income:425money in 5 sec");

    SetContentX(panel, -5 * kCell);  // gun 6 to the centre
    harness.Step();
    EXPECT_EQ(panel->mShowGunId, 6);
    EXPECT_EQ(panel->m_GunTipTxt->text(), "Weapon income:???");
    EXPECT_EQ(panel->m_GunImg->color(), engine::Color::black());
    EXPECT_FALSE(Shown(panel->m_SelectBtn));
    // Leaves time for any movement of the bars to finish, so that a width of 0 is the final one
    // and not just the start of an animation.
    harness.StepSeconds(1.5);
    for (const auto& item : panel->m_GunAttributeItems) {
        EXPECT_EQ(item->m_AttributeNumTxt->text(), "???");
        EXPECT_FLOAT_EQ(item->m_AttributeBarRT->sizeDelta().x, 0.0f);
    }
}

TEST_F(CarouselTest, EachCellPassingTheCentreVibratesOnceAndFillsTheInformationOnce) {
    SetSlots({25});
    UserData::CurrentGunID(1);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    const std::size_t before = Vibrations();
    std::vector<int> shown;
    // Five cells pass the centre at 6 units a frame.
    for (float x = 0; x >= -5 * kCell; x -= 6.0f) {
        SetContentX(panel, x);
        harness.Step();
        // Only changes are noted, so a gun that flickered back or was skipped would show up in the
        // list.
        if (shown.empty() || shown.back() != panel->mShowGunId) shown.push_back(panel->mShowGunId);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Six guns are listed but only five vibrate, because gun 1 was already shown when the count
    // began.
    EXPECT_EQ(Vibrations() - before, 5u);
    EXPECT_EQ(panel->m_GunLvTxt->text(), "6");
}

TEST_F(CarouselTest, NothingIsFilledWhileTheCarouselOpensOrSnaps) {
    SetSlots({25});
    UserData::CurrentGunID(1);
    ChangeGunPanel* panel = MakeCarousel();
    Open(panel);
    // This would centre gun 3, but the panel is still tweening after the opening and keeps the
    // information of gun 1.
    SetContentX(panel, -2 * kCell);
    harness.Step();
    EXPECT_EQ(panel->mShowGunId, 1) << "still opening";
    harness.StepSeconds(0.6);

    // Starts the snap directly instead of waiting for the scrollbar to rest. Moving the content on
    // to gun 5 during the snap must not change the gun shown, since that gun is the target of the
    // glide.
    panel->ScrollViewEnd();
    EXPECT_TRUE(panel->mIsTweening);
    SetContentX(panel, -4 * kCell);
    harness.Step();
    EXPECT_EQ(panel->mShowGunId, 1) << "snapping";
}

TEST_F(CarouselTest, AFlingComesToRestAndGlidesToTheLastGunShown) {
    SetSlots({25});
    UserData::CurrentGunID(10);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    pointer.Drag({980, 1200}, {700, 1200}, 6);
    bool snapped = false;
    // How long the fling lasts is not fixed, so the test waits for the tweening flag, which the
    // opening has already cleared, and gives up after 600 frames.
    for (int i = 0; i < 600 && !snapped; ++i) {
        harness.Step();
        snapped = panel->mIsTweening;
    }
    ASSERT_TRUE(snapped) << "the scrollbar came to rest";
    // Read at the moment the snap starts: the glide must end on this gun and not pick another one
    // on the way.
    const int target = panel->mShowGunId;
    EXPECT_GT(target, 10) << "the fling moved on";
    // The remaining velocity has to be gone, or the scroll view would keep pushing the content
    // against the glide.
    EXPECT_FLOAT_EQ(panel->m_ScrollView->velocity().x, 0.0f);
    harness.StepSeconds(0.25);
    EXPECT_FALSE(panel->mIsTweening);
    // If the fling stopped at gun 12, for example, the content must end at exactly -2200.
    EXPECT_FLOAT_EQ(ContentX(panel), -static_cast<float>(target - 1) * kCell);
    harness.Step();
    EXPECT_EQ(panel->mShowGunId, target);
    EXPECT_TRUE(CellOf(panel, target)->mIsSelect);
}

TEST_F(CarouselTest, TwoScrollbarValuesThisCloseMeanRest) {
    SetSlots({25});
    UserData::CurrentGunID(3);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    panel->onValueChanged(0.3f);
    // This differs from the value before it by 0.0002, which still counts as movement. The next
    // one differs by only 0.00005 and starts the snap, so the limit lies between the two.
    panel->onValueChanged(0.3002f);
    EXPECT_FALSE(panel->mIsTweening);
    panel->onValueChanged(0.30025f);
    EXPECT_TRUE(panel->mIsTweening);
}

TEST_F(CarouselTest, SelectingAGunMakesItTheBattleGunEvenWhenItAlreadyIs) {
    SetSlots({6});
    UserData::CurrentGunID(2);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    Tap(panel->m_SelectBtn);
    // The gun was already the battle gun, yet the choice is still passed on and the panel closes.
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_FALSE(Shown(panel));

    Open(panel);
    harness.StepSeconds(0.6);
    // Gun 5 is within the highest gun 6 of the grid, so it can be selected. The frame that follows
    // makes it the gun shown, which is the one the button chooses.
    SetContentX(panel, -4 * kCell);
    harness.Step();
    Tap(panel->m_SelectBtn);
    EXPECT_EQ(chosen, (std::vector<int>{2, 5}));
    EXPECT_EQ(UserData::CurrentGunID(), 5);
}

TEST_F(CarouselTest, ReopeningWithTheSameBattleGunLeavesTheInformationAsItWas) {
    SetSlots({6});
    UserData::CurrentGunID(2);
    ChangeGunPanel* panel = MakeCarousel();
    OpenAndSettle(panel);
    Tap(panel->m_CloseBtn);
    // Taken after the first opening, which vibrated when it filled the information. The second
    // opening finds gun 2 already shown, so it fills nothing and the count must not move.
    const std::size_t before = Vibrations();
    OpenAndSettle(panel);
    EXPECT_EQ(Vibrations(), before);
    EXPECT_EQ(panel->mShowGunId, 2);
}

}  // namespace
}  // namespace panelstest
