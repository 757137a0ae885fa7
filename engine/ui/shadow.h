// Shadow and Outline: effects that a text on the same object draws behind its letters, in one
// colour, so that it reads on any background. A shadow is one copy moved by its distance (x right,
// y up, in the text's own units); an outline is four copies, moved diagonally by the distance.
#pragma once

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class Shadow : public UIBehaviour {
  public:
    Shadow() = default;

    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color value) { effectColor_ = value; }
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 value) { effectDistance_ = value; }
    // With the graphic's alpha, the copies fade with the text they stand behind.
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }

    // Where the copies stand, relative to the text, in the order they are drawn.
    virtual std::vector<Vector2> Offsets() const { return {effectDistance_}; }

  private:
    Color effectColor_ = Color(0, 0, 0, 0.5f);
    Vector2 effectDistance_ = Vector2(1, -1);
    bool useGraphicAlpha_ = true;
};

class Outline : public Shadow {
  public:
    std::vector<Vector2> Offsets() const override {
        const Vector2 d = effectDistance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
