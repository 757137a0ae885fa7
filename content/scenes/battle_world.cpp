// The battle's world: a sand floor with a faint grid, concrete walls around it, stacks of crates
// along the far wall, the sunlight, and one wave location node per node number of the wave table.
#include <string>

#include "content/scenes/battle_builder.h"
#include "content/templates/battle_layout.h"
#include "content/templates/battle_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/light.h"
#include "game/battle/wave_location_node.h"

namespace battle_scene {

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
    // Faint lines every few steps, so distances read on the flat sand.
    const Color line = Color::FromHex(0xC4A872);
    for (float x = minX + 6.0f; x < maxX; x += BattleLayout::kNodeSpacing * 2)
        BattleParts::Shape(w, "LineX", PrimitiveType::Cube, {x, 0.005f, cz}, {0.15f, 0.01f, sz},
                           line);
    for (float z = minZ + 6.0f; z < maxZ; z += BattleLayout::kNodeSpacing * 2)
        BattleParts::Shape(w, "LineZ", PrimitiveType::Cube, {cx, 0.005f, z}, {sx, 0.01f, 0.15f},
                           line);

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
