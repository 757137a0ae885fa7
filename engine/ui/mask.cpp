// Mask: the raycast side of clipping; the drawing side is the canvas walk's clip rectangle.
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* Mask::rectTransform() const { return RectTransform::From(transform()); }

Graphic* Mask::graphic() const { return GetComponent<Graphic>().get(); }

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) {
    if (!isActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, camera);
}

}  // namespace engine
