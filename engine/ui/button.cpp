// Button: the click, gated on being active and interactable at the moment of the release.
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
