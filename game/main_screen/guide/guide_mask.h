// GuideMask: the tutorial's full-screen cover with a rectangular hole over one control. It draws
// the frame around the hole, follows its target every frame, and as a raycast filter lets a touch
// inside the hole through to the control below while it catches every other touch.
#pragma once

#include "engine/core/math/vector3.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {
class RectTransform;
}

class GuideMask : public engine::MaskableGraphic, public engine::ICanvasRaycastFilter {
  public:
    // The control to leave free; empty for none.
    engine::Ref<engine::RectTransform> _target;
    // The hole's lower-left and upper-right corners in the mask's own local space.
    engine::Vector3 _targetMin;
    engine::Vector3 _targetMax;
    // The hole may be recomputed.
    bool _canRefresh = true;
    // The mask's own rectangle, taken in its creation step.
    engine::Ref<engine::RectTransform> _cacheTrans;

    // Frees another control (or none) and recomputes the hole at once.
    void SetTarget(engine::RectTransform* target);

    // With no target every touch is caught; with one, a touch inside the target passes.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    void _RefreshView();
    // Stores new corners and asks for a redraw; unchanged corners change nothing.
    void _SetTarget(engine::Vector3 tarMin, engine::Vector3 tarMax);
};
