// UIMain: the start-up road, the switch between the idle screen and the battle, the level-up and
// new-gun panels queued behind each other, and the routing of the battle's results.
#include "game/main_screen/ui_main.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/wall_clock.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_item.h"
#include "game/economy/slot_type.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/main_page.h"
#include "game/main_screen/profile/player_info.h"
#include "game/services/audio_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/tips_manager.h"

namespace {
// The handle would outlive the scene a reset of the engine tears down (the links and the panel
// flag reset with MainScreenLinks).
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { UIMain::Instance.Reset(); });
    return true;
}();
}  // namespace

namespace {

// Every opener shows its panel the same way: no parameter, 0.6 s, to its rest position.
void ShowPanel(BasePanel* panel) {
    if (panel) panel->Show({}, 0.6f, engine::Vector3::zero());
}

template <typename Interface>
Interface* PanelAs(engine::Component* panel) {
    return dynamic_cast<Interface*>(panel);
}

UIMain* Main() { return UIMain::Instance.get(); }
TopPanel* Top() { return Main() ? Main()->mTopPanel() : nullptr; }
SlotController* Slots() { return Main() ? Main()->mSlotController() : nullptr; }
MainPage* Page() { return Main() ? Main()->mMainPage() : nullptr; }

// A burst into the top bar; without one there is nothing to wait for, so the callback of a burst
// that would have run it runs at once.
void FlyInto(void (TopPanel::*burst)(engine::Vector3, int, std::function<void()>),
             engine::Vector3 from, int count, std::function<void()> callback) {
    if (TopPanel* top = Top()) {
        (top->*burst)(from, count, std::move(callback));
    } else if (count > 0 && callback) {
        callback();
    }
}

// The links point at the main screen from the start of the program, and again after each reset.
[[maybe_unused]] const bool linked = [] {
    MainScreenLinks::Refill = &UIMain::FillMainScreenLinks;
    UIMain::FillMainScreenLinks();
    return true;
}();

void HideAllTips() {
    if (TipsManager* tips = TipsManager::Instance) tips->HideAll();
}

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

bool& UIMain::IsShowPanel = MainScreenLinks::IsShowPanel;

UIMain::UIMain() { RegisterInvokable("GameStart", &UIMain::GameStart); }

std::string UIMain::NowTicksText() { return std::to_string(engine::WallClock::NowTicks()); }

Localization UIMain::LanguageFor(engine::SystemLanguage systemLanguage) {
    switch (systemLanguage) {
        case engine::SystemLanguage::ChineseSimplified:
            return Localization::CHS;
        case engine::SystemLanguage::ChineseTraditional:
        case engine::SystemLanguage::Chinese:
            return Localization::CHT;
        default:
            return Localization::ENG;
    }
}

void UIMain::Awake() {
    Instance = this;
    UserData::Init();
    const Localization language =
        Cfg::IsDebug ? Localization::ENG : LanguageFor(engine::Application::systemLanguage());
    LocalizationManager::Instance().Init(language);
    DailyReset();
    FillMainScreenLinks();
    // The experience setter tells whoever holds the controller then; a level gained after the
    // scene is gone tells nobody.
    UserData::OnLevelUp = [](const BigNumber& gold, int diamond) {
        if (Instance) Instance->OnLevelUp(gold, diamond);
    };
}

void UIMain::DailyReset() {
    if (UserData::OfflineTime().empty()) UserData::OfflineTime(NowTicksText());
    // A stamp that is not a decimal tick count (the game writes nothing else) leaves the tries as
    // they are; the next focus loss writes a good one.
    const std::string stamp = UserData::OfflineTime();
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), ticks);
    if (error != std::errc() || end != stamp.data() + stamp.size()) return;
    using engine::WallClock;
    const engine::LocalDateTime then = WallClock::ToDateTime(ticks);
    const std::int64_t nowTicks = WallClock::NowTicks();
    const engine::LocalDateTime now = WallClock::ToDateTime(nowTicks);
    if (then.year == now.year && then.month == now.month && then.day == now.day) return;
    // The reset is recorded at once, so that tries spent later today stay spent through a
    // restart or a crash.
    UserData::FreeChallengeCount(Cfg::FreeChallengeCount);
    UserData::OfflineTime(std::to_string(nowTicks));
}

