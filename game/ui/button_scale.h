// ButtonScale: shrinks its button to 0.9 while it is pressed and puts it back when the pointer is
// released or leaves it, at once and whether or not the button is interactable.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ButtonScale : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
  public:
    engine::Sequence mTween;
    engine::Ref<engine::RectTransform> mSelfRT;
    engine::Ref<engine::Button> mButton;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    void SetScale(float scale);
};
