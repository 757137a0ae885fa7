// The 3D render pass: built-in shapes face outward, faces are sorted far to near, faces turned
// away and things the camera does not see are left out, the near plane cuts faces (neighbours
// alike, so no crack opens between them), lights shade
// them, particles face the camera, and a drawn frame shows the nearer object over the farther.
#include "engine/scene3d/renderer3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/loop/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

constexpr int kW = 108;
constexpr int kH = 216;

TEST(MeshTest, BuiltInShapesFaceOutward) {
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Cylinder, PrimitiveType::Sphere}) {
        auto mesh = Mesh::Primitive(type);
        SCOPED_TRACE(mesh->name);
        ASSERT_GT(mesh->triangleCount(), 0);
        ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
        int faces = 0;
        for (int i = 0; i < mesh->triangleCount(); ++i) {
            auto corner = [&](int k) {
                return mesh->vertices[static_cast<std::size_t>(
                    mesh->triangles[static_cast<std::size_t>(3 * i + k)])];
            };
            Vector3 a = corner(0), b = corner(1), c = corner(2);
            Vector3 n = Vector3::Cross(b - a, c - a);
            if (n.sqrMagnitude() < 1e-12f) continue;  // the sphere's poles
            ++faces;
            // Clockwise from the front: the normal of the corner order points outward.
            EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), 0.0f) << "triangle " << i;
        }
        EXPECT_GT(faces, 0);
    }
    auto quad = Mesh::Primitive(PrimitiveType::Quad);
    const auto& v = quad->vertices;
    Vector3 n = Vector3::Cross(v[1] - v[0], v[2] - v[0]);
    EXPECT_LT(n.z, 0.0f);  // its front faces -z
}

class Renderer3DTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::SetSize(kW, kH);
        harness.LoadScene([this] {
            auto go = GameObject::Create("Main Camera");
            go->SetTag("MainCamera");
            go->transform()->SetPosition({0, 0, -10});
            camera = go->AddComponent<Camera>();
        });
    }
    void TearDown() override { Screen::SetSize(1080, 2160); }
    Ref<MeshRenderer> Shape(PrimitiveType type, Vector3 position, Color color,
                            Vector3 scale = Vector3::one()) {
        auto go = GameObject::Create("Shape");
        go->transform()->SetPosition(position);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>(type);
        auto r = go->AddComponent<MeshRenderer>();
        r->material().color = color;
        return r;
    }

    testing::Harness harness;
    Ref<Camera> camera;
};

TEST_F(Renderer3DTest, FacesAreSortedFarToNearWhateverTheOrderOfMaking) {
    Shape(PrimitiveType::Quad, {0, 0, -2}, Color::blue());
    Shape(PrimitiveType::Quad, {0, 0, 5}, Color::red());
    Shape(PrimitiveType::Cube, {0.2f, 0, 1}, Color::green());
    auto tris = Renderer3D::Collect(*camera);
    ASSERT_FALSE(tris.empty());
    for (std::size_t i = 1; i < tris.size(); ++i) EXPECT_GE(tris[i - 1].depth, tris[i].depth);
    EXPECT_EQ(tris.front().vertices[0].color, Color::red());
    EXPECT_EQ(tris.back().vertices[0].color, Color::blue());
    // The cube shows at most three faces (two triangles each) to a camera outside it.
    int green = 0;
    for (const ScreenTriangle& t : tris) green += t.vertices[0].color == Color::green() ? 1 : 0;
    EXPECT_GE(green, 2);
    EXPECT_LE(green, 6);
}

