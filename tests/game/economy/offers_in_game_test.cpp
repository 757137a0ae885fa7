// The main screen's offers in the shipped game scene: each pays at most once per showing however
// fast the player taps again, a panel shown again is not closed by what its last showing left
// pending, and a cell earns the same at every frame rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "game/core/cfg.h"
#include "game/data/config_table.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

long long Number(const BigNumber& n);

class OffersInGameTest : public GameSceneTest {
  protected:
    // A returning player with these guns, gold and diamonds to spend, on the main screen.
    void LoadRich(const std::vector<int>& guns = {3, 1}) {
        ReturningPlayer(guns);
        UserData::Init();
        UserData::Diamond(BigNumber(1000));
        UserData::Reset();
        Load();
    }
    // Shows a panel and lets its entrance end.
    void Open(const std::function<void()>& show, const BasePanel* panel) {
        show();
        ASSERT_TRUE(harness.StepUntil([panel] { return !panel->Running(); }, 2.0));
    }
    // Waits for a button that an offer brings in after its entrance, then for its fade.
    void WaitFor(const engine::Component* button) {
        ASSERT_TRUE(harness.StepUntil([button] { return Shown(button); }, 10.0))
            << button->gameObject()->name();
        harness.StepSeconds(0.6);
    }
    // Two taps on a button, `gap` frames apart, then time for everything to settle.
    void DoubleTap(const engine::Component* button, int gap) {
        Tap(button);
        harness.Step(gap);
        if (Shown(button)) pointer.Tap(ScreenOf(button->transform()));
        harness.StepSeconds(3.0);
    }
};

// An offer of the main screen: its panel, how it opens, the button that pays, the saved value it
// adds to and what one grant adds, and the diamonds one grant costs.
struct Offer {
    std::string name;
    std::function<BasePanel*(UIMain*)> panel;
    std::function<void(UIMain*)> show;
    std::function<const engine::Component*(UIMain*)> button;
    std::function<long long()> value;
    long long grant;
    int price;
};

long long Number(const BigNumber& n) { return std::stoll(n.WholeNumberString()); }

std::vector<Offer> Offers() {
    auto quicken = [] { return static_cast<long long>(UserData::ProfitQuickenTime()); };
    auto doubled = [] { return static_cast<long long>(UserData::DoubleProfitTime()); };
    auto merging = [] { return static_cast<long long>(UserData::AutoMergeTime()); };
    auto supply = [] { return static_cast<long long>(UserData::GunSupplyBoxNum()); };
    auto gold = [] { return Number(UserData::Gold()); };
    auto diamonds = [] { return Number(UserData::Diamond()); };
    // Guns 3 and 1 earn 103 + 25 every 5 s: (128 / 5) × 600.
    const long long supplyGold = 128 / 5 * 600;
    return {
        {"FiveFoldByAdvertisement", [](UIMain* m) { return m->m_ProfitQuicken.get(); },
         [](UIMain* m) { m->ShowProfitQuickenPanel(); },
         [](UIMain* m) { return m->m_ProfitQuicken->m_AdBtn.get(); }, quicken,
         Cfg::ProfitQuickenTime, 0},
        {"FiveFoldForDiamonds", [](UIMain* m) { return m->m_ProfitQuicken.get(); },
         [](UIMain* m) { m->ShowProfitQuickenPanel(); },
         [](UIMain* m) { return m->m_ProfitQuicken->m_DiamondBtn.get(); }, quicken,
         Cfg::ProfitQuickenTime, 20},
        {"DoubleIncomeByAdvertisement", [](UIMain* m) { return m->m_DoubleProfit.get(); },
         [](UIMain* m) { m->ShowDoubleProfitPanel(); },
         [](UIMain* m) { return m->m_DoubleProfit->m_AdBtn.get(); }, doubled, Cfg::DoubleProfitTime,
         0},
        {"AutomaticMergeForDiamonds", [](UIMain* m) { return m->m_AutoMerge.get(); },
         [](UIMain* m) { m->ShowAutoMergePanel(); },
         [](UIMain* m) { return m->m_AutoMerge->m_DiamondBtn.get(); }, merging, Cfg::AutoMergeTime,
         20},
        {"GunSupplyByAdvertisement", [](UIMain* m) { return m->m_GunSupplyBox.get(); },
         [](UIMain* m) { m->ShowGunSupplyBoxPanel(); },
         [](UIMain* m) { return m->m_GunSupplyBox->m_AdBtn.get(); }, supply, Cfg::GunSupplyBoxNum,
         0},
        {"GoldSupplyByAdvertisement", [](UIMain* m) { return m->m_GoldSupplyPanel.get(); },
         [](UIMain* m) { m->ShowGoldSupplyPanel(); },
         [](UIMain* m) { return m->m_GoldSupplyPanel->m_AdBtn.get(); }, gold, supplyGold, 0},
        {"GoldSupplyForDiamonds", [](UIMain* m) { return m->m_GoldSupplyPanel.get(); },
         [](UIMain* m) { m->ShowGoldSupplyPanel(); },
         [](UIMain* m) { return m->m_GoldSupplyPanel->m_DiamondBtn.get(); }, gold, supplyGold, 20},
        {"DiamondSupplyByAdvertisement", [](UIMain* m) { return m->m_DiamondSupplyPanel.get(); },
         [](UIMain* m) { m->ShowDiamondSupplyPanel(); },
         [](UIMain* m) { return m->m_DiamondSupplyPanel->m_AdBtn.get(); }, diamonds,
         DiamondSupplyPanel::DiamondProfit, 0},
    };
}

