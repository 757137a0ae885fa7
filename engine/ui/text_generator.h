// TextGenerator: lays a text out into lines of styled runs: rich-text spans, explicit line breaks,
// and word wrapping at a width (between words, and between any two Chinese characters; a word
// longer than the width is broken between its characters). Positions are relative to the line's
// left edge; each line knows its height and the baseline's height above its bottom.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/text_style.h"

namespace engine {

struct TextRun {
    std::string text;
    TextStyle style;
    bool hasColor = false;
    Color color;
    float x = 0.0f;
    float width = 0.0f;
    // The run's own descent: its box's bottom sits this far below the line's baseline.
    float descent = 0.0f;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;  // above the line's bottom edge
};

struct TextGenerationSettings {
    int fontSize = 14;
    bool bold = false;
    bool richText = true;
    // Wrap at `wrapWidth` (ignored when it is not above 0).
    bool wrap = true;
    float wrapWidth = 0.0f;
};

class TextGenerator {
  public:
    using Measure = std::function<TextMetrics(std::string_view, const TextStyle&)>;

    // Measures with the program's shared text cache (its fonts).
    static Measure DefaultMeasure();

    static std::vector<TextLine> Generate(std::string_view text,
                                          const TextGenerationSettings& settings,
                                          const Measure& measure);
    // The height of the lines stacked with a line spacing factor (it scales every line's advance
    // after the first).
    static float TotalHeight(const std::vector<TextLine>& lines, float lineSpacing);
    static float MaxWidth(const std::vector<TextLine>& lines);
};

}  // namespace engine
