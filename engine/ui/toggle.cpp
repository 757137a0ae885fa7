// Toggle: the state, its notification and its check mark.
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

// Clicks and code both change the state through SetIsOn, which stores it, updates the graphic and
// then notifies, so listeners find isOn() and the check mark already current. Setting the value
// already held raises nothing.
void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    isOn_ = value;
    ShowState();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
