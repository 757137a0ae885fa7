// TransformMatrix: the local-to-world and world-to-local matrices of a transform, built from its
// chain of local positions, rotations and scales (exact also for rotated non-uniform scales).
#pragma once

#include "engine/core/math/matrix4x4.h"

namespace engine {

class Transform;

struct TransformMatrix {
    // Identity for a null transform.
    static Matrix4x4 LocalToWorld(const Transform* transform);
    // The inverse; the zero matrix when a scale of zero makes the chain singular.
    static Matrix4x4 WorldToLocal(const Transform* transform);
};

}  // namespace engine
