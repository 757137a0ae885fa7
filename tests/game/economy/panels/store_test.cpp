// Gun store: what each row offers for a given highest gun, the gold, diamond and advertisement
// purchases with their failures, the advertisement's cool-down and a reward arriving with the
// grid full, and where the list opens.
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/object_template.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/user_data_helper.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "panels_fixture.h"

namespace panelstest {
namespace {

using ::testing::ElementsAre;

// What a row shows.
struct Offer {
    // The four values match the four buttons a row has; "none" stands for the button that sells
    // nothing and carries the reason instead.
    std::string button;  // "gold", "diamond", "ad" or "none"
    std::string label;   // the text on it; empty for the advertisement
};

// Store tests share one pattern: fill the grid and set the currencies or the cool-down, open a
// store built by MakeStore, find a row by gun id with Row, then read it with OfferOf or tap one of
// its buttons. What a purchase did is read back from UserData and from the placements recorded in
// placed.
class StoreTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        // Takes the place of a main screen: each placement ends up in placed as gun id and cell
        // index. The lambda holds this, so it must not be called once the fixture is gone.
        MainScreenLinks::ItemSetGun = [this](int id, int index) { placed.push_back({id, index}); };
    }

    // The store: a scroll view down the screen whose rows, 80 high, all stay live.
    GunStorePanel* MakeStore(PanelEasing easing = PanelEasing::None) {
        // With the default easing of None the panel is in place as soon as it is shown; only the
        // test about the entrance passes another easing.
        GunStorePanel* panel = MakePanel<GunStorePanel>("Store");
        RectTransform* root = RectOf(panel);
        panel->m_LastEasing = easing;
        panel->m_CloseBtn = MakeButton("Close", {1000, 2120}, root, {60, 60});
        // The view is stretched over its parent with a height of 80 less, so a 2160 high parent
        // leaves 2080, while 25 rows of 80 need 2000.
        RectTransform* view = Box("Scroll", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, -80});
        // The close button was created before the view and so lies beneath it; an image here that
        // took raycasts could catch taps meant for the button.
        view->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        Ref<engine::ScrollRect> scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        RectTransform* content = Box("Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1080, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Unrestricted movement applies no clamp and no elastic pull, so the content stays where
        // the store puts it and its position can be compared exactly.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        Ref<UIWarpContent> grid = view->gameObject()->AddComponent<UIWarpContent>();
        grid->arrangement = UIWarpContent::Arrangement::Vertical;
        grid->cellWidth = 1080;
        grid->cellHeight = 80;
        grid->viewCount = 25;
        grid->m_OffsetVerticalNum = 30;  // keeps the window at line 0
        grid->scrollRect = scroll;
        grid->content = content;
        // The builder runs for a row when one is made, so everything a GunStoreItem refers to is
        // created inside it and no two rows share a label or a button.
        grid->goItemPrefab = engine::ObjectTemplate::Make("StoreRow", [] {
            Ref<GameObject> row = GameObject::Create<RectTransform>("Row");
            static_cast<RectTransform*>(row->transform())->SetSizeDelta({1080, 80});
            Ref<GunStoreItem> item = row->AddComponent<GunStoreItem>();
            // Children hang on the row itself unless another parent is given, which is how a label
            // gets inside its button. They are 150 wide and placed 150 apart: the gold button
            // covers -75 to 75 and the diamond button 75 to 225, so they meet without overlapping
            // and a tap reaches one button.
            auto child = [&](const std::string& name, float x,
                             engine::Transform* parent = nullptr) {
                Ref<GameObject> go =
                    GameObject::Create<RectTransform>(name, parent ? parent : row->transform());
                auto* rt = static_cast<RectTransform*>(go->transform());
                rt->SetSizeDelta({150, 60});
                rt->SetLocalPosition({x, 0, 0});
                return go;
            };
            item->m_GunImg = child("Icon", -450)->AddComponent<Image>();
            item->m_GunName = child("Name", -300)->AddComponent<Text>();
            item->m_GunLv = child("Lv", -150)->AddComponent<Text>();
            // The label is passed back through a pointer; null means that the button gets no text
            // child, as for the advertisement.
            auto button = [&](const std::string& name, float x, Ref<Text>* label) {
                Ref<GameObject> go = child(name, x);
                go->AddComponent<Image>();
                if (label) *label = child(name + "Txt", 0, go->transform())->AddComponent<Text>();
                return go->AddComponent<Button>();
            };
            item->m_GoldBtn = button("Gold", 0, &item->m_GoldBtnTxt);
            item->m_DiamondBtn = button("Diamond", 150, &item->m_DiamondBtnTxt);
            item->m_NotBuyBtn = button("NotBuy", 300, &item->m_NotBuyBtnTxt);
            item->m_AdBtn = button("Ad", 450, nullptr);
            return row;
        });
        panel->m_UIWarpContent = grid;
        panel->m_ScrollView = view;
        return panel;
    }

