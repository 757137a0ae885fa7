// The battle's world: a sand floor with a faint grid, concrete walls around it, stacks of crates
// along the far wall, drums and sandbags along the walls and between the two grids, hills on the
// horizon, the sunlight, and one wave location node per node number of the wave table.
#include <string>

#include "content/art/battle_art.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/battle_layout.h"
#include "content/templates/battle_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh_renderer.h"
#include "game/battle/wave_location_node.h"

namespace battle_scene {

using content::BattleArt;
using content::BattleLayout;
using content::BattleParts;
using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// A solid block of the scene that shots hit (layer "Scene") with a surface tag.
void Solid(engine::Transform* parent, const std::string& name, Vector3 at, Vector3 size,
           Color color, const char* tag) {
    engine::Ref<engine::GameObject> go =
        BattleParts::Shape(parent, name, PrimitiveType::Cube, at, size, color);
    go->SetLayer(engine::LayerMask::NameToLayer("Scene"));
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>();
}

// A drum standing on the ground, which shots ring on.
void Drum(engine::Transform* parent, Vector3 at, Color color) {
    engine::Ref<engine::GameObject> go = BattleParts::Shape(
        parent, "Drum", PrimitiveType::Cylinder, {at.x, 0.8f, at.z}, {1.1f, 0.8f, 1.1f}, color);
    go->SetLayer(engine::LayerMask::NameToLayer("Scene"));
    go->SetTag("tag_metal");
    go->AddComponent<engine::BoxCollider>();
    BattleParts::Shape(go->transform(), "Rim", PrimitiveType::Cylinder, {0, 0.55f, 0},
                       {1.04f, 0.04f, 1.04f}, Color::Lerp(color, Color::black(), 0.35f));
}

// A low wall of sandbags, `length` long along x (or along z when `alongZ`).
void Sandbags(engine::Transform* parent, Vector3 at, float length, bool alongZ) {
    const Color bag = Color::FromHex(0xB59A68), seam = Color::FromHex(0x93794C);
    const Vector3 size = alongZ ? Vector3(1.4f, 1.2f, length) : Vector3(length, 1.2f, 1.4f);
    Solid(parent, "Sandbags", {at.x, 0.6f, at.z}, size, bag, "tag_sandland");
    // Seams between the rows of bags.
    const Vector3 band = alongZ ? Vector3(1.45f, 0.06f, length) : Vector3(length, 0.06f, 1.45f);
    BattleParts::Shape(parent, "Seam", PrimitiveType::Cube, {at.x, 0.6f, at.z}, band, seam);
}

// Props that give the open sand some depth: kept along the walls and in the strip between the
// ordinary and the challenge grid, away from every wave's line of fire.
void Props(engine::Transform* w, float minX, float maxX, float minZ, float maxZ) {
    const Color red = Color::FromHex(0xB8402E), blue = Color::FromHex(0x3C64A0),
                olive = Color::FromHex(0x6B7040);
    const Color drums[] = {red, blue, olive};
    int n = 0;
    for (float z = minZ + 14.0f; z < maxZ - 10.0f; z += 26.0f, ++n) {
        const Color c = drums[n % 3];
        Drum(w, {minX + 2.5f, 0, z}, c);
        Drum(w, {minX + 2.6f, 0, z + 1.4f}, drums[(n + 1) % 3]);
        Drum(w, {maxX - 2.5f, 0, z + 9.0f}, c);
        Sandbags(w, {minX + 3.0f, 0, z + 8.0f}, 6.0f, true);
        Sandbags(w, {maxX - 3.0f, 0, z - 2.0f}, 6.0f, true);
    }
    // The strip between the grids.
    // The grids are equally wide, so the strip's middle is halfway to the challenge grid.
    const float mid = BattleLayout::kChallengeGridX * 0.5f;
    n = 0;
    for (float z = minZ + 20.0f; z < maxZ - 10.0f; z += 34.0f, ++n) {
        Sandbags(w, {mid, 0, z}, 8.0f, true);
        Drum(w, {mid + 2.2f, 0, z + 3.0f}, drums[n % 3]);
    }
}

// The horizon: two ridges of hills far beyond each wall, where the walls meet the sky. They take
// no shots.
void Hills(engine::Transform* w, float minX, float maxX, float minZ, float maxZ) {
    const float width = 200.0f, height = 60.0f;
    auto place = [&](Vector3 at, float yaw, int seed) {
        engine::Ref<engine::GameObject> go = BattleParts::Face(w, "Hills", at, width, height);
        go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, yaw, 0));
        go->GetComponent<engine::MeshRenderer>()->material().mainTexture = BattleArt::Hills(seed);
    };
    int seed = 0;
    for (float x = minX - 60.0f; x < maxX + 60.0f; x += 120.0f, ++seed)
        place({x, height * 0.5f - 2.0f, maxZ + 70.0f + static_cast<float>(seed % 2) * 20.0f}, 0,
              seed);
    for (float z = minZ; z < maxZ + 60.0f; z += 120.0f, ++seed) {
        const float out = 70.0f + static_cast<float>(seed % 2) * 20.0f;
        place({minX - out, height * 0.5f - 2.0f, z}, -90.0f, seed);
        place({maxX + out, height * 0.5f - 2.0f, z}, 90.0f, seed + 1);
    }
}

}  // namespace

