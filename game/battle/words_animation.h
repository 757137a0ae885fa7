// WordsAnimation: floating words at a hit point on the interface: praise for a kill, a complaint
// for a hit hostage. Each word pops, rises and changes colour; it can also start the slow motion.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class WordsAnimation : public engine::Component {
  public:
    WordsAnimation();

    // Editor values: the word template (an object with a Text), the interface camera, the
    // rectangle the words are placed in and the slow-motion curve.
    engine::Ref<engine::GameObject> textObj;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::RectTransform> canvas;
    engine::AnimationCurve timeScaleCurve;
    // The text of the last word.
    engine::Ref<engine::Text> m_text;
    // Seconds a word takes to rise.
    float duration = 1.0f;
    bool easeAni = false;
    float timeCount = 0.0f;
    bool begin = false;
    engine::Ref<engine::RectTransform> textRectTransform;

    // Shows the text at the screen point of a world position; last starts the slow motion.
    void ShowAni(engine::Vector3 worldPosition, const std::string& text, bool last);
    // A kill word ("多杀" for a multi-kill, else "击杀"); never the filler at the end of the list.
    std::string GetDeathString(bool doubleKill) const;
    // A complaint for a hit hostage ("打错").
    std::string GetHitErrorString() const;
    // A random hue at saturation 0.68 and full value.
    static engine::Color RandomColor();

  protected:
    void FixedUpdate() override;

  private:
    // One entry of a comma list of the text table, drawn from all entries but the last.
    static std::string RandomEntry(const std::string& key);
};
