// TextStyle and TextMetrics: how a run of text is set (size in pixels, bold) and how much room it
// takes. A run is one line; laying out lines and rich text is the interface's business.
#pragma once

namespace engine {

struct TextStyle {
    int size = 14;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextMetrics {
    float width = 0.0f;
    // The line's height (the distance from one baseline to the next); the same for every run of a
    // style, so lines line up whatever they contain.
    float height = 0.0f;
    // Baseline height above the line's bottom edge.
    float descent = 0.0f;
    float ascent = 0.0f;
};

}  // namespace engine
