// The battle's 3D costs: one shot's worth of ray casts against a wave of targets behind scenery,
// and one frame of the 3D render pass (collect, sort, draw off-screen on the logical screen) for
// the same scene with some effects playing. Targets in an optimised build: a ray cast of about
// 10 µs; collecting the pass's faces well under a millisecond. The off-screen drawing is the
// software rasteriser's cost at full size, which a window's renderer does not pay.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/platform/screen.h"
#include "engine/render/render_device.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/testing/harness.h"

namespace {
using namespace engine;

// A camera, a floor, 40 boxed targets in rows, 20 scenery boxes and 3 smoke effects.
Ref<Camera> BuildBattle() {
    Ref<Camera> camera;
    auto add = [](const char* layer, PrimitiveType shape, Vector3 at, Vector3 scale, Color c) {
        auto go = GameObject::Create("Thing");
        go->SetLayer(LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>(shape);
        go->AddComponent<MeshRenderer>()->material().color = c;
        go->AddComponent<BoxCollider>();
    };
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 2, -10});
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    add("Scene", PrimitiveType::Cube, {0, -0.5f, 20}, {40, 1, 60}, Color(0.5f, 0.6f, 0.4f));
    for (int i = 0; i < 40; ++i) {
        add("Target", i % 3 ? PrimitiveType::Cube : PrimitiveType::Cylinder,
            {static_cast<float>(i % 8) * 2.0f - 7.0f, 1.0f, 10.0f + static_cast<float>(i / 8) * 4},
            {1, 2, 1}, Color(0.8f, 0.3f, 0.2f));
    }
    for (int i = 0; i < 20; ++i) {
        add("Scene", PrimitiveType::Cube,
            {static_cast<float>(i % 10) * 4.0f - 18.0f, 2.0f, 35.0f + static_cast<float>(i / 10)},
            {3, 4, 1}, Color(0.6f, 0.6f, 0.6f));
    }
    for (int i = 0; i < 3; ++i) {
        auto fx = GameObject::Create("Smoke");
        fx->transform()->SetPosition({static_cast<float>(i) * 3.0f - 3.0f, 1.0f, 12.0f});
        fx->transform()->SetEulerAngles({-90, 0, 0});
        ParticleSettings& m = fx->AddComponent<ParticleSystem>()->main();
        m.rateOverTime = 40.0f;
        m.startLifetime = 1.5f;
        m.startSize = 0.5f;
        m.startSpeed = 1.0f;
    }
    return camera;
}

void BM_ShotRayCast(benchmark::State& state) {
    testing::Harness h;
    Ref<Camera> camera;
    h.LoadScene([&] { camera = BuildBattle(); });
    int mask = LayerMask::GetMask({"Target", "Scene"});
    RaycastHit hit;
    float x = 0.0f;
    for (auto _ : state) {
        Ray ray = camera->ScreenPointToRay({300.0f + x, 1000.0f, 0.0f});
        benchmark::DoNotOptimize(Physics::Raycast(ray, hit, 512.0f, mask));
        x = x > 480.0f ? 0.0f : x + 7.0f;
    }
    state.counters["colliders"] = 61;
}
BENCHMARK(BM_ShotRayCast)->Unit(benchmark::kMicrosecond);

void BM_RenderPass(benchmark::State& state) {
    Screen::SetSize(1080, 2160);
    testing::Harness h;
    Ref<Camera> camera;
    h.LoadScene([&] { camera = BuildBattle(); });
    h.StepSeconds(1.5);  // the smoke at its full count
    auto device = RenderDevice::CreateOffscreen(1080, 2160);
    std::size_t triangles = 0;
    for (auto _ : state) {
        device->BeginFrame();
        auto tris = Renderer3D::Collect(*camera);
        triangles = tris.size();
        Renderer3D::Draw(*device, tris);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_RenderPass)->Unit(benchmark::kMillisecond);

// The pass without the drawing: what the window's renderer adds to the frame besides its own
// rasterising.
void BM_RenderCollect(benchmark::State& state) {
    Screen::SetSize(1080, 2160);
    testing::Harness h;
    Ref<Camera> camera;
    h.LoadScene([&] { camera = BuildBattle(); });
    h.StepSeconds(1.5);
    for (auto _ : state) benchmark::DoNotOptimize(Renderer3D::Collect(*camera));
}
BENCHMARK(BM_RenderCollect)->Unit(benchmark::kMicrosecond);
}  // namespace
