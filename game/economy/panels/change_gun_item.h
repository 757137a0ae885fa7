// ChangeGunItem: one cell of the change-gun carousel. It shrinks with its distance from the
// carousel's centre, and tells the panel when it comes near enough to be the selected gun.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class ChangeGunPanel;

class ChangeGunItem : public engine::Component {
  public:
    // Editor values: background, icon and texts, and the backgrounds of a selected and of an
    // unselected cell.
    engine::Ref<engine::Image> m_BgImg;
    engine::Ref<engine::Image> m_GunImg;
    engine::Ref<engine::Text> m_GunNameTxt;
    engine::Ref<engine::Text> m_GunLvTxt;
    std::shared_ptr<engine::Sprite> m_Sprite1;
    std::shared_ptr<engine::Sprite> m_Sprite2;

    // The cell is within the selection distance.
    bool mIsSelect = false;
    // The carousel's centre reference, taken when the cell starts.
    engine::Ref<engine::RectTransform> mViewportRT;

    int GunId() const { return gunId; }
    // Dresses the cell for gun _gunId; guns above the grid's highest are black.
    void Init(int _gunId);

  protected:
    void Start() override;
    void Update() override;

  private:
    int gunId = 0;
    engine::Ref<ChangeGunPanel> panel;
};
