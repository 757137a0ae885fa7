// Each event of the shipped scene plays its own clip, by name, as the silent device hears it
// begin: a button tap, a merge, the quick buy, a purchase in the store, a sale (silent), the
// level-up, the new gun, the free gun's reveal, the countdown's tick, the failure, the victory and
// a falling shell case. Music is left out: it follows the page, not the event.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/core/big_number.h"
#include "game/core/user_data.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/shipped/shipped_scene_fixture.h"

namespace shipped_test {
namespace {

enum class Event {
    TapStore,
    Merge,
    QuickBuy,
    StoreBuy,
    Sell,
    LevelUp,
    NewGun,
    FreeGun,
    CountdownTick,
    Failure,
    Victory,
    ShellCase
};

struct ClipCase {
    const char* name;
    Event event;
    double seconds;  // how long the event is listened to
    std::vector<std::string> heard;
};

const ClipCase kClips[] = {
    {"ButtonTap", Event::TapStore, 1.0, {"button_click"}},
    {"Merge", Event::Merge, 1.0, {"merge"}},
    {"QuickBuy", Event::QuickBuy, 1.0, {"button_click", "merge"}},
    // The store puts its gun down quietly; only the taps are heard.
    {"StoreBuy", Event::StoreBuy, 1.0, {"button_click"}},
    {"Sell", Event::Sell, 1.0, {}},
    {"LevelUp", Event::LevelUp, 1.5, {"level_up"}},
    {"NewGun", Event::NewGun, 1.5, {"new_gun"}},
    {"FreeGun", Event::FreeGun, 5.0, {"free_gun"}},
    {"CountdownTick", Event::CountdownTick, 1.05, {"countdown_tick"}},
    {"Failure", Event::Failure, 1.0, {"failure"}},
    {"Victory", Event::Victory, 1.0, {"victory"}},
    {"ShellCase", Event::ShellCase, 3.0, {"shell_case"}},
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class EventClipTest : public ShippedSceneTest, public ::testing::WithParamInterface<ClipCase> {
  protected:
    void Raise(Event event) {
        switch (event) {
            case Event::TapStore:
                Tap(main->m_MainPage->m_StoreBtn);
                break;
            case Event::Merge:
                pointer.Drag(CellCentre(0), CellCentre(1), 8);
                break;
            case Event::QuickBuy:
                Tap(main->m_MainPage->m_QuickBuyBtn);
                break;
            case Event::StoreBuy: {
                main->m_StorePanel->Show();
                harness.StepSeconds(1.0);
                GunStoreItem* row = StoreRow(1);
                ASSERT_TRUE(row);
                silent->ClearPlayLog();
                Tap(row->m_GoldBtn);
                break;
            }
            case Event::Sell:
                pointer.Drag(CellCentre(1), ScreenOf(main->m_MainPage->m_RemoveImg->transform()),
                             8);
                break;
            case Event::LevelUp:
                main->OnLevelUp(BigNumber(500), 10);
                break;
            case Event::NewGun:
                main->ShowUnlockGunPanel(2);
                break;
            case Event::FreeGun:
                main->mBattleType = BattleType::Challenge;
                main->ShowBattleVictoryPanel();
                break;
            case Event::CountdownTick:
                main->ShowCountdownPanel(FailType::时间到了);
                break;
            case Event::Failure:
                main->ShowBattleFailedPanel();
                break;
            case Event::Victory:
                main->ShowBattleVictoryPanel();
                break;
            case Event::ShellCase: {
                PlayerController* player = LevelManager::Instance()->playerController.get();
                ASSERT_TRUE(player && player->m_Gun);
                player->m_Gun->PlayShellCaseAni();
                break;
            }
        }
    }
};

TEST_P(EventClipTest, TheEventPlaysItsOwnClip) {
    const ClipCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // Two guns of level 1, gun 5 merged before (so a merge opens no new-gun panel), gun 2 free
    // and the free gun due to rise.
    ReturningPlayer({1, 1});
    UserData::MaxMergeGunId(5);
    UserData::Gold(BigNumber(100000));
    // The store's first row sells for gold while its advertisement cools down.
    UserData::GunStoreAdTime(300000);
    UserData::Reset();
    Load();
    harness.StepSeconds(0.5);
    silent->ClearPlayLog();

    Raise(c.event);
    harness.StepSeconds(c.seconds);
    // Clips begun in one frame come in the order of their listeners, which says nothing.
    EXPECT_THAT(Heard(), ::testing::UnorderedElementsAreArray(c.heard));
}

INSTANTIATE_TEST_SUITE_P(ShippedClips, EventClipTest, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<ClipCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace shipped_test
