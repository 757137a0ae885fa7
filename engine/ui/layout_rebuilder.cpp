// LayoutRebuilder: the four passes over the tree below a layout root.
#include "engine/ui/layout_rebuilder.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/detail/ui_components.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {

template <typename T>
void EnabledComponents(RectTransform* rect, std::vector<T*>& out) {
    out.clear();
    GameObject* go = rect->gameObject();
    for (int i = 1; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) out.push_back(t);
    }
}

bool HasLayoutGroup(RectTransform* rect) {
    GameObject* go = rect->gameObject();
    for (int i = 1; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (dynamic_cast<ILayoutGroup*>(c) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// Children first: a parent's totals depend on its children's sizes.
void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    std::vector<ILayoutElement*> elements;
    EnabledComponents(rect, elements);
    if (elements.empty() && !HasLayoutGroup(rect)) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        Calculate(RectTransform::From(rect->GetChild(i)), horizontal);
    }
    for (ILayoutElement* e : elements) {
        if (horizontal) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

// Parents first: children are placed in their parent's final rectangle. Self-controllers
// (fitters) go before the groups of the same object.
void Control(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    std::vector<ILayoutController*> controllers;
    EnabledComponents(rect, controllers);
    if (controllers.empty()) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* c : controllers) {
            bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            if (self != (pass == 0)) continue;
            if (horizontal) {
                c->SetLayoutHorizontal();
            } else {
                c->SetLayoutVertical();
            }
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        Control(RectTransform::From(rect->GetChild(i)), horizontal);
    }
}

bool IsController(const UIBehaviour* b) {
    return b->isActiveAndEnabled() && (b->HasRole(UIBehaviour::kLayoutGroup) ||
                                       b->HasRole(UIBehaviour::kLayoutSelfController));
}

// A layout root has a controller while its parent has no group placing it.
void FindRoots(RectTransform* rect, bool parentIsGroup, std::vector<RectTransform*>& roots) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    bool controller = false, group = false;
    std::vector<UIBehaviour*> scratch;
    for (UIBehaviour* b : detail::UiComponents(rect, scratch)) {
        if (!IsController(b)) continue;
        controller = true;
        group = group || b->HasRole(UIBehaviour::kLayoutGroup);
    }
    if (controller && !parentIsGroup) roots.push_back(rect);
    for (int i = 0; i < rect->childCount(); ++i) {
        if (auto* child = RectTransform::From(rect->GetChild(i))) {
            FindRoots(child, group, roots);
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
}

void LayoutRebuilder::RebuildSubtree(RectTransform* root) {
    if (!root) return;
    std::vector<RectTransform*> roots;
    FindRoots(root, false, roots);
    for (RectTransform* r : roots) ForceRebuildLayoutImmediate(r);
}

}  // namespace engine
