// RichText: splits a text with markup into spans of one style. Known tags are <color=#rrggbb>
// (also #rrggbbaa and a few colour names), <size=n>, <b> and <i>, each closed by its </tag>; tags
// nest. Anything that is not a well-formed known tag, and a closing tag with nothing open, stays
// in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace engine {

struct TextSpan {
    std::string text;
    int size = 14;
    bool bold = false;
    bool italic = false;
    // A colour from a tag replaces the text's own colour; without one the span has none.
    bool hasColor = false;
    Color color = Color::white();
    bool operator==(const TextSpan&) const = default;
};

class RichText {
  public:
    // Spans in reading order; neighbours of the same style are merged. `size` and `bold` are the
    // text's own style outside any tag. Without markup support the whole text is one span.
    static std::vector<TextSpan> Parse(std::string_view text, int size, bool bold,
                                       bool supportRichText = true);
    // The text with every recognised tag removed.
    static std::string StripTags(std::string_view text);
    // A colour written as #rgb, #rrggbb, #rrggbbaa or a name ("red", "yellow", ...).
    static bool ParseColor(std::string_view value, Color& color);
};

}  // namespace engine
