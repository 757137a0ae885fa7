// Icons: small pictures for the interface and the battle, drawn in code on square images:
// currencies, locks, boxes, the bin, stars, arrows, targets, hostages, explosives and the
// crosshair. Each has a dark outline so it reads on light and dark backgrounds alike.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

namespace content {

class Icons {
  public:
    static std::shared_ptr<engine::Sprite> Coin(int size = 128);
    static std::shared_ptr<engine::Sprite> Diamond(int size = 128);
    static std::shared_ptr<engine::Sprite> Lock(int size = 128);
    static std::shared_ptr<engine::Sprite> Box(int size = 128);
    static std::shared_ptr<engine::Sprite> Bin(int size = 128);
    static std::shared_ptr<engine::Sprite> Star(int size = 128);
    // Points right; rotate the image for other directions.
    static std::shared_ptr<engine::Sprite> Arrow(int size = 128);
    static std::shared_ptr<engine::Sprite> Target(int size = 128);
    static std::shared_ptr<engine::Sprite> Hostage(int size = 128);
    static std::shared_ptr<engine::Sprite> Dynamite(int size = 128);
    static std::shared_ptr<engine::Sprite> Drum(int size = 128);
    static std::shared_ptr<engine::Sprite> Crosshair(int size = 128);
};

}  // namespace content
