// MainScreenLinks: the panel flag, and the links emptied and, after a reset of the engine, pointed
// at the main screen again.
#include "game/ui/main_screen_links.h"

#include "engine/loop/engine.h"

// Defined here, so that every program whose panels use the flag has the reset below.
bool MainScreenLinks::IsShowPanel = false;

namespace {
// Whatever a run put in the links, and the flag of its last panel, would outlive the scene a reset
// of the engine tears down.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] {
        MainScreenLinks::IsShowPanel = false;
        MainScreenLinks::Clear();
        if (MainScreenLinks::Refill) MainScreenLinks::Refill();
    });
    return true;
}();
}  // namespace

void MainScreenLinks::Clear() {
    RefreshUI = nullptr;
    ShowProfitQuickenPanel = nullptr;
    ShowDoubleProfitPanel = nullptr;
    ShowAutoMergePanel = nullptr;
    ShowBlackMask = nullptr;
    RaiseLeaveBattle = nullptr;
    ShowLevelUpPanel = nullptr;
    ShowUnlockGunPanel = nullptr;
    ShowPlayerInfo = nullptr;
    ShowGuide4 = nullptr;
    ShowAddGoldTween = nullptr;
    ShowAddDiamondTween = nullptr;
    GetPlayerLvPos = nullptr;
    RefreshExpUI = nullptr;
    RefreshGoldUI = nullptr;
    ItemSetGun = nullptr;
    PauseAllMergeTip = nullptr;
    SetGunID = nullptr;
    RefreshMainPage = nullptr;
    GetQuickBuyBtnRT = nullptr;
    GetGameStartBtnRT = nullptr;
    GetContainerRT = nullptr;
    GetMergeItemIndex = nullptr;
    GetSlotItem = nullptr;
}
