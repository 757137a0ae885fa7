// Letterbox: fit, centre and map both ways.
#include "engine/render/letterbox.h"

#include <algorithm>

namespace engine {

// Computes where a fixed logical screen sits in an output of another size, and converts points
// between the two. Fit takes the smaller of the two ratios, so the whole screen shows, and halves
// the spare space into offsets: 1080x2160 in 1920x1080 gives scale 0.5 and offsetX 690. Sizes are
// raised to at least 1, so `scale` is above zero and the mapping can divide by it.
Letterbox Letterbox::Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight) {
    Letterbox box;
    box.logicalWidth = std::max(1, logicalWidth);
    box.logicalHeight = std::max(1, logicalHeight);
    box.outputWidth = std::max(1, outputWidth);
    box.outputHeight = std::max(1, outputHeight);
    box.scale =
        std::min(static_cast<float>(box.outputWidth) / static_cast<float>(box.logicalWidth),
                 static_cast<float>(box.outputHeight) / static_cast<float>(box.logicalHeight));
    box.offsetX =
        (static_cast<float>(box.outputWidth) - box.scale * static_cast<float>(box.logicalWidth)) *
        0.5f;
    box.offsetY =
        (static_cast<float>(box.outputHeight) - box.scale * static_cast<float>(box.logicalHeight)) *
        0.5f;
    return box;
}

Vector2 Letterbox::WindowToLogical(Vector2 window) const {
    return {(window.x - offsetX) / scale,
            static_cast<float>(logicalHeight) - (window.y - offsetY) / scale};
}

Vector2 Letterbox::LogicalToWindow(Vector2 logical) const {
    return {offsetX + logical.x * scale,
            offsetY + (static_cast<float>(logicalHeight) - logical.y) * scale};
}

Rect Letterbox::ViewportInWindow() const {
    return {offsetX, offsetY, scale * static_cast<float>(logicalWidth),
            scale * static_cast<float>(logicalHeight)};
}

}  // namespace engine