// Which offer, and the frames between the two taps.
class OfferDoubleTapTest : public OffersInGameTest,
                           public ::testing::WithParamInterface<std::tuple<int, int>> {};

// A double click on an offer pays once: the panel that hides takes no more taps, and a second
// reward or payment within the same showing grants nothing. Boost times count down while the test
// runs, so they are read in whole grants.
TEST_P(OfferDoubleTapTest, TheOfferPaysOnce) {
    const Offer c = Offers()[static_cast<std::size_t>(std::get<0>(GetParam()))];
    LoadRich();
    BasePanel* panel = c.panel(main);
    Open([&] { c.show(main); }, panel);
    const long long before = c.value();
    const long long diamondsBefore = Number(UserData::Diamond());
    DoubleTap(c.button(main), std::get<1>(GetParam()));
    const long long change = c.value() - before;
    EXPECT_EQ((change + c.grant / 2) / c.grant, 1) << "added " << change;
    if (c.price > 0) {
        EXPECT_EQ(diamondsBefore - Number(UserData::Diamond()), c.price);
    }
    EXPECT_FALSE(Shown(panel));
}

INSTANTIATE_TEST_SUITE_P(
    EveryOfferAndGap, OfferDoubleTapTest,
    ::testing::Combine(::testing::Range(0, static_cast<int>(Offers().size())),
                       ::testing::Values(0, 1, 5, 12)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
        return Offers()[static_cast<std::size_t>(std::get<0>(param.param))].name + "_Gap" +
               std::to_string(std::get<1>(param.param));
    });

class GapTest : public OffersInGameTest, public ::testing::WithParamInterface<int> {};

// The level-up panel and the new-gun panel pay their advertisement once per showing too.
TEST_P(GapTest, TheLevelUpAndNewGunAdvertisementsPayOnce) {
    // No gun earns meanwhile.
    LoadRich({0});
    PlayerLvUpPanel* levelUp = main->m_PlayerLvUpPanel;
    // Level 1's cap of experience raises the player to level 2.
    UserData::Exp(UserData::Exp() + BigNumber(ConfigTable::玩家().Get(1).经验上限));
    WaitFor(levelUp->m_AdBtn);
    const long long gold = Number(UserData::Gold());
    DoubleTap(levelUp->m_AdBtn, GetParam());
    EXPECT_EQ(Number(UserData::Gold()) - gold, Number(levelUp->mGold));

    UnlockGunPanel* unlock = main->m_UnlockGunPanel;
    main->ShowUnlockGunPanel(4);
    WaitFor(unlock->m_AdBtn);
    const long long diamonds = Number(UserData::Diamond());
    DoubleTap(unlock->m_AdBtn, GetParam());
    EXPECT_EQ(Number(UserData::Diamond()) - diamonds, ConfigTable::枪械合成().Get(4).钻石金额);
}

