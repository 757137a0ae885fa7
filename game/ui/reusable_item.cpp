// ReusableItem: placing one row of the pooled list.
#include "game/ui/reusable_item.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/reusable_list.h"

// Ties a pooled row to its list and places it for a data index. Initialize must come first, since
// Assemble hides a row that has no list and checks the index against the list's current data
// count.
engine::Vector3 ReusableItem::Position() const { return transform()->localPosition(); }

void ReusableItem::Initialize(ReusableList* owner) {
    list = owner;
    rectTransform = engine::RectTransform::From(transform());
    if (rectTransform) sizeDelta = rectTransform->sizeDelta();
}

void ReusableItem::Initialize(ReusableList* owner, engine::Vector2 offsetMin,
                              engine::Vector2 offsetMax) {
    Initialize(owner);
    if (!rectTransform) return;
    rectTransform->SetOffsetMin(offsetMin);
    rectTransform->SetOffsetMax(offsetMax);
}

void ReusableItem::Assemble(int dataIndex, engine::Vector3 position) {
    if (!list || dataIndex < 0 || dataIndex >= list->DataCount()) {
        // The row keeps its former index and position while hidden.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // Reassemble takes no argument, so the index must be stored before it runs.
    index = dataIndex;
    transform()->SetLocalPosition(position);
    Reassemble();
}

void ReusableItem::Hide() { gameObject()->SetActive(false); }
