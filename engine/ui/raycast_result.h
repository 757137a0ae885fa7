// RaycastResult: one graphic under a screen point, as the event system found it. Results come
// topmost first: higher canvas sorting order, then later in the drawing order (higher depth).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    float distance = 0.0f;
    // Place in the drawing order of its canvas.
    int depth = 0;
    int sortingOrder = 0;
    // Position in the result list.
    int index = 0;
    Vector3 worldPosition;
    Vector3 worldNormal{0, 0, -1};
    Vector2 screenPosition;

    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

}  // namespace engine
