// GraphicRaycaster: finds the graphics under a screen point on the enabled canvases. A graphic is
// hit when it takes raycasts, is enabled on an active object, its rectangle holds the point, and
// every raycast filter from it upwards accepts the point (canvas groups that block no raycasts,
// masks that do not cover the point, and the game's own filters turn hits into misses).
#pragma once

#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Canvas;

class GraphicRaycaster {
  public:
    // Appends the hits of every root canvas, then orders all results topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
