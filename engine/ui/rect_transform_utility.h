// RectTransformUtility: conversions between screen points and interface rectangles. The interface
// is drawn straight over the logical screen (world position = screen pixel, y up), so the camera
// arguments the game passes (its interface camera) only mirror the call shape and may be null.
#pragma once

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/scene3d/bounds.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
  public:
    // Whether the screen point falls inside the rectangle (seen along the screen's normal; the
    // lower and left edges count, the upper and right ones do not).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // The screen point on the rectangle's plane, in the rectangle's local space (relative to its
    // pivot). False, leaving `localPoint` alone, when the plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The screen point of an interface world position.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The screen box around the rectangle's four corners, however it is turned or scaled.
    static Rect ScreenRect(const RectTransform* rect);
    // The box around every active rectangle of `child`'s subtree, in `root`'s local space; a zero
    // box when there is none.
    static Bounds CalculateRelativeRectTransformBounds(const Transform* root,
                                                       const Transform* child);
    static Bounds CalculateRelativeRectTransformBounds(const Transform* trans);
};

}  // namespace engine