void UIMain::FillMainScreenLinks() {
    // Every link goes through the controller of the moment, so a link called after the scene is
    // gone does nothing.
    using Links = MainScreenLinks;
    Links::RefreshUI = [] {
        if (UIMain* m = Main()) m->RefreshUI();
    };
    Links::ShowProfitQuickenPanel = [] {
        if (UIMain* m = Main()) m->ShowProfitQuickenPanel();
    };
    Links::ShowDoubleProfitPanel = [] {
        if (UIMain* m = Main()) m->ShowDoubleProfitPanel();
    };
    Links::ShowAutoMergePanel = [] {
        if (UIMain* m = Main()) m->ShowAutoMergePanel();
    };
    Links::ShowBlackMask = [] {
        if (UIMain* m = Main()) m->ShowBlackMask();
    };
    Links::RaiseLeaveBattle = [] {
        if (UIMain* m = Main()) m->LeaveBattleHandle.Invoke();
    };
    Links::ShowLevelUpPanel = [] {
        if (UIMain* m = Main()) m->ShowLevelUpPanel();
    };
    Links::ShowUnlockGunPanel = [](int unlockId) {
        if (UIMain* m = Main()) m->ShowUnlockGunPanel(unlockId);
    };
    Links::ShowPlayerInfo = [] {
        if (UIMain* m = Main()) ShowPanel(m->m_PlayerInfo);
    };
    Links::ShowGuide4 = [] {
        if (GuideManager* guide = GuideManager::Instance) guide->ShowGuide4();
    };
    Links::ShowAddGoldTween = [](engine::Vector3 from, int count, Links::Action callback) {
        FlyInto(&TopPanel::ShowAddGoldTween, from, count, std::move(callback));
    };
    Links::ShowAddDiamondTween = [](engine::Vector3 from, int count, Links::Action callback) {
        FlyInto(&TopPanel::ShowAddDiamondTween, from, count, std::move(callback));
    };
    Links::GetPlayerLvPos = [] { return Top() ? Top()->GetPlayerLvPos() : engine::Vector2(); };
    Links::RefreshExpUI = [] {
        if (TopPanel* top = Top()) top->RefreshExpUI();
    };
    Links::RefreshGoldUI = [] {
        if (TopPanel* top = Top()) top->RefreshGoldUI();
    };
    Links::ItemSetGun = [](int id, int index) {
        if (SlotController* slots = Slots()) slots->ItemSetGun(id, index, SlotType::None);
    };
    Links::PauseAllMergeTip = [] {
        if (SlotController* slots = Slots()) slots->PauseAllMergeTip();
    };
    Links::SetGunID = [](int gunId) {
        if (MainPage* page = Page()) page->SetGunID(gunId);
    };
    Links::RefreshMainPage = [] {
        if (MainPage* page = Page()) page->RefreshUI();
    };
    Links::GetQuickBuyBtnRT = []() -> engine::RectTransform* {
        return Page() ? Page()->GetQuickBuyBtnRT() : nullptr;
    };
    Links::GetGameStartBtnRT = []() -> engine::RectTransform* {
        return Page() ? Page()->GetGameStartBtnRT() : nullptr;
    };
    Links::GetContainerRT = []() -> engine::RectTransform* {
        return Slots() ? Slots()->GetContainerRT() : nullptr;
    };
    Links::GetMergeItemIndex = []() -> std::pair<int, int> {
        return Slots() ? Slots()->GetMergeItemIndex() : std::pair<int, int>(-1, -1);
    };
    Links::GetSlotItem = [](int index) -> engine::Transform* {
        SlotController* slots = Slots();
        if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->Items().size())
            return nullptr;
        const engine::Ref<SlotItem>& item = slots->Items()[static_cast<std::size_t>(index)];
        return item ? item->transform() : nullptr;
    };
}

void UIMain::ShowGuide(int step) {
    GuideManager* guide = GuideManager::Instance;
    if (!guide) return;
    if (step == 2) guide->ShowGuide2();
    if (step == 3) guide->ShowGuide3();
    if (step == 4) guide->ShowGuide4();
}

void UIMain::Start() {
    if (m_BlackMask) m_BlackMask->gameObject()->SetActive(false);
    if (m_SlotController) m_SlotController->Init();
    RefreshUI();
    AudioManager::Instance()->PlayMusic(m_MainPageBGM, 1.0f, true, 0.0f, nullptr);
    switch (const int step = UserData::Guide()) {
        case 1:
            Invoke("GameStart", 0.5f);
            break;
        case 2:
        case 3:
        case 4:
            ShowGuide(step);
            break;
        default:
            break;
    }
}

void UIMain::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) UserData::OfflineTime(NowTicksText());
}

void UIMain::OnDestroy() {
    if (Instance.get() != this) return;
    Instance.Reset();
    MainScreenLinks::Clear();
}

void UIMain::RefreshUI() {
    if (m_MainPage) m_MainPage->RefreshUI();
    if (m_TopPanel) m_TopPanel->RefreshUI();
}

void UIMain::HideMainPage() {
    CancelInvoke("GameStart");
    SetObjectActive(m_TopPanel, false);
    SetObjectActive(m_MainPage, false);
    HideAllTips();
}

void UIMain::ShowMainPage() {
    FadeOutBlackMask();
    SetObjectActive(m_TopPanel, true);
    SetObjectActive(m_MainPage, true);
    RefreshUI();
    ShowGunModelHandle.Invoke();
    HideAllTips();
    AudioManager::Instance()->PlayMusic(m_MainPageBGM, 1.0f, true, 0.0f, nullptr);
    if (UserData::Guide() == 1) {
        UserData::Guide(2);
        ShowGuide(2);
    }
}

