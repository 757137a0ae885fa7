// TopPanel: the bar's figures and the coin and diamond bursts (spawn one icon every 0.03 s, wait
// 0.5 s, fly one every 0.03 s to the counter, wait 1 s, refresh and call back).
#include "game/economy/top_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/time/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/services/vibrate.h"
#include "game/ui/main_screen_links.h"

namespace {

// Icons a burst flies at most; a larger diamond count is spread over them.
constexpr int kMaxIcons = 15;

void SetLabel(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The enum value is the index into bursts, so the values of showType must stay within its size.
std::size_t Slot(TopPanel::showType kind) { return static_cast<std::size_t>(kind); }

}  // namespace

void TopPanel::Start() {
    if (m_PlayerInfoBtn)
        playerInfoClicked = m_PlayerInfoBtn->onClick.Connect([this] { OnPlayerInfoBtnClick(); });
}

void TopPanel::RefreshUI() {
    RefreshExpUI();
    RefreshGoldUI();
    RefreshDiamondUI();
}

void TopPanel::RefreshExpUI() {
    const int level = UserData::Level();
    SetLabel(m_UserLevel, std::to_string(level));
    const BigNumber cap(ConfigTable::玩家().Get(level).经验上限);
    const float fraction = cap.GetPercent(UserData::Exp());
    if (m_UserExpBar) {
        // Only the x scale carries the progress; y and z keep the values set in the scene.
        engine::Transform* bar = m_UserExpBar->rectTransform();
        engine::Vector3 scale = bar->localScale();
        scale.x = fraction;
        bar->SetLocalScale(scale);
    }
}

void TopPanel::RefreshGoldUI() {
    SetLabel(m_Gold, UserData::Gold().ToString());
    // The rate comes from the saved slot list, not from the cells on screen. The factors mirror
    // SlotItem: doubling for the second credit, five for the faster timer. A sum of 100 per 5
    // seconds with both boosts becomes 1000, shown as 200 per second.
    BigNumber sum;
    for (int id : UserData::Slots())
        if (id != 0) sum = sum + BigNumber(ConfigTable::枪械合成().Get(id).每5秒收益);
    if (UserData::DoubleProfitTime() > 0) sum = sum * 2;
    if (UserData::ProfitQuickenTime() > 0) sum = sum * 5;
    SetLabel(m_Profit, (sum / 5).ToString() + "/" +
                           LocalizationManager::Instance().GetText("UI_秒").value_or(""));
}

void TopPanel::RefreshDiamondUI() { SetLabel(m_Diamond, UserData::Diamond().ToString()); }

// World position with the depth dropped; the zero vector when the label is not set.
engine::Vector2 TopPanel::GetPlayerLvPos() const {
    if (!m_UserLevel) return {};
    const engine::Vector3 p = m_UserLevel->transform()->position();
    return {p.x, p.y};
}

void TopPanel::OnPlayerInfoBtnClick() { MainScreenLinks::Call(MainScreenLinks::ShowPlayerInfo); }

// Holds the icons that have spawned but not yet taken off; FlyObj removes an icon as its flight
// starts. Pool, in contrast, keeps every icon created, so that it can be used again.
std::vector<engine::Ref<engine::GameObject>>& TopPanel::Flying(showType kind) {
    return kind == showType::Gold ? mGolds : mDiamonds;
}

std::vector<engine::Ref<engine::GameObject>>& TopPanel::Pool(showType kind) {
    return kind == showType::Gold ? mGoldPool : mDiamondPool;
}

// The number is the count of icons, without the cap that diamonds have. For zero or less nothing
// starts and the callback is not run.
void TopPanel::ShowAddGoldTween(engine::Vector3 _startPos, int _goldNum,
                                std::function<void()> _callback) {
    if (_goldNum <= 0) return;
    StartBurst(showType::Gold, _startPos, _goldNum, std::move(_callback));
}

void TopPanel::ShowAddDiamondTween(engine::Vector3 _startPos, int _diamondNum,
                                   std::function<void()> _callback) {
    if (_diamondNum <= 0) return;
    // Ends the earlier burst before the counters below are overwritten. Its callback may change
    // the diamond total, so the total must be read after it.
    FinishBurst(showType::Diamond);
    // Each arriving icon adds ShowDiamondNum / 15. For 30 diamonds, 15 icons add 2 each; for 5,
    // the value is raised to 15 and 5 icons add 1 each, so both cases reach the right sum.
    ShowDiamondNum = std::max(_diamondNum, kMaxIcons);
    // The caller has added the diamonds already, so the figure starts at the old total.
    CurrentDiamond = UserData::Diamond() - BigNumber(_diamondNum);
    StartBurst(showType::Diamond, _startPos, std::min(_diamondNum, kMaxIcons),
               std::move(_callback));
}

// Cuts a burst short but still pays what it owes, the refresh and the callback. With no burst
// pending it does nothing, so it can be called at any time.
void TopPanel::FinishBurst(showType kind) {
    Burst& burst = bursts[Slot(kind)];
    if (burst.routine.isRunning()) StopCoroutine(burst.routine);
    burst.routine = {};
    // Taken out of the burst before it is called, so a nested FinishBurst finds nothing left and
    // the callback cannot run twice.
    std::function<void()> end = std::move(burst.end);
    burst.end = nullptr;
    if (end) end();
}

void TopPanel::StartBurst(showType kind, engine::Vector3 start, int count,
                          std::function<void()> callback) {
    FinishBurst(kind);
    // Icons of an older burst may still be on their way; their tweens go with them, or they
    // would arrive later, count once more and hide an icon that this burst has taken over.
    for (const engine::Ref<engine::GameObject>& icon : Pool(kind)) {
        if (!icon) continue;
        engine::DOKill(icon->transform());
        icon->SetActive(false);
    }
    Flying(kind).clear();
    Burst& burst = bursts[Slot(kind)];
    burst.end = [this, kind, callback = std::move(callback)] {
        if (kind == showType::Gold)
            RefreshGoldUI();
        else
            RefreshDiamondUI();
        if (callback) callback();
    };
    // The end function is already stored at this point, because the fallback below needs it when
    // the coroutine does not start.
    burst.routine = StartCoroutine(CreateObj(start, count, kind));
    // A top bar that cannot run the burst (switched off) still owes the callback.
    if (!burst.routine) FinishBurst(kind);
}

// An inactive icon is a free one. The pool grows only when all its icons are in use, and the
// result is null if no copy could be made; CreateObj then goes on without that icon.
engine::GameObject* TopPanel::GetIcon(showType _type) {
    std::vector<engine::Ref<engine::GameObject>>& pool = Pool(_type);
    for (const engine::Ref<engine::GameObject>& icon : pool) {
        if (icon && !icon->activeSelf()) {
            icon->SetActive(true);
            return icon;
        }
    }
    const std::shared_ptr<engine::ObjectTemplate>& original =
        _type == showType::Gold ? m_GoldObj : m_DiamondObj;
    engine::Ref<engine::GameObject> icon = engine::Object::Instantiate(original, m_ObjParent);
    if (icon) pool.push_back(icon);
    return icon;
}

engine::Routine TopPanel::CreateObj(engine::Vector3 _startPos, int _count, showType _type) {
    for (int left = _count; left > 0; --left) {
        if (engine::GameObject* icon = GetIcon(_type)) {
            engine::Transform* t = icon->transform();
            t->SetLocalScale(engine::Vector3::zero());
            t->SetPosition(_startPos);
            // Flattens the icon onto its parent's plane, since the start position is a world point
            // that may lie at another depth.
            engine::Vector3 local = t->localPosition();
            local.z = 0.0f;
            t->SetLocalPosition(local);
            const float a = static_cast<float>(engine::Random::Range(-150, 150));
            const float b = static_cast<float>(engine::Random::Range(-100, 100));
            engine::DOLocalMove(t, {local.x + a, local.y + b, 0.0f}, 0.1f);
            engine::DOScale(t, engine::Random::Range(0.7f, 0.9f), 0.1f);
            Flying(_type).emplace_back(icon);
        }
        // No pause follows the last icon, so 15 icons spawn within 14 gaps, or 0.42 s.
        if (left > 1) co_await engine::WaitForSeconds(0.03f);
    }
    co_await engine::WaitForSeconds(0.5f);
    std::vector<engine::Ref<engine::GameObject>>& flying = Flying(_type);
    while (!flying.empty()) {
        FlyObj(_type);
        if (!flying.empty()) co_await engine::WaitForSeconds(0.03f);
    }
    // Leaves time for the last icon, whose flight takes 0.5 s and whose counter pulse takes 0.1 s,
    // before the final figure is set.
    co_await engine::WaitForSeconds(1.0f);
    Burst& burst = bursts[Slot(_type)];
    // Cleared before the end function runs: a callback that starts a new burst of this kind goes
    // through FinishBurst, which would otherwise find this coroutine running and stop it.
    burst.routine = {};
    std::function<void()> end = std::move(burst.end);
    burst.end = nullptr;
    if (end) end();
}

void TopPanel::FlyObj(showType _type) {
    std::vector<engine::Ref<engine::GameObject>>& flying = Flying(_type);
    engine::Ref<engine::GameObject> icon = flying.front();
    // The icon leaves the list even when it or the target is missing; the loop in CreateObj ends
    // only because each call removes one. The list must not be empty on entry.
    flying.erase(flying.begin());
    engine::RectTransform* target = _type == showType::Gold ? m_GoldImgRT : m_DiamondImgRt;
    if (icon && target) {
        engine::Ref<TopPanel> self = this;
        engine::DOMove(icon->transform(), target->position(), 0.5f).OnComplete([self, icon, _type] {
            if (self && icon) self->OnIconArrived(_type, icon);
        });
    }
}

void TopPanel::OnIconArrived(showType _type, engine::GameObject* icon) {
    if (engine::RectTransform* target = _type == showType::Gold ? m_GoldImgRT : m_DiamondImgRt) {
        engine::Sequence::Create()
            .Append(engine::DOScale(target, 1.1f, 0.05f))
            .Append(engine::DOScale(target, 1.0f, 0.05f));
    }
    // Makes the icon available to GetIcon again.
    icon->SetActive(false);
    if (_type == showType::Diamond) {
        // The 15 here is the same number as kMaxIcons and must change with it. Shares can be
        // fractional, 20 / 15 for 20 diamonds, so only the label gets a whole number;
        // RefreshDiamondUI sets the exact total when the burst ends. Gold has no such count-up and
        // is refreshed only at the end.
        CurrentDiamond = CurrentDiamond + BigNumber(static_cast<float>(ShowDiamondNum) / 15.0f);
        SetLabel(m_Diamond, BigNumber(CurrentDiamond.ParseToInt()).ToString());
    }
    Vibrate::Begin(10);
}
