// CanvasScaler: decides the scale factor of the canvas on its object. With a constant pixel size
// the factor is given; scaling with the screen size compares the screen with a reference
// resolution and blends the width and height ratios by `matchWidthOrHeight` (0 follows the
// width, 1 the height), in log space so that halving and doubling weigh the same.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value);
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);

    // The factor for a screen of the given size in pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;

  protected:
    void OnEnable() override { Refit(); }
    void OnDisable() override { Refit(); }

  private:
    void Refit();

    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080.0f, 2160.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
