// MeshFilter: picks the mesh that the MeshRenderer on the same object draws.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/scene3d/mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    MeshFilter() = default;
    explicit MeshFilter(PrimitiveType shape) : mesh_(Mesh::Primitive(shape)) {}

    // Null draws nothing.
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
