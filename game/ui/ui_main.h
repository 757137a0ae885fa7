// UIMain: the main screen controller. It runs the start-up of the game state (save, language,
// offline stamp, daily reset, tutorial routing), holds every screen part and modal panel of the
// game scene, switches between the main page and the battle, and carries the events through which
// the main page, the result panels and the battle manager talk to each other.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/system_language.h"
#include "engine/time/event.h"
#include "game/core/battle_type.h"
#include "game/core/big_number.h"
#include "game/core/localization_manager.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

class BasePanel;
class MainPage;
class SlotController;
class TopPanel;

// Why a stage was lost; the countdown panel words its revive offer by it.
enum class FailType : int {
    时间到了 = 0,  // time up
    打到X靶 = 1,   // hostage hit
};

class UIMain : public engine::Component {
  public:
    // The controller's notifications. Each is multicast, raised only when someone listens (an
    // event without listeners does nothing), subscribed in the listeners' start steps.
    using BattleStartHandle = engine::Event<BattleType>;
    using ChangeGun = engine::Event<int>;
    using Handle = engine::Event<>;
    using SetSound = engine::Event<bool>;

    // What the controller needs of the panels and overlays that other screens bring. Each such
    // panel implements the matching interface beside its own base; the controller finds it on the
    // object referenced below, and does only its own part while a panel lacks it.
    class ILevelUpPanel {
      public:
        virtual ~ILevelUpPanel() = default;
        // Keeps the rewards that the level-up panel credits when it shows.
        virtual void SetData(const BigNumber& _gold, int _diamond) = 0;
    };
    class IUnlockGunPanel {
      public:
        virtual ~IUnlockGunPanel() = default;
        // The gun the new-gun panel presents when it shows (its field mGunId).
        virtual void SetGunId(int _gunId) = 0;
    };
    // The victory and failure overlays of a battle.
    class IBattleResultPanel {
      public:
        virtual ~IBattleResultPanel() = default;
        virtual void Show(BattleType _type) = 0;
    };
    class ICountdownPanel {
      public:
        virtual ~ICountdownPanel() = default;
        virtual void Show(FailType _type) = 0;
    };
    // The free-gun raise after a won challenge.
    class IChangeFreeGunPanel {
      public:
        virtual ~IChangeFreeGunPanel() = default;
        virtual void Show() = 0;
    };

    UIMain();

    // Editor values of the scene.
    engine::Ref<engine::Image> m_BlackMask;
    engine::Ref<TopPanel> m_TopPanel;
    engine::Ref<SlotController> m_SlotController;
    engine::Ref<MainPage> m_MainPage;
    engine::Ref<BasePanel> m_StorePanel;
    engine::Ref<BasePanel> m_PlayerInfo;
    engine::Ref<BasePanel> m_ProfitQuicken;
    engine::Ref<BasePanel> m_DoubleProfit;
    engine::Ref<BasePanel> m_AutoMerge;
    engine::Ref<BasePanel> m_GunSupplyBox;
    engine::Ref<BasePanel> m_GoldSupplyPanel;
    engine::Ref<BasePanel> m_DiamondSupplyPanel;
    engine::Ref<BasePanel> m_PlayerLvUpPanel;
    engine::Ref<BasePanel> m_UnlockGunPanel;
    engine::Ref<BasePanel> m_ChangeGunPanel;
    engine::Ref<BasePanel> m_PausePanel;
    // The battle's result overlays are not modal panels.
    engine::Ref<engine::Component> m_CountdownPanel;
    engine::Ref<engine::Component> m_BattleFailedPanel;
    engine::Ref<engine::Component> m_BattleVictoryPanel;
    engine::Ref<engine::Component> m_ChangeFreeGunPanel;
    std::shared_ptr<engine::AudioClip> m_MainPageBGM;

    // The controller of the game scene, recorded in its creation step.
    static inline engine::Ref<UIMain> Instance;
    // Set by every panel show and cleared by every panel hide. It is one flag, not a count: the
    // last show or hide wins, whatever other panel is still open.
    static inline bool IsShowPanel = false;
    // Starts tutorial step 2, 3 or 4 (each only when the saved step equals it). The tutorial
    // assigns it when it wakes; while it is empty the steps are not shown.
    static inline std::function<void(int _step)> ShowGuide;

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
    BasePanel* mStorePanel() const { return m_StorePanel; }
    BasePanel* mPlayerInfo() const { return m_PlayerInfo; }
    TopPanel* mTopPanel() const { return m_TopPanel; }
    BasePanel* mChangeGunPanel() const { return m_ChangeGunPanel; }

    // The main page, then the top bar.
    void RefreshUI();
    // Top bar and main page off, every toast hidden: the battle takes the screen.
    void HideMainPage();
    // Back to the idle screen after a battle.
    void ShowMainPage();
    void ShowBlackMask();
    void ShowTopPanel();
    // Levels were gained: the level-up panel now, or once the new-gun panel has hidden.
    void OnLevelUp(const BigNumber& _gold, int _diamond);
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
    // The first battle of a new player, started without a touch.
    void GameStart();

    // The current local clock as the saved offline stamp: decimal ticks of 100 ns.
    static std::string NowTicksText();
    // The language of the texts for the device's language: simplified Chinese for a simplified
    // device, traditional Chinese for a traditional or plain Chinese one, English otherwise.
    static Localization LanguageFor(engine::SystemLanguage systemLanguage);

  protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

  private:
    // Offline stamp and free challenges of a new day.
    static void DailyReset();
};
