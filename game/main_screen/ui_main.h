// UIMain: the main screen controller. It runs the start-up of the game state (save, language,
// offline stamp, daily reset, tutorial routing), holds every screen part and modal panel of the
// game scene, switches between the main page and the battle, and carries the events through which
// the main page, the result panels and the battle manager talk to each other.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/system_language.h"
#include "game/core/battle_type.h"
#include "game/core/big_number.h"
#include "game/core/fail_type.h"
#include "game/core/localization_manager.h"
#include "game/ui/main_screen_links.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class BasePanel;
class BuffPanel;
class ChangeFreeGunPanel;
class ChangeGunPanel;
class DiamondSupplyPanel;
class GoldSupplyPanel;
class GunStorePanel;
class MainPage;
class PlayerInfo;
class PlayerLvUpPanel;
class SlotController;
class TopPanel;
class UnlockGunPanel;

class UIMain : public engine::Component {
  public:
    // The controller's notifications. Each is multicast, raised only when someone listens (an
    // event without listeners does nothing), subscribed in the listeners' start steps.
    using BattleStartHandle = engine::Event<BattleType>;
    using ChangeGun = engine::Event<int>;
    using Handle = engine::Event<>;
    using SetSound = engine::Event<bool>;

    // What the controller calls on the battle's result overlays. Each overlay implements the
    // matching interface beside its component base; the controller finds it on the object
    // referenced below, and an object without it is not shown.
    class IBattleResultPanel {
      public:
        virtual ~IBattleResultPanel() = default;
        // The victory or failure screen for that kind of battle.
        virtual void Show(BattleType _type) = 0;
    };
    class ICountdownPanel {
      public:
        virtual ~ICountdownPanel() = default;
        // The revive offer after a loss.
        virtual void Show(FailType _type) = 0;
    };

    UIMain();

    // Editor values of the scene.
    engine::Ref<engine::Image> m_BlackMask;
    engine::Ref<TopPanel> m_TopPanel;
    engine::Ref<SlotController> m_SlotController;
    engine::Ref<MainPage> m_MainPage;
    engine::Ref<GunStorePanel> m_StorePanel;
    engine::Ref<PlayerInfo> m_PlayerInfo;
    engine::Ref<BuffPanel> m_ProfitQuicken;
    engine::Ref<BuffPanel> m_DoubleProfit;
    engine::Ref<BuffPanel> m_AutoMerge;
    engine::Ref<BuffPanel> m_GunSupplyBox;
    engine::Ref<GoldSupplyPanel> m_GoldSupplyPanel;
    engine::Ref<DiamondSupplyPanel> m_DiamondSupplyPanel;
    engine::Ref<PlayerLvUpPanel> m_PlayerLvUpPanel;
    engine::Ref<UnlockGunPanel> m_UnlockGunPanel;
    engine::Ref<ChangeGunPanel> m_ChangeGunPanel;
    engine::Ref<BasePanel> m_PausePanel;
    // The battle's result overlays are not modal panels.
    engine::Ref<engine::Component> m_CountdownPanel;
    engine::Ref<engine::Component> m_BattleFailedPanel;
    engine::Ref<engine::Component> m_BattleVictoryPanel;
    engine::Ref<ChangeFreeGunPanel> m_ChangeFreeGunPanel;
    std::shared_ptr<engine::AudioClip> m_MainPageBGM;

    // The controller of the game scene, recorded in its creation step.
    static inline engine::Ref<UIMain> Instance;
    // True while a modal panel is showing: set by every panel show, and cleared by a panel hide
    // only when no other panel is still showing. The panels below this screen set and read it as
    // MainScreenLinks::IsShowPanel.
    static bool& IsShowPanel;

    // Kind of the current or last battle started from the main page.
    BattleType mBattleType = BattleType::Ordinary;

    ChangeGun ChangeGunHandle;
    BattleStartHandle GameStartHandle;
    Handle ShowGunModelHandle;
    Handle RespawnHandle;
    Handle CancelPauseHandle;
    Handle LeaveBattleHandle;
    Handle QuiteStageBtnHandle;
    SetSound SetSoundHandle;

    SlotController* mSlotController() const { return m_SlotController; }
    MainPage* mMainPage() const { return m_MainPage; }
    GunStorePanel* mStorePanel() const { return m_StorePanel; }
    PlayerInfo* mPlayerInfo() const { return m_PlayerInfo; }
    TopPanel* mTopPanel() const { return m_TopPanel; }
    ChangeGunPanel* mChangeGunPanel() const { return m_ChangeGunPanel; }

    // The main page, then the top bar.
    void RefreshUI();
    // Top bar and main page off, every toast hidden: the battle takes the screen. The pending
    // start of a new player's first battle is cancelled, since this battle wins.
    void HideMainPage();
    // Back to the idle screen after a battle.
    void ShowMainPage();
    void ShowBlackMask();
    // When the main page comes back from a battle the black mask stays for kBlackMaskHold, while
    // the gun goes back onto the turntable and the crosshair goes away, then clears over
    // kBlackMaskFade.
    static constexpr float kBlackMaskHold = 0.15f;
    static constexpr float kBlackMaskFade = 0.3f;
    void ShowTopPanel();
    // Levels were gained: their reward goes to the level-up panel, which shows now, or once the
    // new-gun panel has hidden. Every call's reward is paid once, whatever the panel is doing.
    void OnLevelUp(const BigNumber& _gold, int _diamond);
    // Shows the level-up panel for the reward it holds unpaid: at once when it is hidden or
    // shown, into the running entrance, or once the new-gun panel has hidden. A panel that is
    // hiding comes back by itself when its hide has ended. Nothing unpaid, nothing happens.
    void ShowLevelUpPanel();
    // A gun reached for the first time: the new-gun panel now, or once the level-up panel has
    // hidden.
    void ShowUnlockGunPanel(int _unlockId);
    void ShowChangeGunPanel();
    void ShowProfitQuickenPanel();
    void ShowDoubleProfitPanel();
    void ShowAutoMergePanel();
    void ShowGunSupplyBoxPanel();
    void ShowGoldSupplyPanel();
    void ShowDiamondSupplyPanel();
    void ShowPausePanel();
    void ShowCountdownPanel(FailType _type);
    void ShowBattleFailedPanel();
    // An ordinary win shows the victory panel; a won challenge raises the free gun while it is
    // below the gift level of the highest gun ever merged, and shows the victory panel after.
    void ShowBattleVictoryPanel();
    // The first battle of a new player, started without a touch. It does nothing unless the main
    // page is still showing with no panel over it: a press in the meantime has started a battle
    // (which cancels this start) or opened a panel.
    void GameStart();

    // The current local clock as the saved offline stamp: decimal ticks of 100 ns.
    static std::string NowTicksText();
    // The language of the texts for the device's language: simplified Chinese for a simplified
    // device, traditional Chinese for a traditional or plain Chinese one, English otherwise.
    static Localization LanguageFor(engine::SystemLanguage systemLanguage);
    // Gives the panels, the grid, the top bar and the tutorial their ways back to this screen:
    // points every link of MainScreenLinks at the controller of the moment and its parts.
    static void FillMainScreenLinks();

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    // Clears the black mask over a short fade (see kBlackMaskFade).
    void FadeOutBlackMask();
    // Offline stamp and free challenges of a new day.
    static void DailyReset();
    // Starts tutorial step 2, 3 or 4 (each only when the saved step equals it).
    static void ShowGuide(int step);
};
