// MaskableGraphic: the base of graphics that masks above them clip (images, texts and the game's
// own mesh graphics). Masks clip by rectangle, so the base adds nothing beyond its name.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class MaskableGraphic : public Graphic {
  protected:
    MaskableGraphic() = default;
};

}  // namespace engine
