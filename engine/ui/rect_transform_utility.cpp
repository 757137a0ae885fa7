// RectTransformUtility: screen points meet rectangles on their own plane, found along the
// screen's normal (world z), which is how an interface drawn over the screen is seen.
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Places screen points on interface rectangles and measures boxes around rectangles. A hit test
// runs as a chain: the screen point is cast along z onto the rectangle's plane, the world point is
// turned into local space, and that is compared with the rectangle. A failure in the first step
// passes up as false. The box functions go the other way, from world corners to minimum and
// maximum. Nothing is kept between calls.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* /*camera*/,
                                                              Vector3& worldPoint) {
    if (!rect) return false;
    Vector3 origin = rect->position();
    Vector3 normal = rect->rotation() * Vector3::forward();
    // A ray from the screen point along +z meets the plane through `origin` with `normal`.
    float facing = normal.z;
    // Seen edge-on, the plane has no single crossing and the division below would blow up.
    // Returning here leaves worldPoint unwritten.
    if (facing > -1e-6f && facing < 1e-6f) return false;
    Vector3 start(screenPoint.x, screenPoint.y, 0.0f);
    // Solves Dot(normal, start + t * z - origin) = 0 for t. With origin (100, 50, 0), a normal of
    // (0.707, 0, 0.707) and screen point (110, 50), t is -7.07 / 0.707 = -10. Since the ray starts
    // at z = 0, t is also the world z.
    float t = Vector3::Dot(normal, origin - start) / facing;
    worldPoint = Vector3(screenPoint.x, screenPoint.y, t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              const Camera* camera,
                                                              Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // The inverse transform has already undone turn and scale, so a plain axis-aligned test is
    // enough.
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* /*camera*/, Vector3 worldPoint) {
    return {worldPoint.x, worldPoint.y};
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* root,
                                                                  const Transform* child) {
    if (!root || !child) return Bounds();
    std::vector<Ref<RectTransform>> rects =
        child->gameObject()->GetComponentsInChildren<RectTransform>(false);
    if (rects.empty()) return Bounds();
    // The first corner seeds both ends. Starting from zero would stretch the box to root's origin:
    // corners from 5 to 9 would give 0 to 9.
    bool first = true;
    Vector3 lo, hi;
    for (const Ref<RectTransform>& r : rects) {
        Vector3 corners[4];
        r->GetWorldCorners(corners);
        for (Vector3 c : corners) {
            // Each corner is converted before comparing, so the box follows root's axes even when
            // root is turned.
            Vector3 p = root->InverseTransformPoint(c);
            if (first) {
                lo = hi = p;
                first = false;
                continue;
            }
            lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y, p.z < lo.z ? p.z : lo.z};
            hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y, p.z > hi.z ? p.z : hi.z};
        }
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect) {
    Vector3 c[4];
    rect->GetWorldCorners(c);
    // A turned or mirrored rectangle has no fixed lowest corner, so all four are compared. Turned
    // a quarter, a 100 by 20 rectangle gives a box 20 wide and 100 high.
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Transform* trans) {
    // A null trans yields the default box through the check in the two-argument form.
    return CalculateRelativeRectTransformBounds(trans, trans);
}

}  // namespace engine