    // Searches the live cells by the gun they show now, so the result is null when no live row
    // shows that gun. The pointer belongs to the cell and stays the same if the row is later
    // dressed for another gun.
    GunStoreItem* Row(GunStorePanel* store, int gunId) const {
        for (const auto& cell : store->m_UIWarpContent->listItem) {
            Ref<GunStoreItem> item = cell->GetComponent<GunStoreItem>();
            if (item && item->mGunId == gunId) return item.get();
        }
        return nullptr;
    }

    // Collects all visible buttons before judging, so a row showing two of them fails here even if
    // the first is the wanted one. With none visible it returns "?", which matches no expected
    // offer and avoids indexing an empty vector.
    static Offer OfferOf(const GunStoreItem* row) {
        std::vector<Offer> shown;
        if (Shown(row->m_GoldBtn)) shown.push_back({"gold", row->m_GoldBtnTxt->text()});
        if (Shown(row->m_DiamondBtn)) shown.push_back({"diamond", row->m_DiamondBtnTxt->text()});
        if (Shown(row->m_NotBuyBtn)) shown.push_back({"none", row->m_NotBuyBtnTxt->text()});
        if (Shown(row->m_AdBtn)) shown.push_back({"ad", ""});
        EXPECT_EQ(shown.size(), 1u) << "exactly one button per row";
        return shown.empty() ? Offer{"?", ""} : shown[0];
    }

    // Cells beyond the given guns are set to 0, so nothing is left from an earlier case. Guns
    // beyond the number of cells are ignored.
    static void SetSlots(const std::vector<int>& guns) {
        SaveableList<int>& slots = UserData::Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < guns.size() ? guns[i] : 0;
        slots.Save();
    }

    // Pairs of gun id and cell index, in the order in which the guns were placed.
    std::vector<std::pair<int, int>> placed;
};

