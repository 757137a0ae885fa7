// ShowcaseFit: keeps the battle gun on the main screen's turntable inside the free part of the
// showcase. Long guns would reach over the controls around it (the boosts, the income plate, the
// armory button, the supply box, the settings button, the gun's name and the top bar), so while
// the gun stands on the turntable it is shrunk, evenly, as far as every angle of its turn needs
// to stay clear of them; a gun that fits keeps its size, and the battle sees every gun at its own.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class Gun;

namespace content::scene {

class ShowcaseFit : public engine::Component {
  public:
    // The controls the turning gun must stay clear of (editor values).
    std::vector<engine::Ref<engine::RectTransform>> keepClear;
    // Room kept between the gun and each control, in screen pixels.
    float margin = 12.0f;

    // The scale at which the gun, turned to any angle about its upright axis, stays clear of
    // every control; 1 when it fits at its own size. Reads the gun where it stands now.
    float FitScale(const Gun& gun) const;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // Gives the gun last shrunk its own size back.
    void Restore();

    engine::Ref<Gun> fitted_;
};

}  // namespace content::scene
