// PistolSight: the sight graphic of every gun type: a range ring and bars that spread with the
// crosshair's scale, white while idle and red while a target is under it.
#pragma once

#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "game/battle/player/sight.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class PistolSight : public Sight {
  public:
    // Editor values.
    engine::Ref<engine::Image> lRange;
    std::vector<engine::Ref<engine::Image>> bars;
    // The bars' transforms and their local positions, taken at creation.
    std::vector<engine::Ref<engine::Transform>> barTrans;
    std::vector<engine::Vector3> barOriginPoint;

    void Show(float size) override;
    void Hide() override;
    void AimTarget() override;
    void LoseTarget() override;
    // Each bar sits at its creation position times rate times the bars' size factor.
    void Scatter(float rate) override;

  protected:
    void Awake() override;

  private:
    void Tint(engine::Color color);
};
