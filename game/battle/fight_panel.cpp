// FightPanel: the heads-up display's title, timer and its two kinds of blink, the time bonus, the
// start banner and the showing and hiding of its parts.
#include "game/battle/fight_panel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_panel_helper.h"
#include "game/battle/level_manager.h"
#include "game/battle/ui_wave_panel.h"
#include "game/core/localization_manager.h"
#include "game/services/clip_sound_manager.h"

namespace {

// Drives the battle's heads-up display on request from outside, with one piece of work of its own:
// the low-time blink in FixedUpdate. That blink is computed by hand from shakeTimer between
// StartCountShake and StopCountShake, while the pause blink is an endless tween that
// StopPauseShake kills. Both write the colour of countDownText, so they share its alpha. The start
// banner and the time bonus are shown through their alpha and are not among the parts that
// ShowFightPanel and HideFightPanel switch. Parts that are not set are skipped.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void FightPanel::Awake() {
    HideFightPanel();
    // HideFightPanel does not cover these two, so they are made clear here and stay so until their
    // own methods show them.
    BattlePanelHelper::SetAlpha(addTimeText, 0.0f);
    BattlePanelHelper::SetAlpha(startTip, 0.0f);
}

// The banner's language is chosen once every object of the scene is created: the display may be
// created before the main screen controller has chosen the language, and would then always see
// the default, English.
void FightPanel::Start() {
    if (startTip && LocalizationManager::Instance().Current() == Localization::ENG) {
        startTip->SetSprite(engine::Resources::Load<engine::Sprite>("Texture/UI/-missionstart-"));
        startTip->rectTransform()->SetSizeDelta(engine::Vector2(526.0f, 66.0f));
    }
}

void FightPanel::ShowFightPanel() {
    SetActive(pauseBt, true);
    if (titleText) SetActive(titleText->gameObject(), true);
    SetActive(counterBg, true);
    if (wavePanel) SetActive(wavePanel->gameObject(), true);
    if (bulletPanel) SetActive(bulletPanel->gameObject(), true);
}

void FightPanel::HideFightPanel() {
    SetActive(pauseBt, false);
    if (titleText) SetActive(titleText->gameObject(), false);
    SetActive(counterBg, false);
    if (wavePanel) SetActive(wavePanel->gameObject(), false);
    if (bulletPanel) SetActive(bulletPanel->gameObject(), false);
}

void FightPanel::SetLevel(int level) {
    if (!titleText) return;
    LevelManager* manager = LevelManager::Instance();
    // Without a level manager the title falls back to the ordinary stage wording.
    const BattleType type = manager ? manager->battleType : BattleType::Ordinary;
    titleText->SetText(BattlePanelHelper::StageTitle(type, level));
}

void FightPanel::SetCountDown(int seconds) {
    if (!countDownText) return;
    // Negative time would print minus signs, so it is held at zero. 75 seconds gives "01:15", and
    // minutes above 99 simply take more digits, for which the buffer has room.
    seconds = std::max(seconds, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    countDownText->SetText(text);
}

void FightPanel::ShowStartTip(float seconds) {
    if (!startTip) return;
    engine::RectTransform* rect = startTip->rectTransform();
    // The last showing left the banner clear, moved and at normal size, so position, scale and
    // colour are all set again before the tweens start.
    rect->SetAnchoredPosition(engine::Vector2(0.0f, 200.0f));
    rect->SetLocalScale(engine::Vector3(3.0f, 3.0f, 3.0f));
    startTip->SetColor(engine::Color::white());
    engine::DOScale(rect, 1.0f, 0.6f);
    // These are separate tweens, not a sequence: the shrink from 3 to 1 starts at once, while the
    // fade and the move both wait for the given seconds, counted from this call.
    engine::DOFade(startTip, 0.0f, 0.5f).SetDelay(seconds);
    engine::DOMoveY(rect, 2.0f, 0.5f).SetDelay(seconds);
}

void FightPanel::ShowAddTimeText(int seconds) {
    if (!addTimeText) return;
    addTimeText->SetText("+" + std::to_string(seconds));
    engine::RectTransform* rect = addTimeText->rectTransform();
    // Only the height is reset, to 30 below the anchor; the horizontal place from the scene is
    // kept.
    rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, -30.0f));
    engine::DOFade(addTimeText, 1.0f, 0.5f);
    engine::DOLocalMoveY(rect, 0.0f, 0.5f);
    // The text rises and fades in during the first 0.5 s, stays until 2 s, then fades out as it
    // climbs on. SetRelative makes the last 1.0 a distance from its current height, not a height
    // to reach.
    engine::DOFade(addTimeText, 0.0f, 0.5f).SetDelay(2.0f);
    engine::DOMoveY(rect, 1.0f, 0.5f).SetDelay(2.0f).SetRelative();
}

void FightPanel::StartPauseShake() {
    if (!countDownText) return;
    // The tween starts from the current alpha, so full white is set first to make the blink swing
    // between 1.0 and 0.3.
    countDownText->SetColor(engine::Color::white());
    engine::DOFade(countDownText, 0.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void FightPanel::StopPauseShake() {
    if (countDownText) engine::TweenManager::Instance().Kill(countDownText.get());
}

void FightPanel::StartCountShake() {
    // A repeated call must not restart the second: if this were called every frame, shakeTimer
    // would never get to the fade or the tick.
    if (shaking) return;
    shaking = true;
    shakeTimer = 0.0f;
}

void FightPanel::StopCountShake() {
    shaking = false;
    // The blink can be stopped while the timer is faded out, so full white is restored or it would
    // stay invisible.
    if (countDownText) countDownText->SetColor(engine::Color::white());
}

void FightPanel::PlayCountDownSound() {
    if (engine::Ref<ClipSoundManager> sounds = ClipSoundManager::Instance())
        sounds->PlayClip(clip_countDownSount);
}

void FightPanel::SetTimerAlpha(float alpha) {
    if (!countDownText) return;
    // The clamp matters in the blink: at 0.65 s the fade-out formula gives about -0.17, which
    // becomes the 0 held until 0.7 s.
    countDownText->SetColor(engine::Color(1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)));
}

void FightPanel::FixedUpdate() {
    if (!shaking) return;
    // Each second: visible 0.3 s, fading out 0.3 s, out 0.1 s, fading in 0.3 s, then the tick.
    const float t = shakeTimer + engine::Time::deltaTime();
    if (t >= 1.0f) {
        shakeTimer = 0.0f;
        PlayCountDownSound();
        return;
    }
    shakeTimer = t;
    // The later phase is tested first, since its times also pass the second test. At 0.85 s the
    // fade-in gives 0.5, and at 0.45 s the fade-out gives 0.5; before 0.3 s the alpha is left
    // untouched.
    if (t >= 0.7f)
        SetTimerAlpha((t - 0.7f) / 0.3f);
    else if (t >= 0.3f)
        SetTimerAlpha(1.0f - (t - 0.3f) / 0.3f);
}
