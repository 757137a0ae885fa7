// BulletPanel: the column of cartridge icons on the battle display, one icon per cartridge of the
// magazine: one column for magazines of up to 9, two interleaved columns for larger ones. A shot
// hides the top icon and slides the rest up; a full magazine shows them all again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

class Gun;
class PlayerController;

class BulletPanel : public engine::Component {
  public:
    // Magazines up to this size take one column.
    static constexpr int kOneColumnMax = 9;
    // Rows overlap: each row is this share of an icon's height below the previous one.
    static constexpr float kRowStep = 0.8f;

    BulletPanel();

    // Editor value: where the gun and the cartridge count come from.
    engine::Ref<PlayerController> playerController;
    // The icons, index 0 first (the next cartridge to go).
    std::vector<engine::Ref<engine::RectTransform>> bullets;
    // The gun the icons were built for.
    engine::Ref<Gun> gun;
    // Icon template suffix by the gun's 子弹类型, under "Prefabs/UI/bullet_".
    std::map<int, std::string> nameDic;

    // Brings the column in line with the current gun and cartridge count.
    void ReloadBullet();
    void CreateBullets();
    void FillComplete();
    // The anchored position of icon `index` (two-column icons also take their sibling place).
    engine::Vector2 GetPointOf(engine::RectTransform* rect, int index);

  private:
    int MagazineSize() const;
};
