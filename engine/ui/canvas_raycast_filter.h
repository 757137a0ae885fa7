// ICanvasRaycastFilter: a component that can turn a hit on a graphic into a miss. The event system
// asks every filter on the hit graphic's object and on its parents (canvas groups and masks are
// filters too); a graphic is hit only when all of them agree.
#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    // `screenPoint` is in logical screen pixels. The interface is drawn over the screen, so the
    // camera may be null and is only passed along.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
