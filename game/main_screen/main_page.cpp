// MainPage: the idle page's refresh, its two countdowns (store advertisement cool-down and the
// supply box), the quick buy and the battle starts.
#include "game/main_screen/main_page.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/cfg.h"
#include "game/core/config_table_helper.h"
#include "game/core/helper.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_type.h"
#include "game/main_screen/profile/player_info.h"
#include "game/main_screen/ui_main.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/tips_manager.h"
#include "game/ui/ui_utils.h"

namespace {

// A key without a text gives an empty string, so a label goes blank instead of failing.
std::string Text(std::string_view key) {
    return LocalizationManager::Instance().GetText(key).value_or("");
}

// The text of a key with its "{0}" filled in.
std::string Format(std::string_view key, const std::string& value) {
    std::string text = Text(key);
    // Only the first placeholder is replaced, and 3 is the length of "{0}": "Stage {0}" with "7"
    // becomes "Stage 7". A text without a placeholder is returned unchanged.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Toast(const std::string& text) {
    if (TipsManager* tips = TipsManager::Instance) tips->ShowTip(text);
}

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetLabel(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowPanel(BasePanel* panel) {
    if (panel) panel->Show({}, 0.6f, engine::Vector3::zero());
}

}  // namespace

MainPage::MainPage() = default;

void MainPage::Start() {
    // Ties a button to a member function of this page; a button that is not set in the scene is
    // skipped.
    auto bind = [this](engine::Button* button, void (MainPage::*handler)()) {
        if (button)
            connections.push_back(button->onClick.Connect([this, handler] { (this->*handler)(); }));
    };
    bind(m_QuickBuyBtn, &MainPage::OnQuickBuyClick);
    bind(m_StoreBtn, &MainPage::OnStoreBtnClick);
    bind(m_ChangeGunBtn, &MainPage::OnChangeGunBtnClick);
    bind(m_SupplyBoxBtn, &MainPage::OnSupplyBoxBtnClick);
    bind(m_GameStartBtn, &MainPage::OnGameStartBtnClick);
    bind(m_ChallengeBtn, &MainPage::OnChallengeBtnClick);
    bind(m_SettingBtn, &MainPage::OnSettingBtnClick);
    HideSupplyBox();
}

// Puts the supply box into its waiting state: life time 0 and a full time span, which is the
// combination Update needs to count towards the next box. Start and a click on the box both go
// through here.
void MainPage::HideSupplyBox() {
    if (m_SupplyBox) m_SupplyBox->SetActive(false);
    mSupplyBoxLifeTime = 0;
    mSupplyBoxTimeSpan = Cfg::SupplyBoxTimeSpan;
}

void MainPage::Update() {
    // Whole milliseconds of scaled time, the fractions of earlier frames carried.
    const int d = mFrameMs.Take();
    // The outer test stops the countdown once it has run out, so the red dot is switched on only
    // in the frame that crosses zero.
    if (UserData::GunStoreAdTime() > 0) {
        UserData::GunStoreAdTime(UserData::GunStoreAdTime() - d);
        if (UserData::GunStoreAdTime() <= 0) SetShown(m_GunStoreRedPointImg, true);
    }
    // The box alternates between two phases: the time span runs while it is hidden, the life time
    // while it is shown. With 10 ms of span left and a frame of 16 ms, the span drops to -6, the
    // box appears, and the block below already takes 16 ms off its new life time.
    if (mSupplyBoxTimeSpan > 0 && mSupplyBoxLifeTime <= 0) {
        mSupplyBoxTimeSpan -= d;
        if (mSupplyBoxTimeSpan <= 0) {
            if (m_SupplyBox) m_SupplyBox->SetActive(true);
            mSupplyBoxLifeTime = Cfg::SupplyBoxLifeTime;
        }
    }
    if (mSupplyBoxLifeTime > 0) {
        // The label is written before the subtraction, so it never shows a zero or negative time.
        SetLabel(m_SupplyBoxTime, Helper::GetDateByMillisecond(mSupplyBoxLifeTime));
        mSupplyBoxLifeTime -= d;
        if (mSupplyBoxLifeTime <= 0) {
            // The wait starts again from its full length; the milliseconds by which the life time
            // overshot zero are not carried over.
            mSupplyBoxTimeSpan = Cfg::SupplyBoxTimeSpan;
            if (m_SupplyBox) m_SupplyBox->SetActive(false);
        }
    }
}

void MainPage::RefreshUI() {
    SetLabel(m_ProfitPower, std::to_string(UserData::DoubleProfitTime() > 0 ? 200 : 100) + "%");
    const int gun = UserData::CurrentGunID();
    SetLabel(m_GunName, ConfigTableHelper::GetGunName(gun));
    // The gun is announced only when it differs from the last one announced here. The id is stored
    // before the event is raised, so a listener that refreshes the page again does not trigger a
    // second announcement.
    if (gun != mCurrentShowGunId) {
        mCurrentShowGunId = gun;
        if (UIMain::Instance) UIMain::Instance->ChangeGunHandle.Invoke(gun);
    }
    SetLabel(m_StageTip, Format("UI_第某关", std::to_string(UserData::Stage())));
    // The picture and the price below depend on this id, and OnQuickBuyClick buys the same stored
    // id, so the player gets the gun the button shows.
    mQuickBuyGunId = GetQuickBuyGunIdByGold();
    if (m_QuickBuyGunImg) m_QuickBuyGunImg->SetSprite(UIUtils::GetGunSprite(mQuickBuyGunId));
    SetLabel(m_QuickBuyGold, UserDataHelper::GetGunGold(mQuickBuyGunId).ToString());
    // The advertisement is asked for only once the cool-down is over.
    SetShown(m_GunStoreRedPointImg,
             UserData::GunStoreAdTime() <= 0 && SDKManager::HasRewardedVideo());
    RefreshChallengeUI();
    SetShown(m_RemoveImg, UserData::Guide() > 3);
}

// The choice is saved before it is announced, so listeners that read UserData already find the new
// gun. There is no comparison here: choosing the current gun again still notifies.
void MainPage::SetGunID(int _gunId) {
    UserData::CurrentGunID(_gunId);
    SetLabel(m_GunName, ConfigTableHelper::GetGunName(_gunId));
    if (UIMain::Instance) UIMain::Instance->ChangeGunHandle.Invoke(UserData::CurrentGunID());
}

void MainPage::GameStart() { OnGameStartBtnClick(); }

engine::RectTransform* MainPage::GetGameStartBtnRT() const {
    return m_GameStartBtn ? engine::RectTransform::From(m_GameStartBtn->transform()) : nullptr;
}

engine::RectTransform* MainPage::GetQuickBuyBtnRT() const {
    return m_QuickBuyBtn ? engine::RectTransform::From(m_QuickBuyBtn->transform()) : nullptr;
}

// Searches downwards from the most expensive candidate id. With g = 6 it tries 6, 5, 4, 3 and 2;
// with g = 3 the lower end is raised from -1 to 1 and it tries 3, 2 and 1. The fallback may cost
// more than the player has, so OnQuickBuyClick checks the price itself.
int MainPage::GetQuickBuyGunIdByGold() const {
    const int g = ConfigTable::枪械合成().Get(UserDataHelper::GetTopGunID()).金币购买等级;
    const int lo = std::max(g - 4, 1);
    for (int id = g; id >= lo; --id)
        if (UserData::Gold() >= UserDataHelper::GetGunGold(id)) return id;
    return lo;
}

void MainPage::RefreshChallengeUI() {
    // The text is the default and the advertisement icon the exception, so both are reset first
    // and only the branch without free tries swaps them.
    SetShown(m_ChallengeTipTxt, true);
    SetShown(m_ChallengeAdImg, false);
    if (UserDataHelper::GetTopGunLv() < mergeLv) {
        SetLabel(m_ChallengeTipTxt, Format("UI_挑战关卡开启", std::to_string(mergeLv)));
    } else if (UserData::FreeChallengeCount() <= 0) {
        SetShown(m_ChallengeTipTxt, false);
        SetShown(m_ChallengeAdImg, true);
    } else {
        SetLabel(m_ChallengeTipTxt, "(" + std::to_string(UserData::FreeChallengeCount()) + "/" +
                                        std::to_string(Cfg::FreeChallengeCount) + ")");
    }
}

// Both refusals, a full grid and too little gold, come before the first change, so a refused
// purchase leaves the saved data untouched.
void MainPage::OnQuickBuyClick() {
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) {
        Toast(Text("UI_没有空位"));
        return;
    }
    // The price is read once and kept, so the amount tested is also the amount paid, whatever the
    // purchase count below does to later prices.
    const BigNumber price = UserDataHelper::GetGunGold(mQuickBuyGunId);
    if (price > UserData::Gold()) {
        Toast(Text("UI_金币不足"));
        return;
    }
    // The cell is written in place, so the grid needs its own Save call.
    UserData::Slots()[static_cast<std::size_t>(index)] = mQuickBuyGunId;
    UserData::Slots().Save();
    UserData::Gold(UserData::Gold() - price);
    UserDataHelper::AddBuyGunCount(mQuickBuyGunId, 1);
    if (UIMain::Instance && UIMain::Instance->m_SlotController)
        UIMain::Instance->m_SlotController->ItemSetGun(mQuickBuyGunId, index, SlotType::Buy);
    // Comes last so that the refreshed labels and the next quick-buy offer are worked out from the
    // reduced gold and the new purchase count.
    if (UIMain::Instance) UIMain::Instance->RefreshUI();
}

