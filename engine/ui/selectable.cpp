// Selectable: pointer state and the tint that shows it.
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

// Turns the pointer flags, the interactable state and the colour block into one tint on the target
// graphic. Setters and pointer handlers change a field and then call UpdateTint, which picks the
// colour afresh from the whole state, so no handler needs to know what was shown before.
// IsInteractable walks the hierarchy on each call and keeps no result.
void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
    // Both flags are dropped, or OnEnable would bring the control back pressed or highlighted.
    pointerDown_ = false;
    pointerInside_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint) {
        g->CrossFadeColor(Color::white(), 0.0f, true, true);
    }
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        bool stop = false;
        for (int i = 1; i < go->componentCount(); ++i) {
            auto* group = dynamic_cast<CanvasGroup*>(go->GetComponentAt(i));
            if (!group || !group->enabled()) continue;
            if (!group->interactable()) return false;
            // Stopping waits until the object's other components are checked, so a second group on
            // the same object can still refuse.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

void Selectable::SetTransition(Transition value) {
    transition_ = value;
    UpdateTint();
}

void Selectable::SetColors(const ColorBlock& value) {
    colors_ = value;
    UpdateTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateTint();
}

void Selectable::UpdateTint() {
    // A graphic added after the control still becomes its target.
    if (!targetGraphic_ && gameObject()) targetGraphic_ = GetComponent<Graphic>();
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    // Disabled wins over pressed, and pressed over highlighted: a held button with the pointer
    // inside shows pressedColor.
    if (!IsInteractable()) {
        c = colors_.disabledColor;
    } else if (pointerDown_) {
        c = colors_.pressedColor;
    } else if (pointerInside_) {
        c = colors_.highlightedColor;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    // Unlike a press, a release is taken even when not interactable, so a control switched off
    // while held does not stay pressed.
    pointerDown_ = false;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    UpdateTint();
}

}  // namespace engine
