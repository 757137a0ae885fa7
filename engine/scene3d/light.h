// Light: a directional light shining along its object's forward axis. Surfaces facing it are lit
// by colour × intensity on top of the render pass's ambient light; with no light in the scene
// surfaces show their material colour unshaded.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace engine {

class Light : public Component {
  public:
    Light();
    ~Light() override;

    // 1 unless changed; negative values count as 0.
    float intensity() const { return intensity_; }
    void SetIntensity(float value) { intensity_ = value < 0.0f ? 0.0f : value; }
    Color color() const { return color_; }
    void SetColor(Color value) { color_ = value; }

    // Every enabled light on an active object, in the order they were made.
    static std::vector<Light*> activeLights();
    // The direction the light travels in, in world space.
    Vector3 direction() const;

  private:
    float intensity_ = 1.0f;
    Color color_ = Color::white();
};

}  // namespace engine