void MainPage::OnStoreBtnClick() {
    if (UIMain::Instance) ShowPanel(UIMain::Instance->m_StorePanel);
}

void MainPage::OnChangeGunBtnClick() {
    if (UIMain::Instance) UIMain::Instance->ShowChangeGunPanel();
}

void MainPage::OnSettingBtnClick() {
    if (UIMain::Instance) ShowPanel(UIMain::Instance->m_PlayerInfo);
}

void MainPage::OnSupplyBoxBtnClick() {
    // The limits are cumulative: below 40 is the gun box, 40 to 69 the profit boost, 70 to 89
    // gold, and from 90 diamonds. A roll of 75 fails the first two tests and opens the gold panel.
    const int r = engine::Random::Range(0, 100);
    if (UIMain* main = UIMain::Instance) {
        if (r < 40)
            main->ShowGunSupplyBoxPanel();
        else if (r < 70)
            main->ShowProfitQuickenPanel();
        else if (r < 90)
            main->ShowGoldSupplyPanel();
        else
            main->ShowDiamondSupplyPanel();
    }
    // Taking the box ends its life time early and starts the wait for the next one.
    HideSupplyBox();
}

void MainPage::OnGameStartBtnClick() {
    UIMain* main = UIMain::Instance;
    if (main) {
        main->HideMainPage();
        main->GameStartHandle.Invoke(BattleType::Ordinary);
        // Set only after the event has been raised, so listeners should take the battle type from
        // their argument and not from this field.
        main->mBattleType = BattleType::Ordinary;
    }
    // Leaving step 4 makes Guide4Holds false, which ends the start-button hint; any other step
    // stays as it is.
    if (UserData::Guide() == 4) UserData::Guide(5);
}

