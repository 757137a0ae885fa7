// Small pieces shared by the battle's result screens: the stage or challenge title, the title
// picture chosen by language, and setting a graphic's alpha.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "game/core/battle_type.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class ResultPanelTexts {
  public:
    // The text of "UI_挑战模式" for a challenge, else "UI_第某关" with the stage number.
    static std::string StageTitle(BattleType type, int stage);
    // The Chinese picture in either Chinese, the English one otherwise, at its native size.
    static void ShowTitlePicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& ch,
                                 const std::shared_ptr<engine::Sprite>& en);
    template <class T>
    static void SetAlpha(const engine::Ref<T>& graphic, float alpha) {
        if (!graphic) return;
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
};
