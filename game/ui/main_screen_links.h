// MainScreenLinks: the few calls that the economy panels and the tutorial make on the main
// screen's controller, top bar, grid and main page. Each link goes to UIMain.Instance and its parts
// (doing nothing while they are missing); a test can put its own recorder in, and an empty link
// does nothing (or answers "none").
#pragma once

#include <functional>
#include <utility>

#include "engine/core/math/vector3.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

struct MainScreenLinks {
    using Action = std::function<void()>;
    using Burst = std::function<void(engine::Vector3 _startPos, int _num, Action _callback)>;

    // UIMain.RefreshUI: the main page, then the top bar.
    static Action RefreshUI;
    // UIMain.ShowProfitQuickenPanel, ShowDoubleProfitPanel, ShowAutoMergePanel.
    static Action ShowProfitQuickenPanel;
    static Action ShowDoubleProfitPanel;
    static Action ShowAutoMergePanel;
    // UIMain.ShowBlackMask.
    static Action ShowBlackMask;
    // Raises UIMain.LeaveBattleHandle (which does nothing without subscribers).
    static Action RaiseLeaveBattle;
    // UIMain.ShowLevelUpPanel: shows the level-up panel for a reward it still holds unpaid.
    static Action ShowLevelUpPanel;

    // TopPanel.ShowAddGoldTween and ShowAddDiamondTween on UIMain.m_TopPanel: the flying coins
    // and diamonds from a world position. They only animate; the caller has credited the amount.
    static Burst ShowAddGoldTween;
    static Burst ShowAddDiamondTween;

    // SlotController.ItemSetGun with SlotType.None: the cell shows the gun at once, without box or
    // effect. The caller has already written and saved the slot list.
    static std::function<void(int _id, int _index)> ItemSetGun;

    // MainPage.SetGunID: stores the battle gun, shows its name and raises UIMain.ChangeGunHandle.
    static std::function<void(int _gunId)> SetGunID;

    // What the tutorial points at: MainPage.GetQuickBuyBtnRT and GetGameStartBtnRT,
    // SlotController.GetContainerRT, SlotController.GetMergeItemIndex ((-1, -1) when there is no
    // pair) and the transform of cell i of SlotController.Items.
    static std::function<engine::RectTransform*()> GetQuickBuyBtnRT;
    static std::function<engine::RectTransform*()> GetGameStartBtnRT;
    static std::function<engine::RectTransform*()> GetContainerRT;
    static std::function<std::pair<int, int>()> GetMergeItemIndex;
    static std::function<engine::Transform*(int _index)> GetSlotItem;

    // Calls a link when it is set.
    template <typename F, typename... Args>
    static void Call(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }

    // Empties every link (tests).
    static void Clear();
    // Points every link at the main screen again.
    static void UseMainScreen();
};
