// Interface templates of the battle: the sight of each gun type (a ring and bars that spread
// with the crosshair) and the cartridge icons of the ammunition column.
#include <map>
#include <string>
#include <vector>

#include "content/art/battle_art.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "content/templates/battle_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/player/pistol_sight.h"
#include "game/battle/player/ui_bullet.h"

namespace content {

using engine::Color;
using engine::Vector2;

namespace {

// How a sight looks: its ring, its bars (a bar per direction, `distance` from the centre when
// fully focused) and whether a dot marks the centre.
struct SightLook {
    float ring;           // ring diameter, 0 for a plain centre mark
    float ringThickness;  // in pixels of the ring image
    int bars;             // 3 (top and the two lower diagonals) or 4 (the four sides)
    Vector2 bar;          // size of an upright bar
    float distance;
    bool round;  // dots instead of bars
};

SightLook LookOf(const std::string& name) {
    if (name == "shotGunSight") return {150, 5, 4, {16, 16}, 42, true};
    if (name == "assaultSight") return {44, 5, 4, {7, 34}, 28, false};
    if (name == "heavySight") return {64, 7, 4, {12, 30}, 32, false};
    if (name == "sniperSight") return {120, 4, 4, {4, 64}, 44, false};
    if (name == "submachineSight") return {70, 5, 3, {7, 26}, 26, false};
    return {90, 5, 4, {6, 26}, 24, false};  // pistolSight
}

std::shared_ptr<engine::Sprite> WhiteBar() {
    static const auto sprite = SpriteArt::RoundedPanel(
        "SightBar", 16, 48, 3, Paint::Solid(Color::white()), Color(0, 0, 0, 0.6f), 2.0f);
    return sprite;
}

std::shared_ptr<engine::Sprite> WhiteDot() {
    static const auto sprite =
        SpriteArt::Circle("SightDot", 32, Paint::Solid(Color::white()), Color(0, 0, 0, 0.6f), 2.0f);
    return sprite;
}

}  // namespace

const std::vector<std::string>& BattleTemplates::SightNames() {
    static const std::vector<std::string> names = {"pistolSight",  "shotGunSight",
                                                   "assaultSight", "heavySight",
                                                   "sniperSight",  "submachineSight"};
    return names;
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::Sight(const std::string& name) {
    bool known = false;
    for (const std::string& n : SightNames()) known = known || n == name;
    if (!known) return nullptr;
    return engine::ObjectTemplate::Make(name, [name] {
        const SightLook look = LookOf(name);
        engine::Ref<engine::GameObject> root =
            engine::GameObject::Create<engine::RectTransform>(name);
        engine::RectTransform::From(root->transform())->SetSizeDelta({16, 16});
        engine::Ref<PistolSight> sight = root->AddComponent<PistolSight>();
        // The crosshair's graphics never take the pointer, so a drag over them still aims.
        const float ring = look.ring > 0 ? look.ring : 20.0f;
        sight->lRange =
            ui::AddImage(ui::Place("Range", root->transform(), ui::kCentre, {}, {ring, ring}),
                         SpriteArt::Ring("SightRing_" + name, static_cast<int>(ring * 2),
                                         look.ringThickness * 2, Color::white()));
        // Directions of the bars, clockwise from the top.
        std::vector<Vector2> directions;
        if (look.bars == 3)
            directions = {{0, 1}, {0.866f, -0.5f}, {-0.866f, -0.5f}};
        else
            directions = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const Vector2 d = directions[i];
            const bool upright = d.x * d.x < 0.25f;
            const Vector2 size =
                look.round ? look.bar : (upright ? look.bar : Vector2(look.bar.y, look.bar.x));
            engine::Ref<engine::Image> bar =
                ui::AddImage(ui::Place("Bar" + std::to_string(i), root->transform(), ui::kCentre,
                                       d * look.distance, size),
                             look.round ? WhiteDot() : WhiteBar());
            if (!look.round && look.bars == 3 && i > 0)
                bar->transform()->SetLocalEulerAngles({0, 0, d.x > 0 ? 60.0f : -60.0f});
            sight->bars.push_back(bar);
        }
        ui::AddImage(ui::Place("Center", root->transform(), ui::kCentre, {}, {8, 8}), WhiteDot());
        return root;
    });
}

const std::vector<std::string>& BattleTemplates::CalibreSuffixes() {
    static const std::vector<std::string> suffixes = {"12", "556", "762", "9", "45", "5"};
    return suffixes;
}

std::shared_ptr<engine::ObjectTemplate> BattleTemplates::BulletIcon(const std::string& suffix) {
    return engine::ObjectTemplate::Make("bullet_" + suffix, [suffix] {
        engine::Ref<engine::GameObject> root =
            engine::GameObject::Create<engine::RectTransform>("bullet");
        engine::RectTransform* rt = engine::RectTransform::From(root->transform());
        // The column lays its icons out from its top edge.
        rt->SetAnchorMin({0.5f, 1.0f});
        rt->SetAnchorMax({0.5f, 1.0f});
        rt->SetPivot({0.5f, 1.0f});
        rt->SetSizeDelta({28, 56});
        static std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
        std::shared_ptr<engine::Sprite>& sprite = sprites[suffix];
        if (!sprite) sprite = BattleArt::Cartridge(suffix);
        engine::Ref<engine::Image> image = root->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        root->AddComponent<UIBullet>();
        return root;
    });
}

}  // namespace content
