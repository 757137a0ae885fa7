// CountdownPanel: opens when a stage is lost, names the reason and offers a revive paid by a
// rewarded advertisement for ten seconds; then the failed panel follows.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/main_screen/ui_main.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CountdownPanel : public engine::Component, public UIMain::ICountdownPanel {
  public:
    // Editor values.
    engine::Ref<engine::Text> m_TimeNum;
    engine::Ref<engine::Image> m_TimeImg;
    engine::Ref<engine::Text> m_FailTip;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::RectTransform> m_TimeRT;
    engine::Ref<engine::RectTransform> m_AdBtnRT;
    engine::Ref<engine::CanvasGroup> m_TimeGroup;
    engine::Ref<engine::CanvasGroup> m_AdGroup;
    std::shared_ptr<engine::AudioClip> m_CountdownSound;
    // The offer's length in seconds, the seconds left and the time since the last tick.
    int maxTime = 10;
    float currTime = 0.0f;
    float oneSecond = 0.0f;

    void Show(FailType type) override;
    // Closes the offer and opens the failed panel.
    void Hide();
    void OnAdBtnClick();
    void AdFinishCallback();
    void AdFailedCallback() {}

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine PlayIntro();

    // The advertisement button's listener; it ends with the panel.
    engine::ScopedConnection adClicked;
};
