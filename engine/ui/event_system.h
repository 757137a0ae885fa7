// EventSystem: turns the one pointer (mouse button 0 or the first touch) into interface events.
// Each frame, in the input step, it finds the topmost graphic under the pointer and sends pointer
// down, up and click (a release over the object that took the press), enter and exit, and begin
// drag (once the pointer has moved pixelDragThreshold from the press, 10 pixels by default), drag
// and end drag, and scroll when the wheel turned, each to the first handler from the hit object up
// through its parents. A scene
// holds one, usually on its own object; the last one enabled is `current`.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class EventSystem : public Component {
  public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }

    // Whether the pointer was over an interface object at this frame's input step.
    bool IsPointerOverGameObject() const;
    // Every graphic under the event's position, topmost first (the list is cleared first).
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // The pointer as the handlers last saw it.
    const PointerEventData& pointerEventData() const { return data_; }

    // One frame of pointer handling; the frame loop calls it for `current` in the input step.
    void Process(const PointerSample& sample);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Press(GameObject* over);
    void Release(GameObject* over);
    void HandleEnterExit(GameObject* newEnter);
    void ProcessDrag();
    void ProcessScroll();

    PointerEventData data_;
    Ref<GameObject> lastPress_;  // for counting quick repeated clicks
    bool seen_ = false;
    int pixelDragThreshold_ = 10;
};

}  // namespace engine
