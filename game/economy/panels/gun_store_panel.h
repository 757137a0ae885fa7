// GunStorePanel: the store of every gun of the merge table in a recycling scroll grid. The list
// stays off screen while the panel opens, then fills and scrolls so that the highest gun in the
// grid is the third row from the top.
#pragma once

#include "engine/base/event.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
class UIWarpContent;

class GunStorePanel : public BasePanel {
  public:
    // Editor values.
    engine::Ref<UIWarpContent> m_UIWarpContent;
    engine::Ref<engine::Button> m_CloseBtn;
    // The scroll view that holds the grid.
    engine::Ref<engine::RectTransform> m_ScrollView;

    // Dresses a cell for the gun at a position of the merge table.
    void OnInitializeItem(engine::GameObject* item, int dataIndex);

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The close button's listener; it ends with the panel.
    engine::ScopedConnection clicked;
};
