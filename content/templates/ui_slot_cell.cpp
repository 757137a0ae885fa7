// The merge grid's cell template. The drag code finds the cell as the icon's grandparent and the
// layout places cells by their top-left corner, so the cell's pivot and anchors are its top-left
// and the icon sits under the group. Only the icon takes touches: a press elsewhere on a cell
// starts no drag.
#include "content/sounds/sound_library.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/slot_item.h"
#include "game/ui/effect.h"

namespace content {

std::shared_ptr<engine::ObjectTemplate> UiTemplates::SlotItem() {
    static auto made = engine::ObjectTemplate::Make("SlotItem", [] {
        using namespace ui;
        using engine::Color;
        engine::Ref<engine::GameObject> cellObject =
            engine::GameObject::Create<engine::RectTransform>("Cell");
        auto* cell = engine::RectTransform::From(cellObject->transform());
        cell->SetAnchorMin(kTopLeft);
        cell->SetAnchorMax(kTopLeft);
        cell->SetPivot(kTopLeft);
        cell->SetSizeDelta(kSlotCellSize);
        engine::Ref<::SlotItem> item = cellObject->AddComponent<::SlotItem>();

        // Back to front: the hint glow, the slot, the target border, the gun, the box, the burst
        // and the income popup.
        item->m_MergeBg =
            AddImage(Place("MergeBg", cell, kCentre, {0, 0}, {300, 300}), UiArt::Glow());
        item->m_bg = AddImage(Fill("Bg", cell), UiArt::Cell());
        item->m_Border = AddImage(Fill("Border", cell, -4), UiArt::CellBorder());

        engine::RectTransform* group = Fill("Group", cell);
        item->m_Group = group->gameObject();
        item->m_Icon = AddImage(Place("Icon", group, kCentre, {0, -6}, {206, 160}), nullptr,
                                Color::white(), true);
        item->m_Icon->SetPreserveAspect(true);
        item->m_LevelFrame =
            AddImage(Place("LevelFrame", group, kTopLeft, {10, -10}, {66, 48}, kTopLeft),
                     UiArt::RoundedSmall(), Color::FromHex(0xF2A93B));
        item->m_Level =
            AddText(Place("Level", group, kTopLeft, {10, -10}, {66, 48}, kTopLeft), "", 34,
                    Color::FromHex(0x262626), engine::TextAnchor::MiddleCenter, true);

        engine::RectTransform* box = Fill("Box", cell, 18);
        item->m_SlotBox = AddImage(box, UiArt::FreeBox(), Color::white(), true);
        item->m_SlotBox->SetPreserveAspect(true);
        MakeClickable(item->m_SlotBox);
        item->m_FreeBoxSprite = UiArt::FreeBox();
        item->m_AdBoxSprite = UiArt::AdBox();

        engine::RectTransform* burst = Place("MergeEffect", cell, kCentre, {0, 0}, {320, 320});
        AddImage(burst, UiArt::Burst());
        item->m_MergeEffect = burst->gameObject()->AddComponent<Effect>();
        item->m_MergeSound = SoundLibrary::Get("merge");

        // The popup's width follows its text: the text takes its preferred width and the group
        // fits around it. It hangs from a point right of and below the middle, so that as it
        // rises it passes by the level badge in the top-left corner.
        engine::RectTransform* popup = Place("Profit", cell, {0.64f, 0.3f}, {0, 40}, {120, 56});
        item->m_ProfitGroup = popup->gameObject()->AddComponent<engine::CanvasGroup>();
        item->m_ProfitGroup->SetBlocksRaycasts(false);
        auto row = popup->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetChildControlWidth(true);
        row->SetChildControlHeight(true);
        row->SetChildForceExpandWidth(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        auto fitter = popup->gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        item->m_ProfitTxt = AddText(Place("ProfitTxt", popup, kCentre, {0, 0}, {120, 56}), "", 34,
                                    kTextGold, engine::TextAnchor::MiddleCenter, true);
        return cellObject;
    });
    return made;
}

}  // namespace content
