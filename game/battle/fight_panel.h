// FightPanel: the battle's heads-up display: stage title, stage timer, its blink while the rig
// walks and in the last ten seconds, the time bonus of a cleared wave, the start banner, the pause
// button, the wave dots and the ammunition column. The battle manager drives it all.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIWavePanel;

class FightPanel : public engine::Component {
  public:
    // Editor values.
    engine::Ref<engine::GameObject> pauseBt;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> countDownText;
    engine::Ref<engine::Text> addTimeText;
    engine::Ref<engine::GameObject> counterBg;
    engine::Ref<engine::Image> startTip;
    engine::Ref<UIWavePanel> wavePanel;
    // The ammunition column (a BulletPanel); only its object is shown and hidden here.
    engine::Ref<engine::Component> bulletPanel;
    engine::Color shakeColor = engine::Color::red();
    std::shared_ptr<engine::AudioClip> clip_countDownSount;
    // Seconds within the current blink second, and whether the last-seconds blink runs.
    float shakeTimer = 0.0f;
    bool shaking = false;

    void ShowFightPanel();
    void HideFightPanel();
    // The title: the challenge, or "Stage n".
    void SetLevel(int level);
    // The timer as mm:ss of whole seconds; below 0 shows 00:00.
    void SetCountDown(int seconds);
    void ShowStartTip(float seconds);
    void ShowAddTimeText(int seconds);
    void StartCountShake();
    void StopCountShake();
    void StartPauseShake();
    void StopPauseShake();
    void PlayCountDownSound();

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    void SetTimerAlpha(float alpha);
};
