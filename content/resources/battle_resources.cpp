// Battle resources: every path the battle loads, registered with Resources. Templates are cheap
// factories; textures and sprites are drawn on their first load.
#include "content/resources/battle_resources.h"

#include <set>
#include <string>

#include "content/art/battle_art.h"
#include "content/templates/battle_layout.h"
#include "content/templates/battle_templates.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "game/battle/player/gun.h"
#include "game/data/config_table.h"

using content::BattleTemplates;
using engine::ObjectTemplate;
using engine::Resources;

namespace {

// Records a path and a factory for each thing the battle can load, without building any of it. The
// paths come from the configuration tables and from the name lists of BattleTemplates, so those
// tables must be filled before RegisterBattleTemplates runs. Object templates go through this
// helper, which wraps the lambda in the std::function type that the registration takes; textures
// and the banner register directly under their own types.
template <typename F>
void Lazy(const std::string& path, F make) {
    Resources::RegisterLazy<ObjectTemplate>(path,
                                            std::function<std::shared_ptr<ObjectTemplate>()>(make));
}

}  // namespace

void RegisterBattleTemplates() {
    for (const auto& [id, row] : ConfigTable::枪械数值()) {
        // The factory runs long after this loop, so it captures a copy of the id instead of
        // referring to the table row.
        const int gunId = id;
        Lazy("Prefabs/Guns/" + row.PName, [gunId] { return BattleTemplates::Gun(gunId); });
    }
    for (int node : content::BattleLayout::NodeIndices()) {
        for (int variant = 1; variant <= content::BattleLayout::kVariants; ++variant) {
            for (bool challenge : {false, true}) {
                // Variants count from 1 up to and including kVariants, and each has a normal and a
                // challenge form, so a node gets 2 * kVariants paths. The capture copies all three
                // loop values.
                Lazy("Prefabs/Waves/" + BattleTemplates::WaveName(node, variant, challenge),
                     [=] { return BattleTemplates::Wave(node, variant, challenge); });
            }
        }
    }
    for (int model : BattleTemplates::TargetModels())
        Lazy("Prefabs/Targets/TargetBroke_" + std::to_string(model),
             [model] { return BattleTemplates::TargetBroke(model); });
    for (const std::string& name : BattleTemplates::HitEffectNames())
        Lazy("Prefabs/HitEffects/" + name, [name] { return BattleTemplates::HitEffect(name); });
    for (const std::string& name : BattleTemplates::SightNames())
        Lazy("Prefabs/Sights/" + name, [name] { return BattleTemplates::Sight(name); });
    // Both ends are included, giving six types, and the file name comes from Gun so that it agrees
    // with the name the gun code uses.
    for (int type = 0; type <= 5; ++type)
        Lazy("Prefabs/ShellCase/" + Gun::ShellCaseName(type),
             [type] { return BattleTemplates::ShellCase(type); });
    for (const std::string& suffix : BattleTemplates::CalibreSuffixes())
        Lazy("Prefabs/UI/bullet_" + suffix,
             [suffix] { return BattleTemplates::BulletIcon(suffix); });

    Lazy("Prefabs/Cube", [] { return BattleTemplates::Cube(); });

    // Several targets may share a texture, and the set drops repeats: ids 7, 7 and 9 register two
    // paths.
    std::set<int> textures;
    for (const auto& [id, row] : ConfigTable::目标物()) textures.insert(row.贴图ID);
    for (int textureId : textures)
        Resources::RegisterLazy<engine::Texture2D>(
            "Texture/Targets/TargetTexture_" + std::to_string(textureId),
            [textureId] { return content::BattleArt::TargetTexture(textureId); });
    // The start banner in English; the other languages keep the one the scene gives the display.
    Resources::RegisterLazy<engine::Sprite>("Texture/UI/-missionstart-", [] {
        return content::BattleArt::Banner("-missionstart-", "MISSION START",
                                          engine::Color::FromHex(0xE8A020), engine::Color::white(),
                                          526, 66);
    });
}
