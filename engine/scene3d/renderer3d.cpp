// Renderer3D: collection, culling, near-plane clipping, projection, flat shading and sorting of
// the 3D scene's faces, and their drawing through the render device.
#include "engine/scene3d/renderer3d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/loop/engine.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"
#include "engine/scene3d/transform_matrix.h"

namespace engine {

namespace {

// Turns the active meshes and particles into a flat list of coloured screen triangles and hands
// that list to the device. Collect fills a View with the camera's data and passes it through the
// collection functions, which append to its out list, and then sorts the result. Mesh faces go
// through culling, shading and near clipping before Emit projects them, while particle squares go
// to Emit directly and unlit. CollectScreenSpace reuses the particle path with no camera and no
// sort. The ambient colour is shared by all views and is read while faces are shaded, so a change
// affects only later collections.
constexpr Color kDefaultAmbient(0.4f, 0.4f, 0.4f, 1.0f);
Color g_ambient = kDefaultAmbient;

// A corner in camera space with its texture coordinate, as clipping carries it.
struct Corner {
    Vector3 p;
    Vector2 uv;
};

// A light as shading needs it, read once per pass: its direction walks the parent chain.
struct LightRay {
    Vector3 direction;
    Color color;
    float intensity;
};

// What faces are projected for: a camera, or the interface's screen space (no camera), where
// world positions are already screen pixels.
struct View {
    const Camera* camera;
    Matrix4x4 worldToCamera;
    Vector3 position;
    Vector3 forward;
    float zNear;
    float zFar;
    float width;
    float height;
    std::vector<LightRay> lights;
    std::vector<ScreenTriangle> out;
    // The camera's projection, as Camera::CameraToScreen does it, with its constants read once.
    bool orthographic = false;
    float orthographicSize = 0.0f;
    float tanHalfFov = 0.0f;
    float aspect = 1.0f;
    // One mesh's corners in world and camera space, reused from mesh to mesh.
    std::vector<Vector3> world{}, local{};

    Vector3 ToScreen(Vector3 p) const {
        if (!camera) return p;
        float halfH = orthographic ? orthographicSize : p.z * tanHalfFov;
        if (std::fabs(halfH) < 1e-12f) halfH = halfH < 0.0f ? -1e-12f : 1e-12f;
        const float halfW = halfH * aspect;
        return {(p.x / halfW + 1.0f) * 0.5f * width, (p.y / halfH + 1.0f) * 0.5f * height, p.z};
    }
};

std::vector<LightRay> ActiveLightRays() {
    std::vector<LightRay> rays;
    for (const Light* l : Light::activeLights())
        rays.push_back({l->direction(), l->color(), l->intensity()});
    return rays;
}

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Color Clamp01(Color c) {
    auto f = [](float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); };
    return {f(c.r), f(c.g), f(c.b), f(c.a)};
}

// Flat shading of a face with the given world normal (unit length).
Color Shade(const View& view, Color base, Vector3 normal) {
    if (view.lights.empty()) return base;
    Color light = g_ambient;
    for (const LightRay& l : view.lights) {
        float facing = -Vector3::Dot(normal, l.direction);
        if (facing > 0.0f) light = light + l.color * (l.intensity * facing);
    }
    Color lit(base.r * light.r, base.g * light.g, base.b * light.b, base.a);
    return Clamp01(lit);
}

// Keeps the part of a polygon at or beyond the near plane (Sutherland-Hodgman on one plane).
int ClipNear(const Corner* in, int count, float zNear, Corner* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        bool aIn = a.p.z >= zNear;
        bool bIn = b.p.z >= zNear;
        if (aIn) out[n++] = a;
        if (aIn != bIn) {
            // Always from the kept corner towards the cut one: the neighbouring face walks a
            // shared edge the other way round and must meet the plane at the very same point,
            // or a crack opens between the two.
            const Corner& from = aIn ? a : b;
            const Corner& to = aIn ? b : a;
            float t = (zNear - from.p.z) / (to.p.z - from.p.z);
            out[n++] = {
                Vector3::LerpUnclamped(from.p, to.p, t),
                {from.uv.x + (to.uv.x - from.uv.x) * t, from.uv.y + (to.uv.y - from.uv.y) * t}};
        }
    }
    return n;
}

