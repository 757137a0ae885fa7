// MeshRenderer: draws the mesh of the MeshFilter on its object with its own material, flat
// shaded by the scene's lights, for every camera whose culling mask holds the object's layer.
// A disabled renderer or one on an inactive object draws nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/scene3d/material.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer();
    ~MeshRenderer() override;

    // This renderer's own material; changing it changes no other renderer.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

  private:
    Material material_;
};

}  // namespace engine
