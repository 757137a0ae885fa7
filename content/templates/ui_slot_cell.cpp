// The merge grid's cell template. The drag code finds the cell as the icon's grandparent and the
// layout places cells by their top-left corner, so the cell's pivot and anchors are its top-left
// and the icon sits under the group. Only the icon takes touches: a press elsewhere on a cell
// starts no drag.
#include <algorithm>

#include "content/sounds/sound_library.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/slot_item.h"
#include "game/ui/effect.h"

namespace content {

namespace {

// Keeps the income popup over its own cell. The popup grows for a moment as it appears, and a
// long amount would then reach over the neighbouring cell (or, in the right-hand column, past
// the grid's plate): after the tweens of each frame the growth stops where the popup spans the
// cell, less a margin, and the popup moves in from the side it would leave the cell by.
class ProfitPopupFit : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> cell;
    engine::Ref<engine::RectTransform> popup;
    float margin = 6.0f;

  protected:
    void LateUpdate() override {
        if (!cell || !popup || !popup->gameObject()->activeSelf()) return;
        const float width = popup->rect().width;
        if (width <= 0.0f) return;
        const float cellWidth = cell->rect().width;
        const float room = cellWidth - 2.0f * margin;
        float scale = popup->localScale().x;
        if (width * scale > room) {
            scale = room / width;
            popup->SetLocalScale({scale, scale, 1.0f});
        }
        // The popup's middle, from the cell's left edge: where it hangs, moved in if need be.
        const float hang = cellWidth * popup->anchorMin().x;
        const float half = width * scale * 0.5f;
        const float middle = std::clamp(hang, margin + half, cellWidth - margin - half);
        popup->SetAnchoredPosition({middle - hang, popup->anchoredPosition().y});
    }
};

}  // namespace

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
        // rises it passes by the level badge in the top-left corner; its fit keeps it over the
        // cell. A dark outline keeps the gold letters legible on the light cell and on the gun.
        engine::RectTransform* popup = Place("Profit", cell, {0.64f, 0.25f}, {0, 40}, {120, 56});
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
        auto outline = item->m_ProfitTxt->gameObject()->AddComponent<engine::Outline>();
        outline->SetEffectColor(Color(0.24f, 0.12f, 0.0f, 1.0f));
        outline->SetEffectDistance({2.5f, 2.5f});
        auto fit = cellObject->AddComponent<ProfitPopupFit>();
        fit->cell = cell;
        fit->popup = popup;
        return cellObject;
    });
    return made;
}

}  // namespace content
