// VertexHelper: the mesh a graphic builds in OnPopulateMesh, in the graphic's local space
// (relative to its pivot): vertices with colour and texture coordinate, and triangles as index
// triples.
#pragma once

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/render/render_device.h"

namespace engine {

class VertexHelper {
  public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv) {
        vertices_.push_back({Vector2(position.x, position.y), color, uv});
    }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Four corners, in order, as two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // Reading and replacing one vertex; out-of-range indices are ignored.
    void PopulateUIVertex(UIVertex& vertex, int i) const {
        if (i >= 0 && i < currentVertCount()) vertex = vertices_[static_cast<std::size_t>(i)];
    }
    void SetUIVertex(const UIVertex& vertex, int i) {
        if (i >= 0 && i < currentVertCount()) vertices_[static_cast<std::size_t>(i)] = vertex;
    }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

  private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