// The tests run in a fixed order: the merge level first, then a free try, and the advertisement
// only when no free try is left.
void MainPage::OnChallengeBtnClick() {
    if (UserDataHelper::GetTopGunLv() < mergeLv) {
        Toast(Format("UI_挑战关卡开启", std::to_string(mergeLv)));
        return;
    }
    if (UserData::FreeChallengeCount() > 0) {
        FinishCall();
        UserData::FreeChallengeCount(UserData::FreeChallengeCount() - 1);
        return;
    }
    if (!SDKManager::HasRewardedVideo()) Toast(Text("UI_没有广告"));
    // The advertisement may end after this page is gone, so the callbacks hold a Ref and test it
    // instead of capturing the bare pointer.
    engine::Ref<MainPage> self = this;
    SDKManager::ShowRewardedVideoAd(
        [self] {
            if (self) self->FinishCall();
        },
        [self] {
            if (self) self->FailedCall();
        });
}

void MainPage::FinishCall() {
    if (UIMain* main = UIMain::Instance) {
        main->HideMainPage();
        main->GameStartHandle.Invoke(BattleType::Challenge);
        main->mBattleType = BattleType::Challenge;
    }
}

// A failed advertisement changes nothing: the page stays open and no free try is used up.
void MainPage::FailedCall() {}
