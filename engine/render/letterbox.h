// Letterbox: how the logical screen sits in a window of any size, scaled to fit and centred, and
// the mapping between window points (y down, origin top-left) and logical points (y up, origin
// bottom-left). Rendering and input use the same mapping, so a touch lands where it was drawn.
#pragma once

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

namespace engine {

struct Letterbox {
    int logicalWidth = 1080;
    int logicalHeight = 2160;
    int outputWidth = 1080;
    int outputHeight = 2160;
    float scale = 1.0f;
    // Window position of the logical screen's top-left corner.
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // The fit of a logical screen into an output (window or surface) of the given size.
    static Letterbox Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight);

    // A window point to a logical point; points in the bars map outside [0, size).
    Vector2 WindowToLogical(Vector2 window) const;
    Vector2 LogicalToWindow(Vector2 logical) const;
    // The logical screen's area in window pixels (y down).
    Rect ViewportInWindow() const;
};

}  // namespace engine
