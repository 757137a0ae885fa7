// GunStoreItem: one row of the gun store. Its gun is locked, bought with gold at a price that
// grows with each gold purchase, bought with diamonds at a fixed price, not yet buyable, or, once
// per cool-down on the highest gold-buyable row, free after a rewarded advertisement. What it
// offers depends on the highest gun standing in the grid.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GunStoreItem : public engine::Component {
  public:
    // Editor values.
    engine::Ref<engine::Image> m_GunImg;
    engine::Ref<engine::Text> m_GunName;
    engine::Ref<engine::Text> m_GunLv;
    engine::Ref<engine::Button> m_GoldBtn;
    engine::Ref<engine::Text> m_GoldBtnTxt;
    engine::Ref<engine::Button> m_DiamondBtn;
    engine::Ref<engine::Text> m_DiamondBtnTxt;
    engine::Ref<engine::Button> m_NotBuyBtn;
    engine::Ref<engine::Text> m_NotBuyBtnTxt;
    engine::Ref<engine::Button> m_AdBtn;

    // The gun the row shows.
    int mGunId = 0;

    // Decides what the row offers for gun _gunId; exactly one button shows.
    void Init(int _gunId);
    void OnGoldBtnClick();
    void OnDiamondBtnClick();
    void OnAdBtnClick();
    // A row that cannot be bought does nothing.
    void OnNotBuyBtnClick() {}
    // The advertisement's reward: gun _gunId into the first empty cell and the cool-down, when a
    // cell is still free. The gun is the one the row showed at the request, even if the row has
    // been dressed for another gun since.
    void FinishCallback(int _gunId);
    void FailedCallback();

  protected:
    void Start() override;

  private:
    // Writes the gun into cell `index` of the saved grid and shows it there.
    static void PutGun(int gunId, int index);

    // The button listeners; they end with the item.
    std::vector<engine::ScopedConnection> connections;
};
