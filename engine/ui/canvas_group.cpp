// CanvasGroup: the switches of a subtree and the word they send to the controls below.
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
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
    Transform* root = transform();
    if (!root || !root->gameObject()->activeInHierarchy()) return;
    // Inactive objects are skipped: a selectable shows its state again when it is enabled.
    // Destruction waits for the end of the frame, so the transforms held here stay alive.
    std::vector<Transform*> pending{root};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) continue;
        for (int i = 1; i < go->componentCount(); ++i) {
            auto* selectable = dynamic_cast<Selectable*>(go->GetComponentAt(i));
            if (selectable && selectable->enabled()) selectable->OnCanvasGroupChanged();
        }
        for (int c = t->childCount() - 1; c >= 0; --c) pending.push_back(t->GetChild(c));
    }
}

}  // namespace engine