TEST_F(StoreTest, EachRowOffersWhatTheHighestGunInTheGridAllows) {
    struct Case {
        const char* name;
        std::vector<int> slots;
        // Zero means that the free gun is on offer. A remaining time of 1 is already enough to
        // show the gold price in its place, as the box cell case checks.
        int coolDown;
        std::vector<std::pair<int, Offer>> rows;
    };
    // The rows tested are those around the borders between offers. With top gun 10 the
    // advertisement is on gun 6, four below it; guns 7 and 8 cost diamonds, 9 and 10 ask for a
    // merge, and 11 is locked. The merge label names the gun's level plus two, up to 25: gun 9
    // gives 11 and gun 23 gives 25, but gun 24 gives 25 as well.
    const std::vector<Case> cases = {
        {"empty grid, advertisement free",
         {},
         0,
         {{1, {"ad", ""}}, {2, {"none", "Locked"}}, {25, {"none", "Locked"}}}},
        {"empty grid, cool-down running", {}, 1000, {{1, {"gold", "100"}}}},
        {"top gun 10",
         {10, 1},
         0,
         {{1, {"gold", "100"}},
          {5, {"gold", "47.5K"}},
          {6, {"ad", ""}},
          {7, {"diamond", "45"}},
          {8, {"diamond", "50"}},
          {9, {"none", "Merge to lv 11"}},
          {10, {"none", "Merge to lv 12"}},
          {11, {"none", "Locked"}}}},
        {"top gun 10 in a box cell counts the same", {0, 0, 10}, 1, {{6, {"gold", "147K"}}}},
        {"top gun 24",
         {24},
         0,
         {{20, {"ad", ""}},
          {22, {"diamond", "120"}},
          {23, {"none", "Merge to lv 25"}},
          {24, {"none", "Merge to lv 25"}},
          {25, {"none", "Locked"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSlots(c.slots);
        // The grid and the cool-down are both set before the store opens, so the rows are dressed
        // from this case's values.
        UserData::GunStoreAdTime(c.coolDown);
        GunStorePanel* store = MakeStore();
        Open(store);
        for (const auto& [gun, want] : c.rows) {
            SCOPED_TRACE(gun);
            GunStoreItem* row = Row(store, gun);
            ASSERT_TRUE(row);
            const Offer got = OfferOf(row);
            EXPECT_EQ(got.button, want.button);
            EXPECT_EQ(got.label, want.label);
            // Only a locked gun has its icon blackened; a gun that asks for a merge has been
            // reached already and keeps its colours.
            const bool locked = want.label == "Locked";
            EXPECT_EQ(row->m_GunImg->color(),
                      locked ? engine::Color::black() : engine::Color::white());
        }
        // Destruction takes effect with the frame, so a step is run before the next case builds
        // its own store.
        engine::Object::Destroy(store->gameObject());
        harness.Step();
    }
}

// The price for n earlier purchases is 100 times 1.11 to the power n: 100, 111 and 123.21 are
// paid, and the fourth would be about 136.76.
TEST_F(StoreTest, GoldPricesGrowByElevenPercentPerPurchaseAndTheLabelFollows) {
    SetSlots({3});
    UserData::GunStoreAdTime(1000);  // gun 1 is the highest gold-buyable one: no advertisement
    UserData::Gold(BigNumber(100000));
    GunStorePanel* store = MakeStore();
    Open(store);
    GunStoreItem* row = Row(store, 1);
    ASSERT_EQ(OfferOf(row).button, "gold");
    // The expected balance is kept as a BigNumber and reduced by the same prices, so it goes
    // through the same arithmetic as the real one.
    BigNumber gold = UserData::Gold();
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        // Read before the tap, because the purchase raises the count on which the price depends.
        const BigNumber price = UserDataHelper::GetGunGold(1);
        EXPECT_EQ(price, BigNumber(100.0f * std::pow(1.11f, static_cast<float>(n))));
        Tap(row->m_GoldBtn);
        gold = gold - price;
        EXPECT_EQ(UserData::Gold(), gold);
        // Gun 3 holds cell 0, so purchase n lands in cell n + 1.
        EXPECT_EQ(UserData::Slots()[static_cast<std::size_t>(n + 1)], 1);
        EXPECT_EQ(UserData::GunBuyCount()[1], n + 1);
        EXPECT_EQ(row->m_GoldBtnTxt->text(), UserDataHelper::GetGunGold(1).ToString());
    }
    // The label drops the fraction of 136.76 and does not round up to 137.
    EXPECT_EQ(row->m_GoldBtnTxt->text(), "136");
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(refreshes, 3);

    // Level 1 unlocks four cells: the grid is full now.
    Tap(row->m_GoldBtn);
    // There is gold enough for a fourth gun, so the refusal comes from the grid alone. That this
    // is the only toast also shows that the three purchases raised none.
    EXPECT_THAT(Toasts(), ElementsAre(kNoSlot));
    EXPECT_EQ(UserData::Gold(), gold);
}

// Both balances are one short of the price: gun 1 costs 100 gold and gun 7 costs 45 diamonds. The
// toasts are compared in the order of the taps.
TEST_F(StoreTest, TooLittleGoldOrDiamondsChangesNothing) {
    SetSlots({10});
    UserData::Gold(BigNumber(99));
    UserData::Diamond(BigNumber(44));
    GunStorePanel* store = MakeStore();
    Open(store);
    Tap(Row(store, 1)->m_GoldBtn);
    Tap(Row(store, 7)->m_DiamondBtn);
    EXPECT_THAT(Toasts(), ElementsAre(kNoGold, kNoDiamond));
    EXPECT_EQ(UserData::Gold(), BigNumber(99));
    EXPECT_EQ(UserData::Diamond(), BigNumber(44));
    EXPECT_EQ(UserData::Slots()[1], 0);
    EXPECT_TRUE(placed.empty());
}

// Two purchases at an unchanged 45 take 100 diamonds down to 10.
TEST_F(StoreTest, DiamondPurchasesAreNotCountedAndKeepThePrice) {
    SetSlots({10});
    UserData::Diamond(BigNumber(100));
    GunStorePanel* store = MakeStore();
    Open(store);
    GunStoreItem* row = Row(store, 7);
    Tap(row->m_DiamondBtn);
    Tap(row->m_DiamondBtn);
    EXPECT_EQ(UserData::Diamond(), BigNumber(10));
    EXPECT_EQ(UserData::Slots()[1], 7);
    EXPECT_EQ(UserData::Slots()[2], 7);
    // The check is that the gun has no entry at all, not that its count is zero.
    EXPECT_EQ(UserData::GunBuyCount().ContainsKey(7), false);
    EXPECT_EQ(row->m_DiamondBtnTxt->text(), "45");
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{7, 1}, {7, 2}}));
}

