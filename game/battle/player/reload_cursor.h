// ReloadCursor: the progress ring that takes the sight's place while the gun reloads.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

class ReloadCursor : public engine::Component {
  public:
    // Editor value: a filled image.
    engine::Ref<engine::Image> m_Progress;

    void Show();
    void Hide();
    void SetProgress(float progress);
    // Follows the sight's jump above the crosshair's centre.
    void JumpGun(float height);
};