TEST_F(Renderer3DTest, QuadProjectsOntoTheScreenWhereTheCameraPutsIt) {
    camera->SetFieldOfView(90.0f);
    Shape(PrimitiveType::Quad, {0, 0, 0}, Color::white(), {10, 10, 1});
    auto tris = Renderer3D::Collect(*camera);
    ASSERT_EQ(tris.size(), 2u);
    // At depth 10 the view is 20 high: the 10-unit quad covers the middle half of the height.
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (const ScreenTriangle& t : tris) {
        for (const UIVertex& v : t.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        EXPECT_FLOAT_EQ(t.depth, 10.0f);
    }
    EXPECT_NEAR(minY, kH * 0.25f, 1e-2f);
    EXPECT_NEAR(maxY, kH * 0.75f, 1e-2f);
    // Five units each side on a view 10 wide at that depth: the whole width.
    EXPECT_NEAR(minX, 0.0f, 1e-2f);
    EXPECT_NEAR(maxX, static_cast<float>(kW), 1e-2f);
}

TEST_F(Renderer3DTest, WhatTheCameraDoesNotSeeIsLeftOut) {
    Ref<MeshRenderer> quad = Shape(PrimitiveType::Quad, {0, 0, 0}, Color::white());
    ASSERT_EQ(Renderer3D::Collect(*camera).size(), 2u);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"seen from behind",
         [&] {
             quad->transform()->SetEulerAngles({0, 180, 0});
         },
         [&] {
             quad->transform()->SetEulerAngles({0, 0, 0});
         }},
        {"behind the camera",
         [&] {
             quad->transform()->SetPosition({0, 0, -20});
         },
         [&] {
             quad->transform()->SetPosition({0, 0, 0});
         }},
        {"beyond the far plane", [&] { camera->SetFarClipPlane(5.0f); },
         [&] { camera->SetFarClipPlane(1000.0f); }},
        {"beside the view",
         [&] {
             quad->transform()->SetPosition({40, 0, 0});
         },
         [&] {
             quad->transform()->SetPosition({0, 0, 0});
         }},
        {"renderer disabled", [&] { quad->SetEnabled(false); }, [&] { quad->SetEnabled(true); }},
        {"object inactive", [&] { quad->gameObject()->SetActive(false); },
         [&] { quad->gameObject()->SetActive(true); }},
        {"layer culled", [&] { camera->SetCullingMask(~LayerMask::GetMask({"Default"})); },
         [&] { camera->SetCullingMask(~0); }},
        {"no mesh", [&] { quad->GetComponent<MeshFilter>()->SetMesh(nullptr); },
         [&] { quad->GetComponent<MeshFilter>()->SetMesh(Mesh::Primitive(PrimitiveType::Quad)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_TRUE(Renderer3D::Collect(*camera).empty());
        c.undo();
        EXPECT_EQ(Renderer3D::Collect(*camera).size(), 2u);
    }
}

TEST_F(Renderer3DTest, MirroringScaleKeepsTheFrontVisible) {
    Shape(PrimitiveType::Cube, {0, 0, 0}, Color::white(), {-1, 1, 1});
    auto tris = Renderer3D::Collect(*camera);
    // Only the face toward the camera (straight ahead): two triangles.
    EXPECT_EQ(tris.size(), 2u);
}

TEST_F(Renderer3DTest, NearPlaneCutsAFaceThatReachesBehindTheCamera) {
    // A floor under the camera running from behind it far forward.
    Ref<MeshRenderer> floor = Shape(PrimitiveType::Quad, {0, -2, 0}, Color::white(), {4, 40, 1});
    floor->transform()->SetEulerAngles({90, 0, 0});
    auto tris = Renderer3D::Collect(*camera);
    ASSERT_FALSE(tris.empty());
    for (const ScreenTriangle& t : tris) {
        for (const UIVertex& v : t.vertices) {
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
            // Nothing of it lands above the horizon in the screen's middle.
            EXPECT_LE(v.position.y, kH * 0.5f + 1e-2f);
            EXPECT_GE(v.uv.y, -1e-4f);
            EXPECT_LE(v.uv.y, 1.0f + 1e-4f);
        }
    }
}

// A floor of many quads reaching from behind the camera far ahead, seen at a slant: the near
// plane cuts the shared edges of neighbouring faces, which must be cut at the same points for
// both, or the floor opens cracks through which the black behind it shows.
TEST_F(Renderer3DTest, FacesCutByTheNearPlaneStillMeetWithoutCracks) {
    auto grid = std::make_shared<Mesh>();
    constexpr int kN = 24;
    constexpr float kCell = 1.7f;
    for (int j = 0; j <= kN; ++j)
        for (int i = 0; i <= kN; ++i)
            grid->vertices.push_back(
                {(static_cast<float>(i) - kN / 2) * kCell, 0, (static_cast<float>(j) - 3) * kCell});
    for (int j = 0; j < kN; ++j)
        for (int i = 0; i < kN; ++i) {
            const int a = j * (kN + 1) + i, b = a + 1, c = a + kN + 2, d = a + kN + 1;
            // Clockwise seen from above.
            grid->triangles.insert(grid->triangles.end(), {a, d, c, a, c, b});
        }
    auto go = GameObject::Create("Floor");
    go->AddComponent<MeshFilter>()->SetMesh(grid);
    go->AddComponent<MeshRenderer>()->material().color = Color::white();
    camera->transform()->SetPosition({0.3f, 1.1f, 0.2f});
    for (float yaw : {0.0f, 13.0f, 31.0f, 47.0f, 78.0f}) {
        for (float pitch : {20.0f, 35.0f, 50.0f}) {
            SCOPED_TRACE(::testing::Message() << "yaw " << yaw << " pitch " << pitch);
            camera->transform()->SetEulerAngles({pitch, yaw, 0});
            auto device = RenderDevice::CreateOffscreen(kW, kH);
            device->BeginFrame(Color::black());
            Renderer3D::DrawAll(*device);
            auto shot = device->Capture();
            // The lower part of the view is floor all over.
            int cracks = 0;
            for (int y = 0; y < kH / 3; ++y)
                for (int x = 0; x < kW; ++x)
                    if (shot->GetPixel32(x, y).r < 128) ++cracks;
            EXPECT_EQ(cracks, 0);
        }
    }
}

TEST_F(Renderer3DTest, LightsShadeFacesByTheirDirection) {
    Ref<MeshRenderer> cube = Shape(PrimitiveType::Cube, {0, 0, 0}, Color(1, 0.5f, 0.5f, 0.8f));
    cube->transform()->SetEulerAngles({0, 30, 0});  // two side faces visible
    auto unlit = Renderer3D::Collect(*camera);
    for (const ScreenTriangle& t : unlit)
        EXPECT_EQ(t.vertices[0].color, Color(1, 0.5f, 0.5f, 0.8f));

    auto lamp = GameObject::Create("Lamp");
    lamp->transform()->SetEulerAngles({0, 0, 0});  // shining along +z, into the camera's view
    Ref<Light> light = lamp->AddComponent<Light>();
    light->SetIntensity(0.5f);
    Renderer3D::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});
    auto lit = Renderer3D::Collect(*camera);
    ASSERT_EQ(lit.size(), unlit.size());
    // The face turned 30° from the light gets 0.2 + 0.5 cos 30°, the other 0.2 + 0.5 cos 60°.
    float bright = 0.2f + 0.5f * std::cos(30.0f * 0.017453292f);
    float dim = 0.2f + 0.5f * std::cos(60.0f * 0.017453292f);
    bool sawBright = false, sawDim = false;
    for (const ScreenTriangle& t : lit) {
        Color c = t.vertices[0].color;
        EXPECT_FLOAT_EQ(c.a, 0.8f);  // alpha is not shaded
        EXPECT_NEAR(c.g, c.r * 0.5f, 1e-5f);
        sawBright = sawBright || std::fabs(c.r - bright) < 1e-4f;
        sawDim = sawDim || std::fabs(c.r - dim) < 1e-4f;
    }
    EXPECT_TRUE(sawBright);
    EXPECT_TRUE(sawDim);
    // Strong light saturates instead of overflowing.
    light->SetIntensity(3.0f);
    for (const ScreenTriangle& t : Renderer3D::Collect(*camera)) {
        EXPECT_LE(t.vertices[0].color.r, 1.0f);
    }
    // The scene's ambient light does not outlive an engine reset.
    Engine::Reset();
    EXPECT_EQ(Renderer3D::ambientLight(), Color(0.4f, 0.4f, 0.4f, 1.0f));
}

