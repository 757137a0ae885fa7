// MainScreenLinks: the few calls that the economy panels, the profile and the tutorial make on the
// main screen's controller, top bar, grid and main page. The main screen fills them when it wakes;
// an empty link does nothing (or answers "none"), so a panel works on its own in a test scene.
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

    // UIMain.RefreshUI: the main page, then the top bar.
    static inline Action RefreshUI;
    // UIMain.ShowProfitQuickenPanel, ShowDoubleProfitPanel, ShowAutoMergePanel.
    static inline Action ShowProfitQuickenPanel;
    static inline Action ShowDoubleProfitPanel;
    static inline Action ShowAutoMergePanel;
    // UIMain.ShowBlackMask.
    static inline Action ShowBlackMask;
    // Raises UIMain.LeaveBattleHandle (which does nothing without subscribers).
    static inline Action RaiseLeaveBattle;

    // TopPanel.ShowAddGoldTween and ShowAddDiamondTween on UIMain.m_TopPanel: the flying coins
    // and diamonds from a world position. They only animate; the caller has credited the amount.
    static inline std::function<void(engine::Vector3 _startPos, int _num, Action _callback)>
        ShowAddGoldTween;
    static inline std::function<void(engine::Vector3 _startPos, int _num, Action _callback)>
        ShowAddDiamondTween;

    // SlotController.ItemSetGun with SlotType.None: the cell shows the gun at once, without box or
    // effect. The caller has already written and saved the slot list.
    static inline std::function<void(int _id, int _index)> ItemSetGun;

    // MainPage.SetGunID: stores the battle gun, shows its name and raises UIMain.ChangeGunHandle.
    static inline std::function<void(int _gunId)> SetGunID;

    // What the tutorial points at: MainPage.GetQuickBuyBtnRT and GetGameStartBtnRT,
    // SlotController.GetContainerRT, SlotController.GetMergeItemIndex ((-1, -1) when there is no
    // pair) and the transform of cell i of SlotController.Items.
    static inline std::function<engine::RectTransform*()> GetQuickBuyBtnRT;
    static inline std::function<engine::RectTransform*()> GetGameStartBtnRT;
    static inline std::function<engine::RectTransform*()> GetContainerRT;
    static inline std::function<std::pair<int, int>()> GetMergeItemIndex;
    static inline std::function<engine::Transform*(int _index)> GetSlotItem;

    // Calls a link when it is set.
    template <typename F, typename... Args>
    static void Call(const F& link, Args&&... args) {
        if (link) link(std::forward<Args>(args)...);
    }

    // Empties every link (tests, and a main screen that goes away).
    static void Clear();
};
