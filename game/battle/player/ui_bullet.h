// UIBullet: one cartridge icon of the ammunition column. It is placed at once or slides to a new
// place over a given time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

class UIBullet : public engine::Component {
  public:
    // Its own rectangle, fetched on first use.
    engine::Ref<engine::RectTransform> rectTransform;
    float duration = 0.0f;
    float timer = 0.0f;
    engine::Vector2 targetPosition;
    engine::Vector2 originPosition;
    // A slide is running.
    bool aniEnable = false;

    // Places the icon at once; a running slide ends there.
    void SetPosition(engine::Vector2 p);
    // Slides to `point` over `duration` seconds. A slide still running is completed at once
    // first, so that quick shots never leave an icon between two slots.
    void ToNewPoint(engine::Vector2 point, float _duration, bool ani);

  protected:
    void Update() override;

  private:
    engine::RectTransform* Rect();
};
