// FrameRate: a developer overlay that shows how many frames were drawn in each second of real
// time, as "FPS:" and the count. It stays hidden during its first second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class FrameRate : public engine::Component {
  protected:
    void Start() override;
    void Update() override;

  private:
    // The text element of the own object.
    engine::Ref<engine::Text> text;
    int frameCount = 0;
    // Real time of the next display.
    float timer = 0.0f;
};
