// GunModel: a gun's 3D body made from its own icon. The icon's silhouette is extruded into a slab:
// both faces show the icon, and side walls close the outline, so the turntable and the battle gun
// read as the gun the player merged, in its level colour.
#pragma once

#include <memory>

#include "engine/core/math/vector3.h"

namespace engine {
class Mesh;
class Texture2D;
}  // namespace engine

namespace content {

class GunModel {
  public:
    struct Model {
        std::shared_ptr<const engine::Mesh> mesh;
        // The icon made opaque (its transparent rim takes the outline colour), for the mesh's
        // material.
        std::shared_ptr<engine::Texture2D> texture;
        float rear = 0;   // the back end along z
        float front = 0;  // the muzzle's z
        int triangles = 0;
    };

    // Extrudes the part of `icon` whose alpha is at least one half, read in square cells of
    // `cell` pixels. The icon lies in the model's yz plane with its muzzle (right edge) towards
    // +z, scaled so that it is `length` long, and `depth` thick along x, centred on x = 0. The
    // middle of the foremost column of the silhouette lands on `muzzle`. An icon with nothing
    // opaque answers a model without mesh.
    static Model Extrude(const engine::Texture2D& icon, engine::Vector3 muzzle, float length,
                         float depth, int cell = 1);

    // The extruded model of a gun of `gunType` at merge level `level`, drawn from its icon.
    static Model ForGun(int gunType, int level, engine::Vector3 muzzle, float length, float depth);
};

}  // namespace content
