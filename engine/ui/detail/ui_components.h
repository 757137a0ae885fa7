// UiComponents: the interface components of an object for the canvas walks, from the cache of its
// RectTransform (or gathered afresh for a plain Transform). The list is only read during a walk;
// nothing in a walk adds or removes components.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine::detail {

inline const std::vector<UIBehaviour*>& UiComponents(Transform* t,
                                                     std::vector<UIBehaviour*>& scratch) {
    if (RectTransform* rt = RectTransform::From(t)) return rt->uiBehaviours();
    scratch.clear();
    GameObject* go = t->gameObject();
    for (int i = 1; i < go->componentCount(); ++i) {
        if (auto* b = dynamic_cast<UIBehaviour*>(go->GetComponentAt(i))) scratch.push_back(b);
    }
    return scratch;
}

}  // namespace engine::detail
