// Mesh: builders of the built-in shapes. Every face gets its own corners so that flat shading and
// texture coordinates stay per face.
#include "engine/scene3d/mesh.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

namespace {

// Adds a four-cornered face given bottom-left, top-left, top-right, bottom-right as seen from
// its front, which is the clockwise order.
void AddFace(Mesh& m, Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br, Vector2 uv0 = {0, 0},
             Vector2 uv1 = {1, 1}) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {bl, tl, tr, br});
    m.uv.insert(m.uv.end(), {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddTriangle(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector2 ua, Vector2 ub, Vector2 uc) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    m.uv.insert(m.uv.end(), {ua, ub, uc});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
}

Mesh MakeCube() {
    Mesh m;
    m.name = "Cube";
    const float h = 0.5f;
    // Front (-z), back (+z), left (-x), right (+x), bottom (-y), top (+y), each seen from outside.
    AddFace(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    AddFace(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
    AddFace(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
    AddFace(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    AddFace(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    AddFace(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    m.name = "Quad";
    AddFace(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return m;
}

constexpr int kRoundSegments = 20;

Vector3 OnCircle(int i, float radius, float y) {
    float a = static_cast<float>(i) / kRoundSegments * 2.0f * Mathf::PI;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

Mesh MakeCylinder() {
    Mesh m;
    m.name = "Cylinder";
    const float r = 0.5f;
    for (int i = 0; i < kRoundSegments; ++i) {
        Vector3 b0 = OnCircle(i, r, -1), b1 = OnCircle(i + 1, r, -1);
        Vector3 t0 = OnCircle(i, r, 1), t1 = OnCircle(i + 1, r, 1);
        float u0 = static_cast<float>(i) / kRoundSegments;
        float u1 = static_cast<float>(i + 1) / kRoundSegments;
        // Seen from outside, the angle grows to the right (left-handed: x right, z forward).
        AddFace(m, b0, t0, t1, b1, {u0, 0}, {u1, 1});
        Vector3 top(0, 1, 0), bottom(0, -1, 0);
        AddTriangle(m, top, t1, t0, {0.5f, 0.5f}, {0.5f, 1}, {0.5f, 0});
        AddTriangle(m, bottom, b0, b1, {0.5f, 0.5f}, {0.5f, 0}, {0.5f, 1});
    }
    return m;
}

Mesh MakeSphere() {
    Mesh m;
    m.name = "Sphere";
    const int rings = 10;
    const float r = 0.5f;
    auto at = [&](int ring, int seg) {
        float polar = static_cast<float>(ring) / rings * Mathf::PI;
        float a = static_cast<float>(seg) / kRoundSegments * 2.0f * Mathf::PI;
        return Vector3(std::sin(polar) * std::cos(a) * r, std::cos(polar) * r,
                       std::sin(polar) * std::sin(a) * r);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < kRoundSegments; ++seg) {
            Vector3 a = at(ring, seg), b = at(ring, seg + 1);
            Vector3 c = at(ring + 1, seg + 1), d = at(ring + 1, seg);
            Vector2 uv0(static_cast<float>(seg) / kRoundSegments,
                        1.0f - static_cast<float>(ring + 1) / rings);
            Vector2 uv1(static_cast<float>(seg + 1) / kRoundSegments,
                        1.0f - static_cast<float>(ring) / rings);
            // As on the cylinder's side, the segment angle grows to the right seen from outside.
            AddFace(m, d, a, b, c, uv0, uv1);
        }
    }
    return m;
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static const auto cube = std::make_shared<const Mesh>(MakeCube());
    static const auto quad = std::make_shared<const Mesh>(MakeQuad());
    static const auto cylinder = std::make_shared<const Mesh>(MakeCylinder());
    static const auto sphere = std::make_shared<const Mesh>(MakeSphere());
    switch (type) {
        case PrimitiveType::Cube:
            return cube;
        case PrimitiveType::Quad:
            return quad;
        case PrimitiveType::Cylinder:
            return cylinder;
        case PrimitiveType::Sphere:
            return sphere;
    }
    return cube;
}

}  // namespace engine
