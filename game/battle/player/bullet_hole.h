// BulletHole: the component of the bullet-hole template. It tells whoever listens when its
// object goes away.
#pragma once

#include <functional>

#include "engine/core/component.h"

class BulletHole : public engine::Component {
  public:
    using BulletHoleDestroyHandle = std::function<void(BulletHole*)>;

    BulletHoleDestroyHandle holeDestroyHandle;

  protected:
    void OnDestroy() override;
};
