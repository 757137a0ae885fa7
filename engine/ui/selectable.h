// Selectable: the base of the controls a player presses (buttons, toggles, scrollbars). It can be
// made non-interactable, by itself or by a canvas group above, and shows its state by tinting its
// target graphic (normal, highlighted under the pointer, pressed, disabled). Tints apply at once.
#pragma once

#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.9607843f, 0.9607843f, 0.9607843f, 1);
    Color pressedColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 1);
    Color disabledColor = Color(0.7843137f, 0.7843137f, 0.7843137f, 0.5f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable by itself and allowed by every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value);
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);

    // A canvas group above (or on this object) changed a switch: shows the state again.
    void OnCanvasGroupChanged() { UpdateTint(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isPointerDown() const { return pointerDown_; }
    // Shows the current state on the target graphic.
    void UpdateTint();

  private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
