// GuideManager: leads a new player through tutorial steps 2 to 4 on a full-screen overlay: a mask
// with a hole over the one control to use, and a hand that pulses over a button (steps 2 and 4)
// or moves from one grid cell to its equal (step 3). Each step checks its condition again after
// every hand animation and moves on by itself once the condition no longer holds.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/sequence.h"

namespace engine {
class RectTransform;
}
class GuideMask;

class GuideManager : public engine::Component {
  public:
    // Editor values: the hand image and the mask with the hole.
    engine::Ref<engine::RectTransform> m_HandeImgRT;
    engine::Ref<GuideMask> m_GuideMask;

    // The tutorial of the scene, recorded in its creation step.
    static inline engine::Ref<GuideManager> Instance;

    // Start their step when the saved step equals it; otherwise they do nothing.
    void ShowGuide2();
    void ShowGuide3();
    void ShowGuide4();

    // The conditions under which each step keeps showing.
    static bool Guide2Holds();
    static bool Guide3Holds();
    static bool Guide4Holds();

  protected:
    void Awake() override;

  private:
    // A fresh pulse sequence on unscaled time, kept when it completes so that it can restart.
    void ResetTween();
    // Shows the overlay and runs the body when the saved step is `step`.
    bool StartGuide(int step);
    void Guide2();
    void Guide3();
    void Guide4();
    // Hand and hole over a button, and one pulse of the hand.
    void PulseOver(engine::RectTransform* target);
    void HideOverlay();

    engine::Sequence mTween;
    // The hand's move of step 3; a new start of a step drops one still under way.
    engine::Sequence mMoveTween;
};