INSTANTIATE_TEST_SUITE_P(SecondTapFramesLater, GapTest, ::testing::Values(0, 1, 5, 12));

// Which panel is shown again, and when: while its paid burst still flies (the new showing's burst
// ends it and runs its callback), or while the delayed close after the burst waits.
class ShownAgainTest : public OffersInGameTest,
                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// A showing that follows closely on the last one is not closed by what the last left pending, and
// keeps its own advertisement offer.
TEST_P(ShownAgainTest, TheNewShowingIsNotClosedByTheLastShowingsClose) {
    const auto [levelUp, duringBurst] = GetParam();
    LoadRich();
    BasePanel* panel = levelUp ? static_cast<BasePanel*>(main->m_PlayerLvUpPanel.get())
                               : main->m_UnlockGunPanel.get();
    const engine::Component* ad =
        levelUp ? main->m_PlayerLvUpPanel->m_AdBtn.get() : main->m_UnlockGunPanel->m_AdBtn.get();
    int gun = 4;
    auto show = [&] {
        if (levelUp) {
            UserData::Exp(UserData::Exp() +
                          BigNumber(ConfigTable::玩家().Get(UserData::Level()).经验上限));
        } else {
            main->ShowUnlockGunPanel(gun++);
        }
    };
    show();
    WaitFor(ad);
    Tap(ad);
    if (duringBurst) {
        harness.Step(3);
    } else {
        ASSERT_TRUE(harness.StepUntil([panel] { return panel->IsInvoking("HidePanel"); }, 5.0));
    }
    ASSERT_TRUE(Shown(panel));
    show();
    EXPECT_TRUE(harness.StepUntil([ad] { return Shown(ad); }, 10.0))
        << "the new showing offers its advertisement";
    harness.StepSeconds(2.0);
    EXPECT_TRUE(Shown(panel)) << "the new showing stays until the player closes it";
}

INSTANTIATE_TEST_SUITE_P(LevelUpAndNewGun, ShownAgainTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& param) {
                             return std::string(std::get<0>(param.param) ? "LevelUp" : "NewGun") +
                                    (std::get<1>(param.param) ? "DuringThePaidBurst"
                                                              : "WhileTheCloseWaits");
                         });

// Income carries the part of a frame past each period: under the five-fold boost a cell pays
// once a second at every frame rate the game may run at.
TEST(IncomeInGame, ACellEarnsTheSameAtEveryFrameRate) {
    // Four different guns fill the four cells open at level 1: nothing merges, no free gun finds a
    // cell.
    std::vector<int> guns;
    long long perTick = 0;
    for (int id = 1; id <= 4; ++id) {
        guns.push_back(id);
        perTick += Number(BigNumber(ConfigTable::枪械合成().Get(id).每5秒收益));
    }
    GameSceneTest::Configure();
    for (const int fps : {20, 30, 50, 60, 144, 240}) {
        SCOPED_TRACE(std::to_string(fps) + " frames a second");
        engine::testing::Harness run(engine::testing::HarnessOptions{12345, 1.0 / fps});
        UserData::Init();
        for (std::size_t i = 0; i < guns.size(); ++i) UserData::Slots()[i] = guns[i];
        UserData::Slots().Save();
        UserData::Guide(5);
        UserData::ProfitQuickenTime(1000000000);
        UserData::Reset();
        run.LoadScene(1);
        run.Step();
        const long long start = Number(UserData::Gold());
        // 40 ticks and half a second more, so that no tick falls on the edge.
        run.StepSeconds(40.5);
        EXPECT_EQ(Number(UserData::Gold()) - start, 40 * perTick);
    }
    GameSceneTest::Unconfigure();
}

}  // namespace
}  // namespace gamescene_test
