// UIWarpContentItem: placing, naming and filling one cell of the grid.
#include "game/ui/ui_warp_content_item.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "game/ui/ui_warp_content.h"

void UIWarpContentItem::SetIndex(int value) {
    index = value;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    if (auto* rect = engine::RectTransform::From(transform())) {
        halfWidth = rect->rect().width * 0.5f;
        halfHeight = rect->rect().height * 0.5f;
    }
    if (warpContent)
        transform()->SetLocalPosition(
            warpContent->getLocalPositionByIndex(value, halfWidth, halfHeight));
    // Names sort in data order in the hierarchy: 05, 0-1 for a parked cell, 12.
    gameObject()->SetName(value < 10 ? "0" + std::to_string(value) : std::to_string(value));
    if (warpContent && warpContent->onInitializeItem && value >= 0)
        warpContent->onInitializeItem(gameObject(), value);
    gameObject()->SetActive(true);
}