TEST_F(Renderer3DTest, ParticlesAreSquaresFacingTheCamera) {
    auto go = GameObject::Create("Smoke");
    Ref<ParticleSystem> ps = go->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0.0f;
    ps->main().rateOverTime = 0.0f;
    ps->main().burstCount = 1;
    ps->main().startSize = 2.0f;
    ps->main().startColor = Color(1, 1, 1, 1);
    ps->main().endColor = Color(1, 1, 1, 0);
    ps->main().startLifetime = 1.0f;
    ps->Play();
    harness.StepWith(0.25, 3);  // emitted in the first frame, half a second old after the third
    camera->SetFieldOfView(90.0f);
    auto tris = Renderer3D::Collect(*camera);
    ASSERT_EQ(tris.size(), 2u);
    // 2 units at depth 10 on a view 20 high: a tenth of the screen's height on each side.
    float minY = 1e9f, maxY = -1e9f;
    for (const ScreenTriangle& t : tris) {
        for (const UIVertex& v : t.vertices) {
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            EXPECT_NEAR(v.color.a, 0.5f, 1e-4f);  // half-way to its end colour
        }
    }
    EXPECT_NEAR(maxY - minY, kH * 0.1f, 1e-2f);
}

TEST_F(Renderer3DTest, InterfaceParticlesDrawFlatAtTheirScreenPixels) {
    // A merge sparkle in a grid cell: world positions are screen pixels.
    auto cell = GameObject::Create("Cell");
    cell->transform()->SetPosition({50, 100, 0});
    cell->transform()->SetLocalScale({2, 2, 2});
    Ref<ParticleSystem> ps =
        GameObject::Create("Sparkle", cell->transform())->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0.0f;
    ps->main().rateOverTime = 0.0f;
    ps->main().burstCount = 1;
    ps->main().startSize = 10.0f;
    ps->Play();
    harness.Step();
    auto tris = Renderer3D::CollectScreenSpace(*ps);
    ASSERT_EQ(tris.size(), 2u);
    float minX = 1e9f, maxX = -1e9f;
    for (const ScreenTriangle& t : tris) {
        for (const UIVertex& v : t.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            EXPECT_NEAR(std::fabs(v.position.y - 100.0f), 10.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(minX, 40.0f, 1e-3f);  // 10 × the cell's scale of 2, centred on x = 50
    EXPECT_NEAR(maxX, 60.0f, 1e-3f);
    cell->SetActive(false);
    EXPECT_TRUE(Renderer3D::CollectScreenSpace(*ps).empty());
}

TEST_F(Renderer3DTest, DrawnFrameShowsTheNearerObjectInFront) {
    // The red cube is made last but stands behind the blue one.
    Shape(PrimitiveType::Cube, {0, 0, 0}, Color::blue(), {2, 2, 2});
    Shape(PrimitiveType::Cube, {0, 0, 6}, Color::red(), {8, 8, 1});
    auto tex = Texture2D::Create(2, 2);
    tex->Fill({0, 255, 0, 255});
    Ref<MeshRenderer> textured = Shape(PrimitiveType::Quad, {-1, -2, -5}, Color::white());
    textured->material().mainTexture = tex;

    auto device = RenderDevice::CreateOffscreen(kW, kH);
    device->BeginFrame(Color::black());
    Renderer3D::DrawAll(*device);
    auto shot = device->Capture();
    auto at = [&](Vector3 world) {
        Vector3 s = camera->WorldToScreenPoint(world);
        return shot->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_EQ(at({0, 0, -1}), (Color32{0, 0, 255, 255}));             // blue in front
    EXPECT_EQ(at({2.5f, 2.5f, 5.5f}), (Color32{255, 0, 0, 255}));     // red around it
    EXPECT_EQ(at({-1, -2, -5}), (Color32{0, 255, 0, 255}));           // the texture shows
    EXPECT_EQ(shot->GetPixel32(1, kH - 2), (Color32{0, 0, 0, 255}));  // nothing there
}

}  // namespace
}  // namespace engine
