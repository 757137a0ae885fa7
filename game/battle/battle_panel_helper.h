// Small pieces shared by the battle's display and result screens: the stage or challenge title,
// the title picture chosen by language, a graphic's alpha, and the request of a rewarded
// advertisement with its toast and click event.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "game/core/battle_type.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

class BattlePanelHelper {
  public:
    // The text of "UI_挑战模式" for a challenge, else "UI_第某关" with the stage number.
    static std::string StageTitle(BattleType type, int stage);
    // The Chinese picture in either Chinese, the English one otherwise, at its native size.
    static void ShowTitlePicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& ch,
                                 const std::shared_ptr<engine::Sprite>& en);
    // Asks for a rewarded advertisement: the toast "UI_没有广告" when none is ready (the request
    // goes out all the same), then the request, then the offer's click event.
    static void RequestRewardedAd(std::function<void()> finish, std::function<void()> failed,
                                  const std::string& clickEvent);
    // The same for a result panel: its AdFinishCallback or AdFailedCallback answers, unless the
    // panel is gone by the time the advertisement ends.
    template <class Panel>
    static void RequestRewardedAd(Panel* panel, const std::string& clickEvent) {
        engine::Ref<Panel> self(panel);
        RequestRewardedAd(
            [self] {
                if (self) self->AdFinishCallback();
            },
            [self] {
                if (self) self->AdFailedCallback();
            },
            clickEvent);
    }
    // A toast with the text of a key, when the scene has toasts.
    static void Toast(const char* key);
    // Whether a canvas group passes taps to what it holds.
    static void SetTakesInput(engine::CanvasGroup* group, bool takes);
    template <class T>
    static void SetAlpha(const engine::Ref<T>& graphic, float alpha) {
        if (!graphic) return;
        engine::Color c = graphic->color();
        c.a = alpha;
        graphic->SetColor(c);
    }
};
