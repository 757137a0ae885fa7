// Outline: a shadow drawn four times, moved diagonally by its distance, so that it rims the
// letters of the text on every side.
#pragma once

#include <vector>

#include "engine/ui/shadow.h"

namespace engine {

class Outline : public Shadow {
  public:
    std::vector<Vector2> Offsets() const override {
        const Vector2 d = effectDistance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
