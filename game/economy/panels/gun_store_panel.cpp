// GunStorePanel: opening the store's list.
#include "game/economy/panels/gun_store_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/panel_utils.h"
#include "game/ui/ui_warp_content.h"

namespace {

// The scroll view's anchored x, keeping its y.
void SetAnchoredX(engine::RectTransform* rt, float x) {
    if (!rt) return;
    engine::Vector2 p = rt->anchoredPosition();
    p.x = x;
    rt->SetAnchoredPosition(p);
}

}  // namespace

void GunStorePanel::ChildStart() {
    if (m_CloseBtn) m_CloseBtn->onClick.Subscribe([this] { Hide(0.3f); });
    BindFill();
}

// The list waits off screen while the entrance runs.
void GunStorePanel::BeforeShow(std::any) { SetAnchoredX(m_ScrollView, 10000.0f); }

void GunStorePanel::OnShowComplete(std::any) {
    // A panel without an entrance animation completes its show before its start step has run,
    // so the fill callback is bound here as well.
    BindFill();
    if (m_UIWarpContent) m_UIWarpContent->Init(ConfigTable::枪械合成().Count());
    SetAnchoredX(m_ScrollView, 0.0f);
    const int position = PanelUtils::GetGunIndex(UserDataHelper::GetTopGunID());
    if (m_UIWarpContent) m_UIWarpContent->SetContentPosByIndex(std::max(position - 2, 0));
}

void GunStorePanel::BindFill() {
    if (m_UIWarpContent)
        m_UIWarpContent->onInitializeItem = [this](engine::GameObject* item, int dataIndex) {
            OnInitializeItem(item, dataIndex);
        };
}

void GunStorePanel::OnInitializeItem(engine::GameObject* item, int dataIndex) {
    if (!item) return;
    engine::Ref<GunStoreItem> storeItem = item->GetComponent<GunStoreItem>();
    if (storeItem) storeItem->Init(PanelUtils::GetGunIdByIndex(dataIndex));
}
