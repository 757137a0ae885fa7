// SlotItem: a cell's looks (gun, empty, box), its three repeating highlights, the income popup and
// the per-frame income and box timers.
#include "game/economy/slot_item.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/color.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/big_number.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/slot_controller.h"
#include "game/economy/top_panel.h"
#include "game/services/audio_manager.h"
#include "game/ui/effect.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/ui_utils.h"

namespace {

// Income in the gun table is given per 5 seconds, so this period has to match the table.
// TopPanel::RefreshGoldUI divides by its own literal 5 to show a rate per second, and the two must
// change together.
constexpr double kProfitPeriod = 5.0;

// Editor references may be unset, so a missing part is skipped and the cell works on with the
// parts it has.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// The last entry of the gun table has no higher gun to become, so it counts as not usable here
// although it still earns income.
bool SlotItem::IsUse() const {
    return CfgId != 0 && !isBox && CfgId != ConfigTable::枪械合成().Last().first;
}

void SlotItem::Start() {
    SetShown(m_ProfitGroup, false);
    if (m_SlotBox) {
        if (auto button = m_SlotBox->GetComponent<engine::Button>())
            boxClicked = button->onClick.Connect([this] { ShowGroup(true); });
    }
    if (m_MergeEffect) m_MergeEffect->Hide();
    SetShown(m_MergeBg, false);
}

// Relies on a new sequence playing by itself, which is why it is paused at the end; callers start
// it with Restart. Auto-kill is off because a sequence discarded at its end could not be
// restarted.
void SlotItem::BuildRepeating(engine::Component* owner, engine::Sequence& handle,
                              const std::function<void(engine::Sequence&)>& steps) {
    engine::Ref<engine::Component> alive = owner;
    engine::Sequence* self = &handle;
    handle = engine::Sequence::Create();
    handle.SetAutoKill(false).SetTarget(owner, [alive] { return static_cast<bool>(alive); });
    steps(handle);
    // The handle is a field of its owner, so it lives as long as the owner does.
    handle.AppendCallback([alive, self] {
        // The callback reaches the sequence through the address of the handle, so the handle must
        // stay the same field of the same object. The owner is tested first, because that address
        // is only valid while the owner lives.
        if (alive) self->Restart();
    });
    handle.Pause();
}

void SlotItem::BuildPulse(engine::Component* owner, engine::Sequence& handle,
                          engine::Transform* target) {
    BuildRepeating(owner, handle, [target](engine::Sequence& s) {
        s.Append(engine::DOScale(target, 1.2f, 0.5f)).Append(engine::DOScale(target, 1.0f, 0.5f));
    });
}

void SlotItem::BuildTweens() {
    engine::Transform* icon = m_Icon ? m_Icon->transform() : nullptr;
    // One round takes 1.1 s: 0.2 growing, 0.2 swinging, 0.2 shrinking and a 0.5 rest. The steps
    // end at scale 1 and rotation 0, so completing the sequence leaves the icon in its normal
    // pose.
    BuildRepeating(this, _tweenMergeTip, [icon](engine::Sequence& s) {
        s.Append(engine::DOScale(icon, 1.2f, 0.2f))
            .Append(engine::DOLocalRotate(icon, {0, 0, 30}, 0.05f))
            .Append(engine::DOLocalRotate(icon, {0, 0, -30}, 0.1f))
            .Append(engine::DOLocalRotate(icon, {0, 0, 0}, 0.05f))
            .Append(engine::DOScale(icon, 1.0f, 0.2f))
            .AppendInterval(0.5f);
    });
    BuildPulse(this, _tweenTargetTip, icon);
    BuildPulse(this, _tweenBoxTip, m_SlotBox ? m_SlotBox->transform() : nullptr);
    tweensBuilt = true;
}

void SlotItem::SetGun(int id, int index, SlotType _slotBoxType) {
    // Must come before CfgId changes: Profit looks up the income by the id still held, so the
    // outgoing gun is credited at its own rate. For a cell that was empty it does nothing.
    Profit(false);
    CfgId = id;
    Index = index;
    profitTime = 0.0;
    if (id > 0) {
        if (m_Icon) m_Icon->SetSprite(UIUtils::GetGunSprite(id));
        if (m_Level) m_Level->SetText(std::to_string(ConfigTable::枪械合成().Get(id).等级));
    }
    // Runs for an emptied cell too, whose icon is then named gunslot_icon_0.
    if (m_Icon) m_Icon->gameObject()->SetName("gunslot_icon_" + std::to_string(CfgId));
    SetShown(m_Icon, id > 0);
    SetShown(m_Level, id > 0);
    SetShown(m_LevelFrame, id > 0);
    SetShown(m_Border, false);
    if (!tweensBuilt) {
        BuildTweens();
    } else if (_tweenMergeTip.isPlaying()) {
        // A hint was running on the gun just replaced, so the hinted pair may no longer match. The
        // call goes through the main screen because the other cell of the pair has to stop as
        // well.
        MainScreenLinks::Call(MainScreenLinks::PauseAllMergeTip);
    }
    if (_slotBoxType == SlotType::Free || _slotBoxType == SlotType::Ad) {
        ShowBox(_slotBoxType);
    } else {
        // Passes false since ShowGroup would otherwise play the merge effect for every gun,
        // including plain moves and swaps. Quick buys and merges ask for it on the next line.
        ShowGroup(false);
        if (_slotBoxType == SlotType::Buy || _slotBoxType == SlotType::Merge) ShowMergeEffect();
    }
}

void SlotItem::ShowMergeTip() {
    if (!IsUse()) return;
    _tweenMergeTip.Restart();
    SetShown(m_MergeBg, true);
}

void SlotItem::HideMergeTip() {
    if (_tweenMergeTip.isPlaying()) {
        // Complete puts the icon at the end values of the steps; Pause alone would freeze it
        // enlarged or tilted in mid-swing.
        _tweenMergeTip.Complete();
        _tweenMergeTip.Pause();
    }
    SetShown(m_MergeBg, false);
}

void SlotItem::ShowTargetTip() {
    if (!IsUse()) return;
    // Both sequences scale the same icon, so the pulse gives way to a running merge hint. The
    // border and the level colour still mark the cell as a target.
    if (!_tweenMergeTip.isPlaying()) _tweenTargetTip.Restart();
    SetShown(m_Border, true);
    if (m_bg) m_bg->SetEnabled(false);
    if (m_Level) m_Level->SetColor(engine::Color::FromHex(0xfeeacc));
}

void SlotItem::ShowNormal() {
    // Restores an icon that was left partly transparent; a fully opaque one keeps its colour.
    if (m_Icon && m_Icon->color().a < 1.0f) m_Icon->SetColor(engine::Color::white());
    SetShown(m_Border, false);
    if (m_bg) m_bg->SetEnabled(true);
    if (_tweenTargetTip.isPlaying()) {
        _tweenTargetTip.Complete();
        _tweenTargetTip.Pause();
    }
    if (m_Level) m_Level->SetColor(engine::Color::FromHex(0x262626));
}

void SlotItem::ShowMergeEffect() {
    if (MainScreenLinks::IsShowPanel) return;
    AudioManager::Instance()->PlaySound(m_MergeSound, 1.0f, false);
    if (m_MergeEffect) m_MergeEffect->Play(1.0f);
}

// Without a box image it returns before isBox is set, so the cell is not locked behind a box that
// cannot be seen or tapped.
void SlotItem::ShowBox(SlotType _slotBoxType) {
    if (!m_SlotBox) return;
    if (_slotBoxType == SlotType::Free)
        m_SlotBox->SetSprite(m_FreeBoxSprite);
    else if (_slotBoxType == SlotType::Ad)
        m_SlotBox->SetSprite(m_AdBoxSprite);
    SetShown(m_SlotBox, true);
    if (m_Group) m_Group->SetActive(false);
    boxShowTime = 0.0f;
    isBox = true;
    engine::RectTransform* box = m_SlotBox->rectTransform();
    box->SetAnchoredPosition({0.0f, 400.0f});
    m_SlotBox->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // The box drops in while transparent and fades in once it has landed.
    engine::Ref<SlotItem> self = this;
    engine::Sequence::Create()
        .Append(engine::DOAnchorPosY(box, 0.0f, 0.2f))
        .Append(engine::DOColor(m_SlotBox.get(), engine::Color::white(), 0.2f))
        .AppendCallback([self] {
            if (self) self->_tweenBoxTip.Restart();
        });
}

// Also serves cells that never had a box, so each step must be harmless when none is showing.
// Income starts from zero here: a gun earns nothing for the time it spent in its box.
void SlotItem::ShowGroup(bool _isShowEffect) {
    SetShown(m_SlotBox, false);
    if (m_Group) m_Group->SetActive(true);
    isBox = false;
    if (_tweenBoxTip.isPlaying()) {
        _tweenBoxTip.Complete();
        _tweenBoxTip.Pause();
    }
    profitTime = 0.0;
    if (_isShowEffect && CfgId != 0) ShowMergeEffect();
}

void SlotItem::Update() {
    if (CfgId == 0) return;
    const float dt = engine::Time::deltaTime();
    if (isBox) {
        boxShowTime += dt;
        // The box timer uses plain frame time; the income boost below does not make boxes open
        // sooner.
        if (boxShowTime >= static_cast<float>(Cfg::ShowBoxTime)) ShowGroup(true);
        return;
    }
    // While the boost lasts, time counts five times, so a 5-second period passes in about 1 real
    // second. The amount per period stays the same.
    profitTime += static_cast<double>(UserData::ProfitQuickenTime() > 0 ? dt * 5.0f : dt);
    if (profitTime >= kProfitPeriod) {
        // The part of the frame past the period counts toward the next one, so that a cell
        // earns the same at every frame rate.
        const double carried = std::fmod(profitTime, kProfitPeriod);
        // Profit reads profitTime, so the remainder is stored only afterwards. If a frame takes
        // the timer from 4.98 to 5.02, one period is paid and 0.02 is kept; a long stall that
        // brings it to 12 keeps 2.
        Profit(true);
        profitTime = carried;
    }
}

void SlotItem::Profit(bool _isShowTips) {
    if (CfgId == 0) return;
    // Whole periods only: a cell emptied or refilled mid-period settles nothing.
    const BigNumber amount = BigNumber(ConfigTable::枪械合成().Get(CfgId).每5秒收益) *
                             (BigNumber(profitTime) / static_cast<int>(kProfitPeriod));
    UserData::Gold(UserData::Gold() + amount);
    // Double income is a second credit of the same amount. The popup therefore gets the single
    // amount and adds its own x2 mark.
    if (UserData::DoubleProfitTime() > 0) UserData::Gold(UserData::Gold() + amount);
    MainScreenLinks::Call(MainScreenLinks::RefreshGoldUI);
    MainScreenLinks::Call(MainScreenLinks::RefreshMainPage);
    if (_isShowTips) ShowProfitTips(amount);
}

void SlotItem::ShowProfitTips(const BigNumber& amount) {
    engine::RectTransform* group =
        m_ProfitGroup ? engine::RectTransform::From(m_ProfitGroup->transform()) : nullptr;
    // The popup grows and climbs by its rectangle; without one there is nothing to show.
    if (!group) return;
    // Undoes the end state of the last popup, which finished at height 125 with alpha 0.
    group->SetAnchoredPosition({0.0f, 40.0f});
    m_ProfitGroup->SetAlpha(1.0f);
    const bool doubled = UserData::DoubleProfitTime() > 0;
    std::string text = "+" + amount.ToString();
    if (doubled) text += "<color=#ffff00> x<size=42>2</size></color>";
    const float endScale = doubled ? 1.6f : 1.2f;
    if (m_ProfitTxt) m_ProfitTxt->SetText(text);
    SetShown(m_ProfitGroup, true);
    // The group's width follows the new text at once, before the popup grows.
    if (m_ProfitTxt)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_ProfitTxt->rectTransform());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    engine::Ref<engine::CanvasGroup> popup = m_ProfitGroup;
    // The popup lasts 0.9 s (0.15 + 0.15 + 0.6), just under the roughly 1 s between payments while
    // income is boosted, so one is normally gone before the next begins. Lengthening the steps
    // would make two sequences drive the same group.
    engine::Sequence::Create()
        .Append(engine::DOScale(group, endScale, 0.15f))
        .Append(engine::DOScale(group, 1.0f, 0.15f))
        .Append(engine::DOAnchorPosY(group, 125.0f, 0.6f))
        .Join(engine::DOFade(m_ProfitGroup.get(), 0.0f, 0.6f))
        .AppendCallback([popup] {
            if (popup) popup->gameObject()->SetActive(false);
        });
}