engine::Transform* BuildWorld(engine::Transform* sceneRoot) {
    engine::Ref<engine::GameObject> world = engine::GameObject::Create("BattleWorld", sceneRoot);
    engine::Transform* w = world->transform();

    engine::Ref<engine::GameObject> sun = engine::GameObject::Create("Sun", w);
    sun->transform()->SetLocalRotation(engine::Quaternion::Euler(42, 28, 0));
    engine::Ref<engine::Light> light = sun->AddComponent<engine::Light>();
    light->SetIntensity(0.8f);
    light->SetColor(Color(1.0f, 0.97f, 0.9f));

    float minX, maxX, minZ, maxZ;
    BattleLayout::GroundBounds(minX, maxX, minZ, maxZ);
    const float cx = (minX + maxX) * 0.5f, cz = (minZ + maxZ) * 0.5f;
    const float sx = maxX - minX, sz = maxZ - minZ;
    Solid(w, "Ground", {cx, -0.5f, cz}, {sx, 1.0f, sz}, Color::FromHex(0xD8C08A), "tag_sandland");
    // Faint lines every few steps, so distances read on the flat sand. They lie flat (a box's
    // sides would be lit darker than its top) and stay close to the sand's colour: far off a line
    // is thinner than a pixel and only some pixels fall on it, which must not read as dark dots.
    const Color line = Color::FromHex(0xCEB47E);
    for (float x = minX + 6.0f; x < maxX; x += BattleLayout::kNodeSpacing * 2)
        BattleParts::Shape(w, "LineX", PrimitiveType::Quad, {x, 0.005f, cz}, {0.15f, sz, 1.0f},
                           line, {90.0f, 0.0f, 0.0f});
    for (float z = minZ + 6.0f; z < maxZ; z += BattleLayout::kNodeSpacing * 2)
        BattleParts::Shape(w, "LineZ", PrimitiveType::Quad, {cx, 0.005f, z}, {sx, 0.15f, 1.0f},
                           line, {90.0f, 0.0f, 0.0f});

    const Color concrete = Color::FromHex(0xA8A49C);
    const float height = 14.0f;
    Solid(w, "WallFar", {cx, height * 0.5f, maxZ}, {sx, height, 1.0f}, concrete, "tag_concrete");
    Solid(w, "WallNear", {cx, height * 0.5f, minZ}, {sx, height, 1.0f}, concrete, "tag_concrete");
    Solid(w, "WallLeft", {minX, height * 0.5f, cz}, {1.0f, height, sz}, concrete, "tag_concrete");
    Solid(w, "WallRight", {maxX, height * 0.5f, cz}, {1.0f, height, sz}, concrete, "tag_concrete");
    // A darker band along the foot of the far wall and crates stacked against it.
    Solid(w, "WallFarBand", {cx, 1.0f, maxZ - 0.6f}, {sx, 2.0f, 0.3f}, Color::FromHex(0x7C7870),
          "tag_concrete");
    const Color crate = Color::FromHex(0x9A6A36);
    int n = 0;
    for (float x = minX + 8.0f; x < maxX - 8.0f; x += 17.0f, ++n) {
        Solid(w, "Crate", {x, 1.0f, maxZ - 2.5f}, {2.0f, 2.0f, 2.0f}, crate, "tag_wood");
        if (n % 2 == 0)
            Solid(w, "Crate", {x + 0.4f, 3.0f, maxZ - 2.5f}, {1.8f, 1.8f, 1.8f},
                  Color::FromHex(0x86582C), "tag_wood");
    }

    Props(w, minX, maxX, minZ, maxZ);
    Hills(w, minX, maxX, minZ, maxZ);

    // The sky: a wide pale-blue backdrop far behind the far wall, where every view looks. It
    // takes no shots (it has no collider), so missed shots end on the walls and the ground.
    BattleParts::Shape(w, "Sky", PrimitiveType::Quad, {cx, 150.0f, maxZ + 120.0f},
                       {sx + 2000.0f, 400.0f, 1.0f}, Color::FromHex(0x9CCCF4));

    engine::Ref<engine::GameObject> nodes = engine::GameObject::Create("WaveLocationNodes", w);
    for (int index : BattleLayout::NodeIndices()) {
        engine::Ref<engine::GameObject> go =
            engine::GameObject::Create("Node_" + std::to_string(index), nodes->transform());
        go->transform()->SetPosition(BattleLayout::NodePosition(index));
        engine::Ref<WaveLocationNode> node = go->AddComponent<WaveLocationNode>();
        node->nodeIndex = index;
        node->waveCount = BattleLayout::kVariants;
    }
    return nodes->transform();
}

}  // namespace battle_scene
