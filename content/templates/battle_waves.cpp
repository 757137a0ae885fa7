// Wave templates. Each node has a few variants, drawn from the node number so every build lays a
// wave out the same way. A wave is a short row of standing boards 14 to 19 units in front of the
// rig, some on crates, some floating higher up, with walls as cover and an oil drum among the
// enemies. Early nodes hold a few enemies only; hostages, walls, drums, floating targets and the
// tougher kinds come in as the node numbers grow. Every wave holds at least two enemies, and a
// hostage never stands straight in front of an enemy.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/battle_layout.h"
#include "content/templates/battle_parts.h"
#include "content/templates/battle_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/scene3d/box_collider.h"
#include "game/battle/waves.h"

namespace content {

using engine::Vector3;

namespace {

// A small deterministic generator, so a wave's layout depends on its node and variant only.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    // 0 .. n-1
    int Below(int n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<int>(state_ % static_cast<std::uint32_t>(n));
    }
    bool Chance(int percent) { return Below(100) < percent; }
    template <std::size_t N>
    int Pick(const std::array<int, N>& from) {
        return from[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

  private:
    std::uint32_t state_;
};

// What a wave holds at a level of difficulty (0 the first stage .. 4).
struct Mix {
    int ground;    // standing enemies
    int hostages;  // standing hostages
    int walls;     // walls in front of standing enemies
    int drums;
    int flyers;  // floating enemies
    int flyingHostages;
    int flyingObstacles;
};

int Tier(int node, bool challenge) {
    if (challenge) return std::min(4, 1 + node / 18);
    const int i = node - 1000;
    if (i < 3) return 0;
    if (i < 9) return 1;
    if (i < 20) return 2;
    if (i < 40) return 3;
    return 4;
}

Mix MixFor(int tier, Dice& dice) {
    switch (tier) {
        case 0:
            return {2 + dice.Below(2), 0, 0, 0, 0, 0, 0};
        case 1:
            return {3, 1, 0, 0, dice.Below(2), 0, 0};
        case 2: {
            const bool drum = dice.Chance(40);
            return {3, drum ? 0 : 1, 1, drum ? 1 : 0, dice.Below(2), 0, 0};
        }
        case 3: {
            const bool drum = dice.Chance(40);
            return {3,
                    drum ? 0 : 1 + dice.Below(2),
                    1 + dice.Below(2),
                    drum ? 1 : 0,
                    1 + dice.Below(2),
                    dice.Below(2),
                    0};
        }
        default: {
            const bool drum = dice.Chance(35);
            return {3 + dice.Below(2), drum ? 0 : 1 + dice.Below(2),
                    1 + dice.Below(2), drum ? 1 : 0,
                    1 + dice.Below(2), dice.Below(2),
                    dice.Below(2)};
        }
    }
}

// Standing places: four lanes across, three depths.
constexpr std::array<float, 4> kLanes = {-2.7f, -0.9f, 0.9f, 2.7f};
constexpr std::array<float, 3> kDepths = {14.0f, 16.5f, 19.0f};
// Floating places, higher and further back.
constexpr std::array<Vector3, 4> kAir = {Vector3(-2.0f, 4.6f, 19.0f), Vector3(2.0f, 5.2f, 19.5f),
                                         Vector3(0.0f, 6.2f, 21.0f), Vector3(-3.2f, 6.6f, 22.0f)};

// Builds the wave's targets under `root`, with `origin` added to every place (the node's position
// for a challenge wave, zero for one that rides on the rig).
void Populate(engine::Transform* root, int node, int variant, bool challenge, Vector3 origin) {
    Dice dice(static_cast<std::uint32_t>(node * 31 + variant * 7 + (challenge ? 5 : 0)));
    const int tier = Tier(node, challenge);
    Mix mix = MixFor(tier, dice);
    int copy = 0;
    auto place = [&](int id, Vector3 at) {
        BattleTemplates::PlaceTarget(root, id, origin + at, copy++);
    };
    auto enemyId = [&] {
        if (tier <= 1) return dice.Chance(70) ? 201 : 202;
        if (tier == 2) return dice.Pick(std::array<int, 3>{201, 202, 203});
        if (tier == 3) return dice.Pick(std::array<int, 4>{201, 202, 203, 204});
        return dice.Pick(std::array<int, 5>{202, 203, 204, 205, 205});
    };
    auto hostageId = [&] {
        if (tier <= 2) return dice.Chance(60) ? 101 : 102;
        return dice.Pick(std::array<int, 4>{101, 102, 103, 104});
    };

    // Lanes in a shuffled order: each standing enemy and hostage takes a lane of its own, so
    // nothing stands behind anything else.
    std::array<int, 4> lanes = {0, 1, 2, 3};
    for (int i = 3; i > 0; --i)
        std::swap(lanes[static_cast<std::size_t>(i)],
                  lanes[static_cast<std::size_t>(dice.Below(i + 1))]);
    const int standing = std::min(4, mix.ground + mix.hostages);
    mix.hostages = std::min(mix.hostages, std::max(0, standing - 2));
    const int groundEnemies = standing - mix.hostages;
    // Standing enemies on the ground: their lane and depth, for the walls.
    std::vector<std::pair<int, float>> enemyLanes;
    for (int i = 0; i < standing; ++i) {
        const int lane = lanes[static_cast<std::size_t>(i)];
        const float x = kLanes[static_cast<std::size_t>(lane)];
        const bool enemy = i < groundEnemies;
        float z = kDepths[static_cast<std::size_t>(dice.Below(3))];
        float y = 0.0f;
        // Now and then an enemy at the back stands on a crate.
        if (enemy && tier >= 1 && z >= 19.0f && dice.Chance(50)) {
            y = 1.2f;
            engine::Ref<engine::GameObject> crate = BattleParts::Shape(
                root, "Crate", engine::PrimitiveType::Cube, origin + Vector3(x, 0.6f, z + 0.2f),
                {1.4f, 1.2f, 1.0f}, engine::Color::FromHex(0x9A6A36));
            crate->SetLayer(engine::LayerMask::NameToLayer("Scene"));
            crate->SetTag("tag_wood");
            crate->AddComponent<engine::BoxCollider>();
        }
        if (enemy) {
            place(enemyId(), {x, y, z});
            if (y == 0.0f) enemyLanes.emplace_back(lane, z);
        } else {
            place(hostageId(), {x, 0.0f, std::min(z, 16.5f)});
        }
    }
    // Cover: a wall a few units in front of a standing enemy, low enough to show its head.
    for (int w = 0; w < mix.walls && w < static_cast<int>(enemyLanes.size()); ++w) {
        const auto [lane, z] = enemyLanes[static_cast<std::size_t>(w)];
        int wall = 301;
        if (tier >= 3) wall = dice.Pick(std::array<int, 3>{301, 302, 304});
        if (tier >= 4 && dice.Chance(50)) wall = 303;
        place(wall, {kLanes[static_cast<std::size_t>(lane)], 0.0f, std::max(z - 2.6f, 11.0f)});
    }
    // The drum stands in the front row between two lanes, where it is easy to hit.
    for (int d = 0; d < mix.drums; ++d) place(401, {dice.Chance(50) ? -1.8f : 1.8f, 0.0f, 12.5f});
    // Floating targets, each in its own place in the air.
    int air = 0;
    auto fly = [&](int id) {
        if (air < static_cast<int>(kAir.size())) place(id, kAir[static_cast<std::size_t>(air++)]);
    };
    for (int i = 0; i < mix.flyers; ++i)
        fly(tier >= 4 ? dice.Pick(std::array<int, 3>{1201, 1202, 1203})
                      : dice.Pick(std::array<int, 2>{1201, 1202}));
    for (int i = 0; i < mix.flyingHostages; ++i)
        fly(dice.Pick(std::array<int, 3>{1101, 1102, 1103}));
    for (int i = 0; i < mix.flyingObstacles; ++i) fly(dice.Pick(std::array<int, 2>{1301, 1302}));
}

}  // namespace

std::string BattleTemplates::WaveName(int node, int variant, bool challenge) {
    return std::string(challenge ? "WaveNode" : "Wave") + std::to_string(node) + "_" +
           std::to_string(variant);
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::Wave(int node, int variant,
                                                              bool challenge) {
    const std::string name = WaveName(node, variant, challenge);
    return engine::ObjectTemplate::Make(name, [name, node, variant, challenge] {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create(name);
        root->AddComponent<Waves>();
        // A challenge wave stays where it is made, at the world origin, so its targets stand at
        // their node; an ordinary wave is carried by the rig and placed relative to it.
        const Vector3 origin = challenge ? BattleLayout::NodePosition(node) : Vector3::zero();
        Populate(root->transform(), node, variant, challenge, origin);
        return root;
    });
}

}  // namespace content