void UIMain::ShowBlackMask() {
    if (!m_BlackMask) return;
    // A fade still running from the last return would otherwise clear the mask again.
    engine::DOKill(m_BlackMask);
    engine::Color c = m_BlackMask->color();
    c.a = 1.0f;
    m_BlackMask->SetColor(c);
    m_BlackMask->SetRaycastTarget(true);
    m_BlackMask->gameObject()->SetActive(true);
}

void UIMain::FadeOutBlackMask() {
    if (!m_BlackMask || !m_BlackMask->gameObject()->activeSelf()) return;
    // The main page shows through a short fade rather than after a cut from black, and takes
    // touches at once.
    engine::Ref<engine::Image> mask = m_BlackMask;
    mask->SetRaycastTarget(false);
    engine::DOKill(mask);
    engine::DOFade(mask, 0.0f, kBlackMaskFade)
        .SetDelay(kBlackMaskHold)
        .SetUpdate(true)
        // ShowBlackMask makes it opaque and touchable again the next time it is needed.
        .OnComplete([mask] {
            if (mask) mask->gameObject()->SetActive(false);
        });
}

void UIMain::ShowTopPanel() { SetObjectActive(m_TopPanel, true); }

void UIMain::OnLevelUp(const BigNumber& _gold, int _diamond) {
    if (m_PlayerLvUpPanel) m_PlayerLvUpPanel->SetData(_gold, _diamond);
    ShowLevelUpPanel();
    if (m_SlotController) m_SlotController->OnLevelUp();
    if (m_MainPage) m_MainPage->RefreshUI();
}

void UIMain::ShowLevelUpPanel() {
    PlayerLvUpPanel* panel = m_PlayerLvUpPanel;
    if (!panel || !panel->HasUnpaidReward()) return;
    if (m_UnlockGunPanel && m_UnlockGunPanel->gameObject()->activeSelf()) {
        m_UnlockGunPanel->mHideCallback = [] {
            if (Instance) Instance->ShowLevelUpPanel();
        };
        return;
    }
    if (!panel->Running()) {
        ShowPanel(panel);
    } else if (panel->IsShowing()) {
        // A show now would be dropped: the reward joins the entrance that runs.
        panel->PayUnpaidReward();
    }
    // Otherwise the panel is hiding and shows again once it has hidden.
}

void UIMain::ShowUnlockGunPanel(int _unlockId) {
    if (m_UnlockGunPanel) m_UnlockGunPanel->mGunId = _unlockId;
    if (m_PlayerLvUpPanel && m_PlayerLvUpPanel->gameObject()->activeSelf()) {
        engine::Ref<UnlockGunPanel> unlock = m_UnlockGunPanel;
        m_PlayerLvUpPanel->mHideCallback = [unlock] { ShowPanel(unlock); };
    } else {
        ShowPanel(m_UnlockGunPanel);
    }
}

void UIMain::ShowChangeGunPanel() { ShowPanel(m_ChangeGunPanel); }
void UIMain::ShowProfitQuickenPanel() { ShowPanel(m_ProfitQuicken); }
void UIMain::ShowDoubleProfitPanel() { ShowPanel(m_DoubleProfit); }
void UIMain::ShowAutoMergePanel() { ShowPanel(m_AutoMerge); }
void UIMain::ShowGunSupplyBoxPanel() { ShowPanel(m_GunSupplyBox); }
void UIMain::ShowGoldSupplyPanel() { ShowPanel(m_GoldSupplyPanel); }
void UIMain::ShowDiamondSupplyPanel() { ShowPanel(m_DiamondSupplyPanel); }
void UIMain::ShowPausePanel() { ShowPanel(m_PausePanel); }

void UIMain::ShowCountdownPanel(FailType _type) {
    if (auto* panel = PanelAs<ICountdownPanel>(m_CountdownPanel)) panel->Show(_type);
}

void UIMain::ShowBattleFailedPanel() {
    if (auto* panel = PanelAs<IBattleResultPanel>(m_BattleFailedPanel)) panel->Show(mBattleType);
}

void UIMain::ShowBattleVictoryPanel() {
    auto* victory = PanelAs<IBattleResultPanel>(m_BattleVictoryPanel);
    switch (mBattleType) {
        case BattleType::Ordinary:
            if (victory) victory->Show(BattleType::Ordinary);
            break;
        case BattleType::Challenge: {
            const int giftLevel = ConfigTable::枪械合成().Get(UserData::MaxMergeGunId()).赠送枪械;
            if (UserData::FreeGunID() < giftLevel) {
                if (m_ChangeFreeGunPanel) m_ChangeFreeGunPanel->Show();
            } else if (victory) {
                victory->Show(BattleType::Challenge);
            }
            break;
        }
        default:
            break;
    }
}

void UIMain::GameStart() {
    if (!m_MainPage || !m_MainPage->gameObject()->activeInHierarchy() || IsShowPanel) return;
    HideMainPage();
    if (m_MainPage) m_MainPage->GameStart();
}
