// Shadow: an effect that a text on the same object draws behind its letters, in one colour, so
// that it reads on any background: one copy moved by its distance (x right, y up, in the text's
// own units). Outline (outline.h) is the four-copy kind.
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

}  // namespace engine
