// MainScreenLinks: emptying the links.
#include "game/economy/panels/main_screen_links.h"

void MainScreenLinks::Clear() {
    RefreshUI = nullptr;
    ShowProfitQuickenPanel = nullptr;
    ShowDoubleProfitPanel = nullptr;
    ShowAutoMergePanel = nullptr;
    ShowBlackMask = nullptr;
    RaiseLeaveBattle = nullptr;
    ShowAddGoldTween = nullptr;
    ShowAddDiamondTween = nullptr;
    ItemSetGun = nullptr;
    SetGunID = nullptr;
    GetQuickBuyBtnRT = nullptr;
    GetGameStartBtnRT = nullptr;
    GetContainerRT = nullptr;
    GetMergeItemIndex = nullptr;
    GetSlotItem = nullptr;
}
