// MainScreenLinks: the calls that the panels, the grid, the top bar and the tutorial make on the
// main screen's controller and its parts, and the flag of a modal panel showing. The controller
// stands above them, so they reach it only through these links: UIMain points every link at
// UIMain.Instance and its parts (doing nothing while they are missing). A test can put its own
// recorder in; an empty link does nothing (or answers "none"), as a link to a missing part does.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

struct MainScreenLinks {
    using Action = std::function<void()>;
    using Burst = std::function<void(engine::Vector3 _startPos, int _num, Action _callback)>;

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
    // UIMain.ShowLevelUpPanel: shows the level-up panel for a reward it still holds unpaid.
    static inline Action ShowLevelUpPanel;
    // UIMain.ShowUnlockGunPanel: the new-gun panel for a gun reached for the first time.
    static inline std::function<void(int _unlockId)> ShowUnlockGunPanel;
    // UIMain.m_PlayerInfo.Show: the player's profile panel.
    static inline Action ShowPlayerInfo;
    // GuideManager.ShowGuide4 on GuideManager.Instance: the tutorial's hint at the start button.
    static inline Action ShowGuide4;

    // UIMain.IsShowPanel: true while a modal panel is showing. Every panel show sets it, and a
    // panel hide clears it only when no other panel is still showing.
    static bool IsShowPanel;

    // TopPanel.ShowAddGoldTween and ShowAddDiamondTween on UIMain.m_TopPanel: the flying coins
    // and diamonds from a world position. They only animate; the caller has credited the amount.
    static inline Burst ShowAddGoldTween;
    static inline Burst ShowAddDiamondTween;
    // TopPanel.GetPlayerLvPos, RefreshExpUI and RefreshGoldUI on UIMain.m_TopPanel: where the
    // level badge stands (the origin without a top bar), and the experience and gold displays.
    static inline std::function<engine::Vector2()> GetPlayerLvPos;
    static inline Action RefreshExpUI;
    static inline Action RefreshGoldUI;

    // SlotController.ItemSetGun with SlotType.None: the cell shows the gun at once, without box or
    // effect. The caller has already written and saved the slot list.
    static inline std::function<void(int _id, int _index)> ItemSetGun;

    // SlotController.PauseAllMergeTip on UIMain.m_SlotController.
    static inline Action PauseAllMergeTip;

    // MainPage.SetGunID: stores the battle gun, shows its name and raises UIMain.ChangeGunHandle.
    static inline std::function<void(int _gunId)> SetGunID;
    // MainPage.RefreshUI on UIMain.m_MainPage.
    static inline Action RefreshMainPage;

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

    // Empties every link; the flag stays as it is.
    static void Clear();
    // Points every link at the main screen: set by the main screen's controller as the program
    // starts. A reset of the engine clears the flag, empties the links and runs it again, so that
    // whatever a run put in them is undone.
    static inline void (*Refill)() = nullptr;
};
