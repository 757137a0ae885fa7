// WhiteScreenEffect: the white flash over the whole interface after a flash hit. While it shows
// (until its fade has ended) the battle's pause button does nothing.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

class WhiteScreenEffect : public engine::Component {
  public:
    // The flash image, taken from the own object when created.
    engine::Ref<engine::Image> image;
    float duration = 0.0f;
    float timer = 0.0f;
    bool playing = false;

    // Attaches the flash to the scene object "Canvas", stretched over it.
    void Init();
    // Shows the flash for d seconds (a flash already showing keeps its own time).
    void Play(float d);

  protected:
    void Awake() override;
    void Update() override;
};