// Projects a camera-space polygon and adds it as a fan of screen triangles, unless it lies
// wholly beside the screen.
void Emit(View& view, const Corner* poly, int count, Color color, const Texture2D* texture,
          float depth) {
    if (count < 3) return;
    Vector3 s[4];
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < count; ++i) {
        s[i] = view.ToScreen(poly[i].p);
        left = left && s[i].x < 0.0f;
        right = right && s[i].x > view.width;
        below = below && s[i].y < 0.0f;
        above = above && s[i].y > view.height;
    }
    if (left || right || below || above) return;
    for (int i = 1; i + 1 < count; ++i) {
        ScreenTriangle t;
        const int idx[3] = {0, i, i + 1};
        for (int k = 0; k < 3; ++k) {
            t.vertices[k] = {{s[idx[k]].x, s[idx[k]].y}, color, poly[idx[k]].uv};
        }
        t.texture = texture;
        t.depth = depth;
        view.out.push_back(t);
    }
}

void AddFace(View& view, const Corner (&face)[3], Color color, const Texture2D* texture) {
    // The farthest corner orders the faces: a large floor or wall then goes before the smaller
    // things that stand on it or in front of it, which the face's centre would often not do.
    float depth = std::max({face[0].p.z, face[1].p.z, face[2].p.z});
    // There is no clipping at the far plane: a face reaching past it is kept whole as long as one
    // corner is within range.
    if (face[0].p.z > view.zFar && face[1].p.z > view.zFar && face[2].p.z > view.zFar) return;
    Corner clipped[4];
    int n = ClipNear(face, 3, view.zNear, clipped);
    Emit(view, clipped, n, color, texture, depth);
}

void CollectMesh(View& view, const MeshRenderer& renderer, const Mesh& mesh) {
    Matrix4x4 toWorld = TransformMatrix::LocalToWorld(renderer.transform());
    // A mirroring scale turns the corners' order around.
    bool mirrored = toWorld.determinant() < 0.0f;
    const Material& material = renderer.material();
    const Texture2D* texture = material.mainTexture.get();
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    // Each corner is moved into world and camera space once, however many faces share it.
    view.world.resize(mesh.vertices.size());
    view.local.resize(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        view.world[v] = toWorld.MultiplyPoint3x4(mesh.vertices[v]);
        view.local[v] = view.worldToCamera.MultiplyPoint3x4(view.world[v]);
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        int idx[3] = {mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]};
        if (std::any_of(idx, idx + 3, [&](int v) { return v < 0 || v >= vertexCount; })) continue;
        Vector3 w[3];
        for (int k = 0; k < 3; ++k) w[k] = view.world[static_cast<std::size_t>(idx[k])];
        Vector3 normal = Vector3::Cross(w[1] - w[0], w[2] - w[0]);
        if (mirrored) normal = -normal;
        if (normal.sqrMagnitude() < 1e-20f) continue;
        normal = normal.normalized();
        Vector3 toViewer = view.camera->orthographic() ? -view.forward : view.position - w[0];
        if (Vector3::Dot(normal, toViewer) <= 0.0f) continue;
        Corner face[3];
        for (int k = 0; k < 3; ++k) {
            std::size_t v = static_cast<std::size_t>(idx[k]);
            face[k] = {view.local[v], v < mesh.uv.size() ? mesh.uv[v] : Vector2()};
        }
        AddFace(view, face, Shade(view, material.color, normal), texture);
    }
}

void CollectParticles(View& view, const ParticleSystem& ps) {
    if (ps.particles().empty()) return;
    const Transform* t = ps.transform();
    Matrix4x4 toCamera = view.worldToCamera * TransformMatrix::LocalToWorld(t);
    // Taking the largest axis keeps the billboard square under a non-uniform scale.
    float scale = MaxAbs(t->lossyScale());
    const Material& material = ps.material();
    const Texture2D* texture = material.mainTexture.get();
    Color end = ps.main().endColor;
    for (const Particle& p : ps.particles()) {
        Vector3 c = toCamera.MultiplyPoint3x4(p.position);
        // The whole square lies at its centre's depth, so this test replaces clipping: no corner
        // can cross the near plane alone.
        if (c.z < view.zNear || c.z > view.zFar) continue;
        float h = p.size * scale * 0.5f;
        // A lifetime of zero or less counts as fully aged, which also avoids the division. At age
        // 1 of 4 life is 0.25, so an end alpha of 0 leaves a tint alpha of 0.75.
        float life = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        Color color =
            Clamp01(p.color * Color::LerpUnclamped(Color::white(), end, life) * material.color);
        // A square facing the camera: bottom-left, top-left, top-right, bottom-right.
        Corner quad[4] = {{{c.x - h, c.y - h, c.z}, {0, 0}},
                          {{c.x - h, c.y + h, c.z}, {0, 1}},
                          {{c.x + h, c.y + h, c.z}, {1, 1}},
                          {{c.x + h, c.y - h, c.z}, {1, 0}}};
        Emit(view, quad, 4, color, texture, c.z);
    }
}

}  // namespace

