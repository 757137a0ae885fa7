// Paint: what a shape is filled with, a single colour or a linear gradient between two points.
#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"

namespace content {

struct Paint {
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Vector2 start;
    engine::Vector2 end;
    bool gradient = false;

    static Paint Solid(engine::Color color) { return {color, color, {}, {}, false}; }
    // `a` at `start`, `b` at `end`, blended along the line between them and flat beyond.
    static Paint Linear(engine::Vector2 start, engine::Color a, engine::Vector2 end,
                        engine::Color b) {
        return {a, b, start, end, true};
    }
    engine::Color At(engine::Vector2 p) const;
};

}  // namespace content
