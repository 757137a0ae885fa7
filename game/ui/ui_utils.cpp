// UIUtils: gun icons by the merge table's sprite name.
#include "game/ui/ui_utils.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "game/data/config_table.h"

std::shared_ptr<engine::Sprite> UIUtils::GetGunSprite(int _gunId) {
    const std::string path = "Images/Guns/" + ConfigTable::枪械合成().Get(_gunId).PName;
    return engine::Resources::Load<engine::Sprite>(path);
}
