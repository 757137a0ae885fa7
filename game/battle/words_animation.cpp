// WordsAnimation: drawing a word from the praise and complaint lists, placing it over the hit
// point and animating it.
#include "game/battle/words_animation.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/scene3d/camera.h"
#include "engine/time/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "game/battle/time_ease.h"
#include "game/core/localization_manager.h"

WordsAnimation::WordsAnimation() : timeScaleCurve(TimeEase::DefaultCurve()) {}

engine::Color WordsAnimation::RandomColor() {
    // Hue from 0 to 360 degrees at saturation 0.68 and value 1.
    const float hue = engine::Random::Range(0.0f, 1.0f) * 6.0f;
    const float s = 0.68f;
    // The whole part of hue picks one of six colour sectors and f is the position inside it. With
    // s at 0.68, p is 0.32, q falls from 1 to 0.32 across the sector and t rises the other way. A
    // hue of 1.5 gives sector 1, f 0.5 and the colour 0.66, 1, 0.32.
    const float sector = std::floor(hue);
    const float f = hue - sector;
    const float p = 1.0f - s;
    const float q = 1.0f - s * f;
    const float t = 1.0f - s * (1.0f - f);
    // The remainder maps a hue of exactly 6 back to sector 0, the same red as hue 0.
    switch (static_cast<int>(sector) % 6) {
        case 0:
            return {1.0f, t, p, 1.0f};
        case 1:
            return {q, 1.0f, p, 1.0f};
        case 2:
            return {p, 1.0f, t, 1.0f};
        case 3:
            return {p, q, 1.0f, 1.0f};
        case 4:
            return {t, p, 1.0f, 1.0f};
        default:
            return {1.0f, p, q, 1.0f};
    }
}

std::string WordsAnimation::RandomEntry(const std::string& key) {
    // A missing key reads as an empty list, which splits into one empty entry and so yields no
    // word. The views below point into this local string, hence the copy made on return.
    const std::string list = LocalizationManager::Instance().GetText(key).value_or("");
    std::vector<std::string_view> entries;
    std::string_view rest = list;
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
        entries.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    // The text after the last comma is added even when empty. "a,b," therefore splits into "a",
    // "b" and "", and the draw is between the first two.
    entries.push_back(rest);
    // The last entry is a filler that is never shown; a list of the filler alone gives no word.
    const int count = static_cast<int>(entries.size()) - 1;
    if (count <= 0) return {};
    return std::string(entries[static_cast<std::size_t>(engine::Random::Range(0, count))]);
}

std::string WordsAnimation::GetDeathString(bool doubleKill) const {
    return RandomEntry(doubleKill ? "多杀" : "击杀");
}

std::string WordsAnimation::GetHitErrorString() const { return RandomEntry("打错"); }

void WordsAnimation::ShowAni(engine::Vector3 worldPosition, const std::string& text, bool last) {
    if (!textObj || !canvas) return;
    engine::Ref<engine::GameObject> word = engine::Object::Instantiate(textObj.get(), canvas.get());
    if (!word) return;
    word->SetActive(true);
    // Each call creates its own word object; m_text and textRectTransform refer to the latest one
    // only.
    m_text = word->GetComponent<engine::Text>();
    if (m_text) {
        m_text->SetText(text);
        m_text->SetColor(RandomColor());
    }
    textRectTransform = engine::RectTransform::From(word->transform());
    engine::Transform* t = word->transform();
    t->SetParent(canvas.get(), false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    // The main camera projects the world point to the screen, then the interface camera maps it
    // into the canvas rectangle. If either step is impossible, the word stays at the zero position
    // set above.
    if (engine::Ref<engine::Camera> camera = engine::Camera::main(); camera && textRectTransform) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        engine::Vector2 local;
        if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                canvas.get(), engine::Vector2(screen.x, screen.y), uiCamera.get(), local))
            textRectTransform->SetAnchoredPosition(local);
    }
    if (last) {
        // Restarting the count makes the slow motion run from the start of its curve, even if an
        // earlier one is still in progress.
        timeCount = 0.0f;
        easeAni = true;
    }
    if (textRectTransform) {
        // The word grows to double size for a quarter second, and the delayed third tween starts
        // shrinking it just as this one ends. The rise is relative, so it must be created after
        // the word has been placed, and it ends 150 units above that place.
        engine::DOScale(textRectTransform, 2.0f, 0.25f);
        engine::DOAnchorPosY(textRectTransform, 150.0f, duration).SetRelative();
        engine::DOScale(textRectTransform, 1.0f, 0.25f).SetDelay(0.25f);
    }
    // A second random draw, so the word drifts from its first colour to another.
    if (m_text) engine::DOColor(m_text, RandomColor(), 1.0f);
    // A word is done shortly after it has risen and changed colour.
    engine::Object::Destroy(word.get(), std::max(duration, 1.0f) + 0.2f);
}

void WordsAnimation::FixedUpdate() {
    // The result of the step becomes the new flag, so stepping stops at the first false until
    // ShowAni sets it again.
    if (easeAni) easeAni = TimeEase::EaseStep(timeScaleCurve, timeCount);
}
