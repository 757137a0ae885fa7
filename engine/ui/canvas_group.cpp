// CanvasGroup: the switches of a subtree and the word they send to the controls below.
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"

namespace engine {

void CanvasGroup::SetInteractable(bool value) { SetSwitch(interactable_, value); }

void CanvasGroup::SetBlocksRaycasts(bool value) { SetSwitch(blocksRaycasts_, value); }

void CanvasGroup::SetIgnoreParentGroups(bool value) { SetSwitch(ignoreParentGroups_, value); }

void CanvasGroup::SetSwitch(bool& field, bool value) {
    if (field == value) return;
    field = value;
    NotifyGroupChanged();
}

void CanvasGroup::NotifyGroupChanged() {
    if (!gameObject()->activeInHierarchy()) return;
    // Inactive objects are skipped: a selectable shows its state again when it is enabled.
    for (const Ref<Selectable>& selectable : GetComponentsInChildren<Selectable>())
        if (selectable && selectable->enabled()) selectable->OnCanvasGroupChanged();
}

}  // namespace engine