TEST_F(StoreTest, TheFreeGunStartsTheCoolDownAndTheRowTurnsToGold) {
    // On Android the reward arrives through a separate native call, so the state between click and
    // reward can be checked.
    BecomeAndroid();
    SetSlots({10});
    GunStorePanel* store = MakeStore();
    Open(store);
    GunStoreItem* row = Row(store, 6);
    ASSERT_EQ(OfferOf(row).button, "ad");
    // The click asks nothing of the advertisement service before the request.
    SetAdReady(false);
    Tap(row->m_AdBtn);
    EXPECT_TRUE(Toasts().empty());
    EXPECT_EQ(AdRequests(), 1u);
    EXPECT_THAT(Events(), ElementsAre("freeGun_ad_click"));
    // The click alone places nothing; the gun comes with the reward.
    EXPECT_EQ(UserData::Slots()[1], 0);

    NativeReward();
    EXPECT_THAT(Events(), ElementsAre("freeGun_ad_click", "freeGun_ad_finish"));
    EXPECT_THAT(Toasts(), ElementsAre(kGot));
    EXPECT_EQ(UserData::Slots()[1], 6);
    EXPECT_EQ(UserData::GunStoreAdTime(), 300000);
    // Gun 6 is still the highest one sold for gold, since the top gun remains 10; the running
    // cool-down alone changes its button.
    EXPECT_EQ(OfferOf(row).button, "gold");
    EXPECT_EQ(UserData::Gold(), BigNumber(1000)) << "free";
    EXPECT_EQ(UserData::GunBuyCount().ContainsKey(6), false);
    EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{6, 1}}));
}

// A reward that finds the grid full says so instead of claiming success, and keeps the offer.
TEST_F(StoreTest, ARewardForAFullGridSaysNoCellIsFreePlacesNoGunAndStartsNoCoolDown) {
    BecomeAndroid();
    SetSlots({10});
    GunStorePanel* store = MakeStore();
    Open(store);
    GunStoreItem* row = Row(store, 6);
    Tap(row->m_AdBtn);
    SetSlots({10, 1, 1, 1});  // filled while the advertisement played
    // Taken just before the reward, to show that no diamonds are paid out in place of the gun.
    const BigNumber diamonds = UserData::Diamond();
    NativeReward();
    EXPECT_THAT(Toasts(), ElementsAre(kNoSlot));
    EXPECT_EQ(UserData::GunStoreAdTime(), 0);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(UserData::Slots()[1], 1);
    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    EXPECT_EQ(UserData::Diamond(), diamonds);
    // Since no cool-down was started, the player can free a cell and ask again.
    EXPECT_EQ(OfferOf(row).button, "ad");

    // With the grid full the click itself is refused.
    Tap(row->m_AdBtn);
    EXPECT_THAT(Toasts(), ElementsAre(kNoSlot, kNoSlot));
    // The count stays at the first click's request, so the full grid is noticed before a second
    // one goes out.
    EXPECT_EQ(AdRequests(), 1u);
}

TEST_F(StoreTest, ALateRewardGivesTheGunThatWasOffered) {
    BecomeAndroid();
    SetSlots({10});
    GunStorePanel* store = MakeStore();
    Open(store);
    GunStoreItem* row = Row(store, 6);
    Tap(row->m_AdBtn);
    // The cell is dressed for another gun before the reward comes back.
    row->Init(2);
    NativeReward();
    // The reward uses the gun id fixed at the click, 6, and not the 2 that the row shows by now.
    EXPECT_EQ(UserData::Slots()[1], 6);
}

// Every row of this store fits into its view, so the list opens at its start whatever the top
// gun (the game scene's store, whose list is longer than its view, scrolls to the top gun).
TEST_F(StoreTest, TheListOpensOffScreenThenAtItsStartWhenEveryRowFits) {
    for (const int topGun : {1, 3, 10, 25}) {
        SCOPED_TRACE(topGun);
        SetSlots({topGun});
        // An entrance that takes time is needed here, because the list is off screen only while it
        // runs.
        GunStorePanel* store = MakeStore(PanelEasing::Zoom);
        store->Show();
        harness.Step();
        // During the entrance the view is parked 10000 to the side, so the list cannot be seen
        // before it has its position.
        EXPECT_FLOAT_EQ(store->m_ScrollView->anchoredPosition().x, 10000.0f);
        // Long enough for the entrance to end, after which the view is back at 0.
        harness.StepSeconds(0.65);
        EXPECT_FLOAT_EQ(store->m_ScrollView->anchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(store->m_UIWarpContent->content->anchoredPosition().y, 0.0f);
        Tap(store->m_CloseBtn);
        harness.StepSeconds(0.35);
        EXPECT_FALSE(Shown(store));
        engine::Object::Destroy(store->gameObject());
        harness.Step();
    }
}

}  // namespace
}  // namespace panelstest
