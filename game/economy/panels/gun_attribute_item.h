// GunAttributeItem: one bar of a gun's combat attributes (damage, rate of fire, magazine,
// accuracy, reload speed) with its value text. Init measures the gun, Show grows the bar and pops
// the value on unscaled time, Unknown shows a gun not reached yet.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

enum class GunAttributeType : int {
    伤害 = 0,      // damage
    射速 = 1,      // rate of fire
    弹夹容量 = 2,  // magazine capacity
    精准度 = 3,    // accuracy
    换弹速度 = 4,  // reload speed
};

class GunAttributeItem : public engine::Component {
  public:
    // The width of a bar at full value.
    static constexpr float FullWidth = 534.0f;

    // Editor values.
    GunAttributeType m_GunAttributeType = GunAttributeType::伤害;
    engine::Ref<engine::RectTransform> m_AttributeBarRT;
    engine::Ref<engine::Text> m_AttributeNumTxt;

    // Where the bar grows to (0 to 534) and the text it then shows.
    float mBarWidth = 0.0f;
    std::string mAttributeNumStr;
    engine::Ref<engine::RectTransform> mAttributeNumRT;

    // Measures gun _gunId for this attribute and empties the bar and the text.
    void Init(int _gunId);
    // Grows the bar in 0.5 s, then shows the value and pops it.
    void Show();
    // An empty bar and "???".
    void Unknown();
    // A value out of 100 (nothing in the game calls it).
    void SetData(int value);

    // The bar width of a value out of 100, full at 100 and above.
    static float BarWidthOf(float value);

  private:
    // Empties the bar (keeping its height) and stops a growth still running, so that it cannot
    // bring back the figures of the gun shown before.
    void ResetBar(const std::string& text);

    engine::Sequence mTween;
};
