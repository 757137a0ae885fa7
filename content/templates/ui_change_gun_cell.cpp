// The change-gun carousel's cell template: a card with the gun, its level and name. The card's
// background is the selected or the unselected face, swapped by the cell as it nears the centre.
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/panels/change_gun_item.h"

namespace content {

std::shared_ptr<engine::ObjectTemplate> UiTemplates::ChangeGunItem() {
    static auto made = engine::ObjectTemplate::Make("ChangeGunItem", [] {
        using namespace ui;
        using engine::Color;
        engine::Ref<engine::GameObject> cellObject =
            engine::GameObject::Create<engine::RectTransform>("ChangeGunItem");
        auto* cell = engine::RectTransform::From(cellObject->transform());
        cell->SetAnchorMin(kTopLeft);
        cell->SetAnchorMax(kTopLeft);
        cell->SetSizeDelta(kChangeGunCellSize);
        engine::Ref<::ChangeGunItem> item = cellObject->AddComponent<::ChangeGunItem>();
        item->m_Sprite1 = UiArt::Button(UiColor::Orange);
        item->m_Sprite2 = UiArt::Cell();
        // The card takes touches so that a drag anywhere on it scrolls the carousel.
        item->m_BgImg = AddImage(Fill("Bg", cell, 10), item->m_Sprite2, Color::white(), true);
        item->m_GunImg = AddImage(Place("GunImg", cell, kCentre, {0, 20}, {220, 130}), nullptr);
        item->m_GunImg->SetPreserveAspect(true);
        AddImage(Place("LevelBadge", cell, kTopLeft, {22, -22}, {66, 48}, kTopLeft),
                 UiArt::RoundedSmall(), Color::FromHex(0xF2A93B));
        item->m_GunLvTxt =
            AddText(Place("GunLv", cell, kTopLeft, {22, -22}, {66, 48}, kTopLeft), "", 32,
                    Color::FromHex(0x262626), engine::TextAnchor::MiddleCenter, true);
        item->m_GunNameTxt = AddText(Place("GunName", cell, kBottom, {0, 50}, {240, 60}), "", 32,
                                     kTextDark, engine::TextAnchor::MiddleCenter, true);
        return cellObject;
    });
    return made;
}

}  // namespace content
