// BuffPanel: the offer of one boost, paid by a rewarded advertisement or by 20 diamonds. A grant
// adds one purchase to the boost's saved time (or four guns to the supply pack), thanks the player
// and closes the panel.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/economy/panels/buff_item_type.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
}

class BuffPanel : public BasePanel {
  public:
    // The diamonds one purchase costs.
    static constexpr int DiamondPrice = 20;

    // Editor values.
    BuffItemType m_BuffType = BuffItemType::加速5倍;
    engine::Ref<engine::Button> m_DiamondBtn;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Button> m_CloseBtn;

    void OnAdBtnClick();
    void OnDiamondBtnClick();
    void OnCloseBtnClick();
    // The advertisement's reward (also the end of a diamond purchase): the grant, its toast, its
    // analytics event and the hide.
    void FinishCallback();
    // The advertisement failed to play: a toast, and the panel stays open.
    void FailedCallback();

    // The four grants.
    void OnProfitQuickenBtnClick();
    void OnDoubleProfitBtnClick();
    void OnAutoMergeBtnClick();
    void OnGunBoxBtnClick();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
