// BattleArt: the battle's pictures drawn in code: the target textures (enemies red, hostages blue,
// walls in their material, the oil drum in hazard stripes), cartridge icons by calibre, banners
// with a word, the pause button, the bullet hole and the soft dot that particles draw with.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace content {

class BattleArt {
  public:
    // The texture of a target's 贴图ID: ground boards (1xx hostages, 2xx enemies) are 2:3, walls
    // (3xx) 2:1, the drum and the flying targets (4xx, 1xxx) square. Null for an id no target
    // family has.
    static std::shared_ptr<engine::Texture2D> TargetTexture(int textureId);
    // A cartridge standing upright, by the icon suffix of its calibre ("12", "556", "762", "9",
    // "45", "5"); an unknown suffix draws a generic brass round.
    static std::shared_ptr<engine::Sprite> Cartridge(std::string_view calibre);
    // A rounded plate with a centred word in `ink` (titles and banners). Without a usable font
    // the plate is drawn alone.
    static std::shared_ptr<engine::Sprite> Banner(const std::string& name, std::string_view word,
                                                  engine::Color plate, engine::Color ink, int width,
                                                  int height);
    // Two bars on a dark disc.
    static std::shared_ptr<engine::Sprite> PauseIcon(int size = 128);
    // A dark round hole with a torn rim, for the bullet-hole decal.
    static std::shared_ptr<engine::Texture2D> BulletHole();
    // A soft white dot fading to clear at its rim, tinted by particle colours.
    static std::shared_ptr<engine::Texture2D> Puff();
    // A far range of hills on a transparent sky, two ridges deep, for the horizon behind the
    // walls; `seed` varies the ridge line so neighbouring stretches differ.
    static std::shared_ptr<engine::Texture2D> Hills(int seed);
};

}  // namespace content
