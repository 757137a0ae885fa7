// Mesh: triangles in an object's local space, with a texture coordinate per corner. Triangles
// list their corners clockwise as seen from the front, the side that is drawn. The built-in
// shapes are shared and must not be changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

enum class PrimitiveType {
    Cube,      // 1 × 1 × 1, centred on the origin
    Quad,      // 1 × 1 in the xy plane, its front facing -z
    Cylinder,  // diameter 1, height 2 along y, centred on the origin
    Sphere,    // diameter 1, centred on the origin
};

class Mesh {
  public:
    std::string name;
    std::vector<Vector3> vertices;
    // One per vertex (v up); missing ones read as zero.
    std::vector<Vector2> uv;
    // Index triples into `vertices`.
    std::vector<int> triangles;

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    // The shared mesh of a built-in shape.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

}  // namespace engine
