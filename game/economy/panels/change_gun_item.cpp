// ChangeGunItem: a carousel cell's look and its selection.
#include "game/economy/panels/change_gun_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_table_helper.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/ui/ui_utils.h"

// Turns a cell's distance from the carousel's centre into its size and its selection. Start finds
// the panel and its centre reference, Init dresses the cell for a gun, and Update measures on
// every frame. The mIsSelect flag remembers which side of the selection distance the cell is on,
// so the panel hears of it once per entry and not once per frame.
void ChangeGunItem::Start() {
    // The cell lives inside the carousel of its panel.
    panel = GetComponentInParent<ChangeGunPanel>(true);
    if (panel) mViewportRT = panel->GetViewportRT();
}

void ChangeGunItem::Init(int _gunId) {
    gunId = _gunId;
    if (m_GunImg) {
        // The highest gun itself counts as reached: with top gun 12, gun 12 is white and 13 is
        // black. White is set explicitly because a cell dressed again may still be black.
        m_GunImg->SetColor(UserDataHelper::GetTopGunID() < _gunId ? engine::Color::black()
                                                                  : engine::Color::white());
        m_GunImg->SetSprite(UIUtils::GetGunSprite(_gunId));
    }
    if (m_GunLvTxt) m_GunLvTxt->SetText(std::to_string(ConfigTable::枪械合成().Get(_gunId).等级));
    if (m_GunNameTxt) m_GunNameTxt->SetText(ConfigTableHelper::GetGunName(_gunId));
}

void ChangeGunItem::Update() {
    if (!mViewportRT) return;
    const float distance = std::fabs(transform()->position().x - mViewportRT->position().x);
    // Full size at the centre, down to 0.75 at 16 units and beyond.
    const float scale = 1.0f - std::min(distance * 0.015625f, 0.25f);
    // At distance 8 the reduction is 0.125, giving a scale of 0.875.
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (distance < ChangeGunPanel::SelectDistance && !mIsSelect) {
        if (m_BgImg) m_BgImg->SetSprite(m_Sprite1);
        mIsSelect = true;
        if (panel) panel->UpdateGunInfo(gunId);
    } else if (distance >= ChangeGunPanel::SelectDistance && mIsSelect) {
        if (m_BgImg) m_BgImg->SetSprite(m_Sprite2);
        // Leaving is not reported, so the panel keeps showing this gun until another cell enters.
        mIsSelect = false;
    }
}
