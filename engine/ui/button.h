// Button: a selectable that raises onClick when it is clicked while interactable (pressed and
// released over it, without the press turning into a drag).
#pragma once

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
