// Targets of the waves and their broken models. Each model number has one shape: 203 a standing
// board, 201 a floating disc, 101 a balloon, 301 to 304 walls, 401 the oil drum. The face that
// carries the target texture is the same in the intact and the broken model, cut into pieces in
// the latter, so a target cracks in place at half its hit points and then bursts apart.
#include <algorithm>
#include <string>
#include <vector>

#include "content/templates/battle_parts.h"
#include "content/templates/battle_templates.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/rigidbody.h"
#include "game/battle/target.h"
#include "game/battle/target_broke.h"
#include "game/data/config_table.h"

namespace content {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// The textured face of a model: its centre, size and how the broken model cuts it.
struct FaceShape {
    Vector3 center;
    float width;
    float height;
    int columns;
    int rows;
    float depth;  // thickness of the backing behind the face
};

FaceShape FaceOf(int model) {
    switch (model) {
        case 201:
            return {{0, 0, 0}, 1.2f, 1.2f, 2, 2, 0.06f};
        case 101:
            return {{0, 0, -0.5f}, 0.9f, 0.9f, 2, 2, 0.05f};
        case 301:
        case 302:
        case 303:
        case 304:
            return {{0, 0.65f, -0.2f}, 2.6f, 1.3f, 3, 2, 0.4f};
        case 401:
            return {{0, 0.65f, -0.46f}, 0.8f, 0.8f, 2, 2, 0.9f};
        default:  // 203, the standing board
            return {{0, 1.15f, -0.06f}, 1.2f, 1.8f, 2, 2, 0.08f};
    }
}

// The colour of the untextured parts: the backing in the target family's colour.
Color BackingColor(int model, int targetType) {
    switch (model) {
        case 301:
            return Color::FromHex(0xA0582A);
        case 302:
            return Color::FromHex(0x807A70);
        case 303:
            return Color::FromHex(0x687480);
        case 304:
            return Color(0.7f, 0.9f, 1.0f, 0.35f);
        case 401:
            return Color::FromHex(0xC8281E);
        default:
            break;
    }
    if (targetType == static_cast<int>(TargetType::hostage)) return Color::FromHex(0x2F7FE0);
    if (targetType == static_cast<int>(TargetType::enemy)) return Color::FromHex(0x9A3A1E);
    if (targetType == static_cast<int>(TargetType::dynamite)) return Color::FromHex(0x7A4AB0);
    return Color::FromHex(0x7A5030);  // plain wood, for a model whose target is not known
}

// The surface a shot hears and sees on the model's collider.
const char* ColliderTag(int model) {
    switch (model) {
        case 301:
        case 302:
        case 304:
            return "tag_target_concrete";
        case 303:
        case 401:
            return "tag_target_metal";
        default:
            return "tag_target_wood";
    }
}

// The parts that frame the face: the board's post and foot, the disc's rim, the balloon, the
// wall's body, the drum's barrel and hoops.
void AddFrame(engine::Transform* parent, int model, Color backing, const FaceShape& f) {
    const Color dark(0.25f, 0.2f, 0.16f);
    switch (model) {
        case 201:
            BattleParts::Shape(parent, "Rim", PrimitiveType::Cylinder, {0, 0, 0.02f},
                               {1.3f, 0.03f, 1.3f}, backing, {90, 0, 0});
            BattleParts::Shape(parent, "Wire", PrimitiveType::Cube, {0, 2.2f, 0.04f},
                               {0.03f, 3.2f, 0.03f}, dark);
            break;
        case 101:
            BattleParts::Shape(parent, "Balloon", PrimitiveType::Sphere, {0, 0, 0},
                               {1.1f, 1.2f, 1.1f}, backing);
            BattleParts::Shape(parent, "String", PrimitiveType::Cube, {0, -1.1f, 0},
                               {0.02f, 1.0f, 0.02f}, dark);
            break;
        case 301:
        case 302:
        case 303:
        case 304:
            BattleParts::Shape(parent, "Body", PrimitiveType::Cube, {0, f.center.y, 0},
                               {f.width, f.height, f.depth}, backing);
            break;
        case 401:
            BattleParts::Shape(parent, "Barrel", PrimitiveType::Cylinder, {0, 0.65f, 0},
                               {0.9f, 0.65f, 0.9f}, backing);
            for (float y : {0.3f, 1.0f})
                BattleParts::Shape(parent, "Hoop", PrimitiveType::Cylinder, {0, y, 0},
                                   {0.94f, 0.04f, 0.94f}, dark);
            break;
        default:
            BattleParts::Shape(parent, "Back", PrimitiveType::Cube, {0, f.center.y, 0},
                               {f.width + 0.06f, f.height + 0.06f, f.depth}, backing);
            BattleParts::Shape(parent, "Post", PrimitiveType::Cube, {0, 0.13f, 0},
                               {0.12f, 0.26f, 0.12f}, dark);
            BattleParts::Shape(parent, "Foot", PrimitiveType::Cube, {0, 0.03f, 0},
                               {0.6f, 0.06f, 0.4f}, dark);
            break;
    }
}

// The collider box of a model, in the model's space.
void ColliderBox(int model, const FaceShape& f, Vector3& center, Vector3& size) {
    switch (model) {
        case 101:
            center = {0, 0, 0};
            size = {1.1f, 1.2f, 1.1f};
            return;
        case 401:
            center = {0, 0.65f, 0};
            size = {0.92f, 1.3f, 0.92f};
            return;
        default:
            center = {0, f.center.y, 0};
            size = {f.width, f.height, std::max(f.depth, 0.2f)};
            return;
    }
}

}  // namespace

