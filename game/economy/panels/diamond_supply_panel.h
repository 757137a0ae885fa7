// DiamondSupplyPanel: one outcome of the main page's supply box. It offers 10 diamonds for a
// rewarded advertisement.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DiamondSupplyPanel : public BasePanel {
  public:
    static constexpr int DiamondProfit = 10;

    // Editor values.
    engine::Ref<engine::Text> m_DiamondNumTxt;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    // The amount, set when the panel opens.
    int mDiamondProfit = 0;

    void OnAdBtnClick();
    void OnCloseBtnClick();
    // Pays the diamonds and closes the panel.
    void FinishCallback();
    void FailedCallback();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
