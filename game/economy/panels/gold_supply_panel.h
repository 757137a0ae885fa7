// GoldSupplyPanel: one outcome of the main page's supply box. It offers ten minutes' worth of the
// grid's base income in gold, for a rewarded advertisement or for 20 diamonds.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/big_number.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GoldSupplyPanel : public BasePanel {
  public:
    static constexpr int DiamondPrice = 20;
    // Five-second incomes in ten minutes.
    static constexpr int ProfitTimes = 600;

    // Editor values.
    engine::Ref<engine::Text> m_GoldNumTxt;
    engine::Ref<engine::Button> m_DiamondBtn;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    // The amount, computed when the panel opens.
    BigNumber mGoldProfit;

    void OnAdBtnClick();
    // Twenty diamonds for the gold; a supply worth nothing takes nothing and stays open.
    void OnDiamondBtnClick();
    void OnCloseBtnClick();
    // Pays the gold and closes the panel (a panel closed already stays closed).
    void FinishCallback();
    // The supply pays some gold: an empty grid's supply of nothing is not offered.
    bool IsWorthSomething() const;
    void FailedCallback();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
