// TransformMatrix: composes the local matrices from the transform up to its root.
#include "engine/scene3d/transform_matrix.h"

#include "engine/core/transform.h"

namespace engine {

Matrix4x4 TransformMatrix::LocalToWorld(const Transform* transform) {
    Matrix4x4 m = Matrix4x4::identity();
    for (const Transform* t = transform; t; t = t->parent()) {
        m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
    }
    return m;
}

Matrix4x4 TransformMatrix::WorldToLocal(const Transform* transform) {
    return LocalToWorld(transform).inverse();
}

}  // namespace engine