Color Renderer3D::ambientLight() { return g_ambient; }
void Renderer3D::SetAmbientLight(Color color) {
    // Scenes set their own light; an engine reset (a new test, a fresh start) takes it back.
    static bool hooked = [] {
        // Subscribed once, on the first call; until then the ambient colour still has its default
        // and needs no restoring.
        Engine::resetting().Subscribe([] { g_ambient = kDefaultAmbient; });
        return true;
    }();
    (void)hooked;
    g_ambient = color;
}

std::vector<ScreenTriangle> Renderer3D::Collect(const Camera& camera) {
    View view{&camera,
              camera.worldToCameraMatrix(),
              camera.transform()->position(),
              camera.transform()->forward(),
              std::max(camera.nearClipPlane(), 1e-4f),
              camera.farClipPlane(),
              static_cast<float>(camera.pixelWidth()),
              static_cast<float>(camera.pixelHeight()),
              ActiveLightRays(),
              {}};
    view.orthographic = camera.orthographic();
    view.orthographicSize = camera.orthographicSize();
    view.tanHalfFov = std::tan(camera.fieldOfView() * Mathf::Deg2Rad * 0.5f);
    view.aspect = camera.aspect();
    LayerMask mask(camera.cullingMask());
    for (const MeshRenderer* r : detail::InstanceList<MeshRenderer>::Items()) {
        if (!r->isActiveAndEnabled() || !mask.Contains(r->gameObject()->layer())) continue;
        Ref<MeshFilter> filter = r->GetComponent<MeshFilter>();
        if (filter && filter->mesh()) CollectMesh(view, *r, *filter->mesh());
    }
    for (const ParticleSystem* ps : detail::InstanceList<ParticleSystem>::Items()) {
        if (!ps->isActiveAndEnabled() || !mask.Contains(ps->gameObject()->layer())) continue;
        CollectParticles(view, *ps);
    }
    std::stable_sort(
        view.out.begin(), view.out.end(),
        [](const ScreenTriangle& a, const ScreenTriangle& b) { return a.depth > b.depth; });
    return std::move(view.out);
}

void Renderer3D::Draw(RenderDevice& device, const std::vector<ScreenTriangle>& triangles) {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    std::size_t i = 0;
    while (i < triangles.size()) {
        const Texture2D* texture = triangles[i].texture;
        vertices.clear();
        indices.clear();
        // Only neighbours are merged, because grouping all equal textures would break the
        // far-to-near order: textures A, A, B, A take three calls.
        for (; i < triangles.size() && triangles[i].texture == texture; ++i) {
            for (const UIVertex& v : triangles[i].vertices) {
                indices.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(v);
            }
        }
        device.DrawMesh(texture, vertices, indices);
    }
}

std::vector<ScreenTriangle> Renderer3D::CollectScreenSpace(const ParticleSystem& system) {
    // The depth limits are this wide so that a particle's z, which means nothing on a flat screen,
    // does not cull it.
    constexpr float kUnbounded = 1e30f;
    View view{nullptr,
              Matrix4x4::identity(),
              Vector3::zero(),
              Vector3::forward(),
              -kUnbounded,
              kUnbounded,
              static_cast<float>(Screen::width()),
              static_cast<float>(Screen::height()),
              {},
              {}};
    if (system.isActiveAndEnabled()) CollectParticles(view, system);
    return std::move(view.out);
}

void Renderer3D::DrawScreenSpace(RenderDevice& device, const ParticleSystem& system) {
    Draw(device, CollectScreenSpace(system));
}

void Renderer3D::Draw(RenderDevice& device, const Camera& camera) { Draw(device, Collect(camera)); }

void Renderer3D::DrawAll(RenderDevice& device) {
    for (const Ref<Camera>& camera : Camera::allCameras()) {
        if (camera) Draw(device, *camera);
    }
}

}  // namespace engine
