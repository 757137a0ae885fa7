// GunStorePanel: opening the store's list.
#include "game/economy/panels/gun_store_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/panel_utils.h"
#include "game/ui/ui_warp_content.h"

void GunStorePanel::ChildStart() {
    if (m_CloseBtn) clicked = m_CloseBtn->onClick.Connect([this] { Hide(0.3f); });
    PanelUtils::BindFill(m_UIWarpContent.get(), this);
}

// The list waits off screen while the entrance runs.
void GunStorePanel::BeforeShow(std::any) { PanelUtils::SetAnchoredX(m_ScrollView, 10000.0f); }

void GunStorePanel::OnShowComplete(std::any) {
    // A panel without an entrance animation completes its show before its start step has run,
    // so the fill callback is bound here as well.
    PanelUtils::BindFill(m_UIWarpContent.get(), this);
    if (m_UIWarpContent) m_UIWarpContent->Init(ConfigTable::枪械合成().Count());
    PanelUtils::SetAnchoredX(m_ScrollView, 0.0f);
    // One row per gun: the top gun's row stands third from the top of the view, below the two
    // guns before it, wherever the list reaches that far.
    const int position = PanelUtils::GetGunIndex(UserDataHelper::GetTopGunID());
    if (m_UIWarpContent) m_UIWarpContent->SetContentPosByLine(position - 2);
}

void GunStorePanel::OnInitializeItem(engine::GameObject* item, int dataIndex) {
    if (!item) return;
    engine::Ref<GunStoreItem> storeItem = item->GetComponent<GunStoreItem>();
    if (storeItem) storeItem->Init(PanelUtils::GetGunIdByIndex(dataIndex));
}
