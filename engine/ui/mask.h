// Mask: clips everything below its object to its rectangle (the axis-aligned screen box around
// it), for drawing and for raycasts alike. Shaped masks are clipped by that box too. The mask's
// own graphic draws unless `showMaskGraphic` is off.
#pragma once

#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Graphic;
class RectTransform;

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    Mask() { AddRole(kMask); }

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    RectTransform* rectTransform() const;
    // The graphic on the mask's object, if any.
    Graphic* graphic() const;

    // Outside the mask's rectangle nothing below it can be hit; a disabled mask lets all pass.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
