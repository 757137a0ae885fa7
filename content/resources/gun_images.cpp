// GunImages: one lazy registration per merge-table row; the type comes from the combat table's
// row with the same id, so a gun looks like the weapon the battle hands out.
#include "content/resources/gun_images.h"

#include "content/art/gun_art.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "game/data/config_table.h"

namespace content {

void GunImages::Register() {
    for (const auto& [id, row] : ConfigTable::枪械合成()) {
        // A gun without a combat row is a content error (logged by Get) and draws as a pistol.
        const int gunType = ConfigTable::枪械数值().Get(id).枪械类型;
        engine::Resources::RegisterLazy<engine::Sprite>(
            kPath + row.PName, [gunType, level = row.等级, name = row.PName] {
                auto sprite = GunArt::Gun(gunType, level);
                sprite->name = name;
                return sprite;
            });
    }
}

std::vector<std::string> GunImages::Paths() {
    std::vector<std::string> paths;
    for (const auto& [id, row] : ConfigTable::枪械合成()) paths.push_back(kPath + row.PName);
    return paths;
}

}  // namespace content
