// UIUtils: small helpers many screens share: the icon of a gun and the alpha of a graphic.
#pragma once

#include <memory>

namespace engine {
class Sprite;
}

class UIUtils {
  public:
    // The sprite at "Images/Guns/" followed by the PName of the gun's 枪械合成 row (gun 1:
    // "Images/Guns/Gun_P1911"), loaded at each call; null when there is no such sprite.
    static std::shared_ptr<engine::Sprite> GetGunSprite(int _gunId);

    // Keeps the graphic's red, green and blue and gives it the alpha (images and texts).
    template <typename TGraphic>
    static void SetAlpha(TGraphic* _obj, float _alpha) {
        if (!_obj) return;
        auto color = _obj->color();
        color.a = _alpha;
        _obj->SetColor(color);
    }
};
