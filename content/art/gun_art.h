// GunArt: gun icons drawn in code. The silhouette shows the gun type (pistol 1, shotgun 2,
// submachine 3, assault rifle 4, sniper rifle 5, heavy machine gun 6) and the colour shows the
// level (1 to 25), each level with its own clearly different colour.
#pragma once

#include <memory>

#include "engine/core/math/color.h"

namespace engine {
class Sprite;
}

namespace content {

class GunArt {
  public:
    // The body colour of a level; levels outside 1..25 are clamped.
    static engine::Color LevelColor(int level);
    // A gun facing right on a transparent `width` × width/2 image, with a dark outline. An
    // unknown gun type draws as a pistol.
    static std::shared_ptr<engine::Sprite> Gun(int gunType, int level, int width = 256);
};

}  // namespace content
