// BuffItem: the countdown and the indicator of a timed boost.
#include "game/economy/panels/buff_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/helper.h"
#include "game/core/user_data.h"
#include "game/ui/main_screen_links.h"

// Counts one boost down and shows what is left of it. Update takes the frame's milliseconds,
// subtracts them from the saved time that UserData holds for the item's type, and ends in
// RefreshUI, which reads that time back through GetBuffTime. The item keeps no copy of the time
// left, so a purchase that raises the saved value shows up at the next frame. Each item subtracts
// on its own, so two active items of the same type would drain the boost twice as fast.
void BuffItem::Start() {
    if (m_Button) clicked = m_Button->onClick.Connect([this] { OnButtonClick(); });
}

void BuffItem::OnButtonClick() {
    switch (m_BuffItemType) {
        case BuffItemType::加速5倍:
            MainScreenLinks::Call(MainScreenLinks::ShowProfitQuickenPanel);
            break;
        case BuffItemType::双倍收益:
            MainScreenLinks::Call(MainScreenLinks::ShowDoubleProfitPanel);
            break;
        case BuffItemType::自动合成:
            MainScreenLinks::Call(MainScreenLinks::ShowAutoMergePanel);
            break;
        case BuffItemType::武器补给:
            break;
    }
}

int BuffItem::GetBuffTime(BuffItemType type) {
    switch (type) {
        case BuffItemType::加速5倍:
            return UserData::ProfitQuickenTime();
        case BuffItemType::双倍收益:
            return UserData::DoubleProfitTime();
        case BuffItemType::自动合成:
            return UserData::AutoMergeTime();
        case BuffItemType::武器补给:
            break;
    }
    return 0;
}

void BuffItem::Update() {
    // Taken on every frame, whichever branch follows. Frames in which automatic merging waits
    // simply drop their value, so the wait is not charged afterwards.
    const int elapsed = mFrameMs.Take();
    switch (m_BuffItemType) {
        case BuffItemType::自动合成:
            // Automatic merging waits while a panel is open, and so does its time.
            if (UserData::AutoMergeTime() > 0 && !MainScreenLinks::IsShowPanel)
                UserData::AutoMergeTime(UserData::AutoMergeTime() - elapsed);
            break;
        case BuffItemType::双倍收益:
            // The guard makes the refresh below fire once per run-out: with 10 ms left and 16
            // elapsed, -6 is written and the page refreshes, and the next frame no longer enters.
            if (UserData::DoubleProfitTime() > 0) {
                UserData::DoubleProfitTime(UserData::DoubleProfitTime() - elapsed);
                // The income figures drop back once the boost has run out.
                if (UserData::DoubleProfitTime() <= 0)
                    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
            }
            break;
        case BuffItemType::加速5倍:
            if (UserData::ProfitQuickenTime() > 0) {
                UserData::ProfitQuickenTime(UserData::ProfitQuickenTime() - elapsed);
                if (UserData::ProfitQuickenTime() <= 0)
                    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
            }
            break;
        case BuffItemType::武器补给:
            break;
    }
    // Drawn after the subtraction, so the label and bar match the time saved in this same frame.
    RefreshUI();
}

void BuffItem::RefreshUI() {
    const int time = GetBuffTime(m_BuffItemType);
    // Zero and anything below it count as run out, since a countdown step can pass zero.
    const bool running = m_BuffItemType != BuffItemType::武器补给 && time >= 1;
    if (m_BarGroup) m_BarGroup->SetActive(running);
    if (m_Tip) m_Tip->gameObject()->SetActive(!running);
    // While the boost is off, the hidden bar and label keep their last values; they are written
    // again before they matter.
    if (!running) return;
    if (m_TimeLable) m_TimeLable->SetText(Helper::GetDateByMillisecond(time));
    // Both operands become floats because an integer division would give 0 for any part of a
    // purchase. If one purchase were 1000 ms, 250 left would give 0.25, and 1500 left would give
    // 1.5, cut to 1.
    if (m_TimeBarRT) {
        // After stacked purchases the bar stays full until less than one purchase is left.
        const float share = std::min(
            static_cast<float>(time) / static_cast<float>(BuffItemInfo::Of(m_BuffItemType).amount),
            1.0f);
        m_TimeBarRT->SetLocalScale(engine::Vector3(share, 1.0f, 1.0f));
    }
}
