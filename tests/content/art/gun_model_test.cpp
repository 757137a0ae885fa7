// Gun models: every gun type's icon extrudes into a closed, outward-facing solid of the icon's
// silhouette, as long and as thick as asked, with its muzzle where the barrel ends; the battle
// gun templates carry that model in place of a box.
#include "content/art/gun_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/art/gun_art.h"
#include "content/templates/battle_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/mesh.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/testing/harness.h"
#include "game/data/config_table.h"

namespace content {
namespace {

using engine::Vector3;

// The volume a closed mesh encloses, positive when its triangles face outwards the way the
// renderer draws them (the way the built-in cube does).
double SignedVolume(const engine::Mesh& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const Vector3 a = m.vertices[static_cast<size_t>(m.triangles[i])];
        const Vector3 b = m.vertices[static_cast<size_t>(m.triangles[i + 1])];
        const Vector3 c = m.vertices[static_cast<size_t>(m.triangles[i + 2])];
        v += Vector3::Dot(a, Vector3::Cross(b, c)) / 6.0;
    }
    return v;
}

TEST(GunModelTest, EachIconExtrudesIntoAClosedOutwardSolidOfItsSilhouette) {
    const double cube = SignedVolume(*engine::Mesh::Primitive(engine::PrimitiveType::Cube));
    ASSERT_NEAR(std::abs(cube), 1.0, 1e-5);
    const Vector3 muzzle(0, 0.05f, 0.9f);
    const float length = 1.5f, depth = 0.12f;
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE("gun type " + std::to_string(type));
        const auto icon = GunArt::Gun(type, 7, 256);
        const engine::Texture2D& image = *icon->texture();
        const GunModel::Model model = GunModel::ForGun(type, 7, muzzle, length, depth);
        ASSERT_TRUE(model.mesh && model.texture);

        // The solid's volume is its thickness times the silhouette's area, and it faces out
        // like the cube: a face left out or turned inwards changes both.
        int solid = 0, left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.GetPixel32(x, y).a >= 128) {
                    ++solid;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        const double scale = length / static_cast<double>(right + 1 - left);
        const double expected = solid * scale * scale * depth;
        EXPECT_NEAR(SignedVolume(*model.mesh) * (cube > 0 ? 1 : -1), expected, expected * 1e-3);

        // It spans the asked length back from the muzzle and the asked thickness.
        float minZ = 1e9f, maxZ = -1e9f, minX = 1e9f, maxX = -1e9f;
        for (const Vector3& v : model.mesh->vertices) {
            minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        }
        EXPECT_NEAR(maxZ, muzzle.z, 1e-4);
        EXPECT_NEAR(maxZ - minZ, length, 1e-4);
        EXPECT_NEAR(maxX - minX, depth, 1e-5);
        EXPECT_NEAR(model.front - model.rear, length, 1e-5);
        // The muzzle point sits on the foremost wall of the barrel.
        bool onMuzzle = false;
        for (const Vector3& v : model.mesh->vertices)
            onMuzzle |= std::abs(v.z - muzzle.z) < 1e-4f && std::abs(v.y - muzzle.y) < 0.05f;
        EXPECT_TRUE(onMuzzle);
        // The texture is the icon made opaque, so the silhouette's rim never shows the scene.
        for (const engine::Color32 p : model.texture->pixels()) ASSERT_EQ(p.a, 255);
    }
}

TEST(GunModelTest, AnIconWithNothingOpaqueGivesNoMesh) {
    const auto empty = engine::Texture2D::Create(64, 32);
    EXPECT_FALSE(GunModel::Extrude(*empty, {}, 1.0f, 0.1f).mesh);
}

TEST(GunModelTest, EveryBattleGunCarriesItsExtrudedIconAsItsBody) {
    engine::testing::Harness harness;
    for (const auto& [gunId, row] : ConfigTable::枪械数值()) {
        SCOPED_TRACE(row.PName);
        const auto tmpl = BattleTemplates::Gun(gunId);
        ASSERT_TRUE(tmpl);
        engine::Ref<engine::GameObject> gun;
        harness.LoadScene([&] { gun = engine::Object::Instantiate(tmpl); });
        ASSERT_TRUE(gun);
        engine::Transform* body = gun->transform()->Find("Model/Body");
        ASSERT_NE(body, nullptr);
        auto filter = body->gameObject()->GetComponent<engine::MeshFilter>();
        auto renderer = body->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(filter && renderer);
        ASSERT_TRUE(filter->mesh());
        // Far more than a handful of boxes, and textured with the gun's own icon.
        EXPECT_GT(filter->mesh()->triangleCount(), 200);
        ASSERT_TRUE(renderer->material().mainTexture);
        EXPECT_NE(renderer->material().mainTexture->name.find("_level" + std::to_string(gunId) +
                                                              "_model"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace content
