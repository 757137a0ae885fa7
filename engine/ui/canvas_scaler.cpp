// CanvasScaler: the factor follows the screen each time something it depends on changes; the
// canvas asks for it whenever it fits itself to the screen.
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/ui/canvas.h"

namespace engine {

// Works out a canvas scale factor from the screen size and refits the canvas after each change of
// a setting. A setter must store its value before calling Refit, because the canvas's fit calls
// back into ComputeScaleFactor at once.
void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    uiScaleMode_ = mode;
    Refit();
}
void CanvasScaler::SetReferenceResolution(Vector2 value) {
    referenceResolution_ = value;
    Refit();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    screenMatchMode_ = mode;
    Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float value) {
    matchWidthOrHeight_ = Mathf::Clamp01(value);
    Refit();
}
void CanvasScaler::SetScaleFactor(float value) {
    scaleFactor_ = std::max(value, 0.01f);
    Refit();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Sizes of zero or less would break the divisions and logarithms below.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screenSize.x <= 0 ||
        screenSize.y <= 0) {
        return 1.0f;
    }
    float wr = screenSize.x / referenceResolution_.x;
    float hr = screenSize.y / referenceResolution_.y;
    switch (screenMatchMode_) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on the screen.
            return std::min(wr, hr);
        case ScreenMatchMode::Shrink:
            return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Ratios 2 and 1 with a match of 0.5 have logs 1 and 0, which blend to 0.5 and give about
    // 1.41.
    float logW = std::log2(wr), logH = std::log2(hr);
    return std::exp2(Mathf::LerpUnclamped(logW, logH, matchWidthOrHeight_));
}

void CanvasScaler::Refit() {
    // Without an object yet, a setter only stores its value.
    if (!gameObject()) return;
    if (Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace engine
