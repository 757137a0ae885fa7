// Each offer of the main screen, opened as the player opens it and paid through its own shipped
// button, grants what its name says, in the amounts of the tables: the boosts' times and the
// supply pack's guns, the supplies' gold and diamonds, the level-up's doubled reward, the new gun's
// diamonds, and the free guns of the store and of a won challenge.
#include <string>
#include <vector>

#include "game/core/big_number.h"
#include "game/core/user_data.h"
#include "game/economy/panels/buff_item.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/shipped/shipped_scene_fixture.h"

namespace shipped_test {
namespace {

// What the saved state gains between the opening of an offer and the end of its payment.
struct Gains {
    int profitQuicken = 0;  // ms of five-fold speed
    int doubleProfit = 0;   // ms of double income
    int autoMerge = 0;      // ms of automatic merging
    int supplyGuns = 0;     // guns of the supply pack, still to drop or dropped into the grid
    int gold = 0;
    int diamond = 0;
};

// How the player reaches the offer: the main page's indicator that shows `indicatorKey`, or
// otherwise the controller's opener (the supply box draws one of the supplies at random, and a
// level-up or a new gun opens its panel by itself).
enum class Opener { Indicator, GunSupplyBox, GoldSupply, DiamondSupply, LevelUp, NewGun };

struct OfferCase {
    const char* name;
    Opener opener;
    const char* indicatorKey;
    const char* panel;   // path of the panel under the canvas
    const char* title;   // the key of the title it must show
    const char* button;  // the button paid through, under the panel's content
    Gains gains;
};

// One gun of level 1 stands in the grid: ten minutes of its base income are 25 / 5 × 600 gold.
// A purchase by diamonds costs 20; the new gun 2 offers its 20 diamonds; the level-up reward of
// 500 gold and 10 diamonds is paid on opening and once more by the advertisement.
const OfferCase kOffers[] = {
    {"FiveFoldByAd",
     Opener::Indicator,
     "UI_加速x5",
     "ProfitQuicken",
     "UI_加速x5",
     "AdBtn",
     {.profitQuicken = 120000}},
    {"FiveFoldByDiamonds",
     Opener::Indicator,
     "UI_加速x5",
     "ProfitQuicken",
     "UI_加速x5",
     "DiamondBtn",
     {.profitQuicken = 120000, .diamond = -20}},
    {"DoubleIncomeByAd",
     Opener::Indicator,
     "UI_双倍收益",
     "DoubleProfit",
     "UI_双倍收益",
     "AdBtn",
     {.doubleProfit = 300000}},
    {"DoubleIncomeByDiamonds",
     Opener::Indicator,
     "UI_双倍收益",
     "DoubleProfit",
     "UI_双倍收益",
     "DiamondBtn",
     {.doubleProfit = 300000, .diamond = -20}},
    {"AutoMergeByAd",
     Opener::Indicator,
     "UI_自动合成",
     "AutoMerge",
     "UI_自动合成",
     "AdBtn",
     {.autoMerge = 300000}},
    {"AutoMergeByDiamonds",
     Opener::Indicator,
     "UI_自动合成",
     "AutoMerge",
     "UI_自动合成",
     "DiamondBtn",
     {.autoMerge = 300000, .diamond = -20}},
    {"SupplyPackByAd",
     Opener::GunSupplyBox,
     "",
     "GunSupplyBox",
     "UI_武器补给",
     "AdBtn",
     {.supplyGuns = 4}},
    {"SupplyPackByDiamonds",
     Opener::GunSupplyBox,
     "",
     "GunSupplyBox",
     "UI_武器补给",
     "DiamondBtn",
     {.supplyGuns = 4, .diamond = -20}},
    {"GoldSupplyByAd",
     Opener::GoldSupply,
     "",
     "GoldSupplyPanel",
     "UI_现金补给",
     "AdBtn",
     {.gold = 3000}},
    {"GoldSupplyByDiamonds",
     Opener::GoldSupply,
     "",
     "GoldSupplyPanel",
     "UI_现金补给",
     "DiamondBtn",
     {.gold = 3000, .diamond = -20}},
    {"DiamondSupplyByAd",
     Opener::DiamondSupply,
     "",
     "DiamondSupplyPanel",
     "UI_金条补给",
     "AdBtn",
     {.diamond = 10}},
    {"LevelUpDoubledByAd",
     Opener::LevelUp,
     "",
     "PlayerLvUpPanel",
     "UI_等级提升至",
     "AdBtn",
     {.gold = 1000, .diamond = 20}},
    {"NewGunDiamondsByAd",
     Opener::NewGun,
     "",
     "UnlockGunPanel",
     "UI_新解锁",
     "AdBtn",
     {.diamond = 20}},
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

// The pack's first gun can drop in the frame of the grant, so the guns in the grid count too.
Gains Now() {
    int guns = UserData::GunSupplyBoxNum();
    for (int i = 0; i < 12; ++i)
        if (UserData::Slots()[static_cast<std::size_t>(i)] != 0) ++guns;
    return {UserData::ProfitQuickenTime(),
            UserData::DoubleProfitTime(),
            UserData::AutoMergeTime(),
            guns,
            0,
            0};
}

class OfferGrantTest : public ShippedSceneTest, public ::testing::WithParamInterface<OfferCase> {
  protected:
    // The label of `key` under `path`, shown or not.
    static content::LocalizedLabel* LabelUnder(const std::string& path, const std::string& key) {
        engine::GameObject* at = AtPath(path);
        if (!at) return nullptr;
        for (auto& label : at->GetComponentsInChildren<content::LocalizedLabel>(true))
            if (label->key() == key) return label.get();
        return nullptr;
    }
    void Open(const OfferCase& c) {
        switch (c.opener) {
            case Opener::Indicator: {
                // The indicator the player reads the boost's name on.
                engine::Button* button = nullptr;
                for (const auto& item : main->m_MainPage->GetComponentsInChildren<BuffItem>())
                    if (LabelUnder(PathOf(item->transform()), c.indicatorKey))
                        button = item->m_Button.get();
                ASSERT_TRUE(button) << "no indicator reads " << c.indicatorKey;
                Tap(button);
                break;
            }
            case Opener::GunSupplyBox:
                main->ShowGunSupplyBoxPanel();
                break;
            case Opener::GoldSupply:
                main->ShowGoldSupplyPanel();
                break;
            case Opener::DiamondSupply:
                main->ShowDiamondSupplyPanel();
                break;
            case Opener::LevelUp:
                main->OnLevelUp(BigNumber(500), 10);
                break;
            case Opener::NewGun:
                main->ShowUnlockGunPanel(2);
                break;
        }
    }
};

TEST_P(OfferGrantTest, TheOfferGrantsWhatItsNameSays) {
    const OfferCase& c = GetParam();
    SCOPED_TRACE(c.name);
    ReturningPlayer({1});
    UserData::Diamond(BigNumber(100));
    UserData::Reset();
    Load();
    harness.Step(2);
    const Gains before = Now();
    const BigNumber gold = UserData::Gold();
    const BigNumber diamond = UserData::Diamond();

    Open(c);
    engine::GameObject* panel = AtPath(c.panel);
    ASSERT_TRUE(panel) << c.panel;
    content::LocalizedLabel* title = LabelUnder(std::string(c.panel) + "/Content/Header", c.title);
    ASSERT_TRUE(title) << c.panel << " is not titled " << c.title;
    // The panel has come in once its close button shows (the new gun's after its whole show).
    engine::GameObject* close = AtPath(std::string(c.panel) + "/Content/CloseBtn");
    ASSERT_TRUE(close);
    ASSERT_TRUE(harness.StepUntil([&] { return close->activeInHierarchy(); }, 6.0))
        << c.panel << " never came in";
    EXPECT_TRUE(title->gameObject()->activeInHierarchy());
    engine::GameObject* pay = AtPath(std::string(c.panel) + "/Content/" + c.button);
    ASSERT_TRUE(pay) << c.button;
    Tap(pay->GetComponent<engine::Button>().get());

    // The boosts count down from the frame of their grant: a few frames' worth is allowed.
    const Gains after = Now();
    auto time = [](int gained, int expected) {
        return expected == 0 ? gained == 0 : gained <= expected && gained > expected - 100;
    };
    EXPECT_TRUE(time(after.profitQuicken - before.profitQuicken, c.gains.profitQuicken))
        << "five-fold speed gained " << after.profitQuicken - before.profitQuicken;
    EXPECT_TRUE(time(after.doubleProfit - before.doubleProfit, c.gains.doubleProfit))
        << "double income gained " << after.doubleProfit - before.doubleProfit;
    EXPECT_TRUE(time(after.autoMerge - before.autoMerge, c.gains.autoMerge))
        << "automatic merging gained " << after.autoMerge - before.autoMerge;
    EXPECT_EQ(after.supplyGuns - before.supplyGuns, c.gains.supplyGuns);
    EXPECT_EQ(UserData::Gold() - gold, BigNumber(c.gains.gold));
    EXPECT_EQ(UserData::Diamond() - diamond, BigNumber(c.gains.diamond));
}

INSTANTIATE_TEST_SUITE_P(ShippedOffers, OfferGrantTest, ::testing::ValuesIn(kOffers),
                         [](const ::testing::TestParamInfo<OfferCase>& row) {
                             return std::string(row.param.name);
                         });

// The store's free gun: with an advertisement ready and its cool-down over, the row of the highest
// gold-buyable gun offers it; its button puts that gun into the first empty cell for nothing and
// starts the five-minute cool-down. A won challenge raises the free gun by one level.
TEST_F(ShippedSceneTest, TheFreeGunsArriveThroughTheirOwnButtons) {
    ReturningPlayer({1});
    UserData::MaxMergeGunId(5);
    UserData::Reset();
    Load();
    harness.Step(2);
    const BigNumber gold = UserData::Gold();
    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.5);
    GunStoreItem* row = StoreRow(1);
    ASSERT_TRUE(row);
    Tap(row->m_AdBtn);
    EXPECT_EQ(UserData::Slots()[1], 1) << "gun 1 in the first empty cell";
    EXPECT_EQ(UserData::Gold(), gold) << "for nothing";
    EXPECT_LE(UserData::GunStoreAdTime(), 300000);
    EXPECT_GT(UserData::GunStoreAdTime(), 300000 - 100);
    main->m_StorePanel->Hide(0.3f);
    harness.StepSeconds(0.5);

    // Gun 5 merged gives free guns up to level 2.
    main->mBattleType = BattleType::Challenge;
    main->ShowBattleVictoryPanel();
    EXPECT_EQ(UserData::FreeGunID(), 2);
    EXPECT_TRUE(Shown(main->m_ChangeFreeGunPanel));
}

}  // namespace
}  // namespace shipped_test