engine::Ref<engine::GameObject> BattleTemplates::PlaceTarget(engine::Transform* parent,
                                                             int targetId, Vector3 position,
                                                             int copy) {
    const 目标物Data row = ConfigTable::目标物().Get(targetId);
    const int model = row.模型ID;
    engine::Ref<engine::GameObject> carrier =
        engine::GameObject::Create("Carrier_" + std::to_string(copy), parent);
    carrier->transform()->SetLocalPosition(position);
    std::string name = "Target_" + std::to_string(model);
    if (copy > 0) name += " (" + std::to_string(copy) + ")";
    engine::Ref<engine::GameObject> body = engine::GameObject::Create(name, carrier->transform());

    engine::Ref<engine::GameObject> intact = engine::GameObject::Create("Model", body->transform());
    intact->SetLayer(engine::LayerMask::NameToLayer("Target"));
    intact->SetTag(ColliderTag(model));
    const FaceShape f = FaceOf(model);
    Vector3 center, size;
    ColliderBox(model, f, center, size);
    engine::Ref<engine::BoxCollider> box = intact->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    engine::Ref<engine::GameObject> face =
        BattleParts::Face(intact->transform(), "Face", f.center, f.width, f.height);
    face->SetTag("tag_target");
    AddFrame(intact->transform(), model, BackingColor(model, row.类型), f);

    engine::Ref<Target> target = body->AddComponent<Target>();
    target->m_target = intact;
    target->m_id = targetId;
    return carrier;
}

const std::vector<int>& BattleTemplates::TargetModels() {
    static const std::vector<int> models = {101, 201, 203, 301, 302, 303, 304, 401};
    return models;
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::TargetBroke(int model) {
    const std::string name = "TargetBroke_" + std::to_string(model);
    return engine::ObjectTemplate::Make(name, [name, model] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        engine::Ref<engine::GameObject> pieces =
            engine::GameObject::Create("Pieces", root->transform());
        const FaceShape f = FaceOf(model);
        // Each piece is one cell of the face with its share of the texture and a backing; a thin
        // crack stays between the cells.
        const float cellW = f.width / static_cast<float>(f.columns);
        const float cellH = f.height / static_cast<float>(f.rows);
        const Color backing = BackingColor(model, 0);
        for (int r = 0; r < f.rows; ++r) {
            for (int c = 0; c < f.columns; ++c) {
                const float u0 = static_cast<float>(c) / static_cast<float>(f.columns);
                const float v0 = static_cast<float>(r) / static_cast<float>(f.rows);
                const Vector3 at(
                    f.center.x - f.width * 0.5f + cellW * (static_cast<float>(c) + 0.5f),
                    f.center.y - f.height * 0.5f + cellH * (static_cast<float>(r) + 0.5f),
                    f.center.z);
                engine::Ref<engine::GameObject> piece = BattleParts::Face(
                    pieces->transform(), "Piece", at, cellW * 0.96f, cellH * 0.96f,
                    BattleParts::QuadPart(u0, v0, u0 + 1.0f / static_cast<float>(f.columns),
                                          v0 + 1.0f / static_cast<float>(f.rows)));
                piece->SetTag("tag_brokeTarget");
                // Backing in the piece's own (scaled) space, just behind the face.
                const float depth = std::min(f.depth, 0.3f);
                BattleParts::Shape(piece->transform(), "Back", PrimitiveType::Cube,
                                   {0, 0, depth * 0.5f + 0.01f}, {1.0f, 1.0f, depth}, backing);
                engine::Ref<engine::BoxCollider> box = piece->AddComponent<engine::BoxCollider>();
                box->SetSize({1.0f, 1.0f, 0.2f});
                box->SetEnabled(false);
                engine::Ref<engine::Rigidbody> bodyPart = piece->AddComponent<engine::Rigidbody>();
                bodyPart->SetMass(2.0f);
                bodyPart->SetUseGravity(false);
            }
        }
        engine::Ref<::TargetBroke> broke = root->AddComponent<::TargetBroke>();
        broke->brokeTarget = pieces->transform();
        broke->m_force = 300.0f;
        broke->deathSound = engine::Resources::Load<engine::AudioClip>("Sounds/target_break");
        return root;
    });
}

}  // namespace content
