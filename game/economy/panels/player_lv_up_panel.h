// PlayerLvUpPanel: shown when the player rises one or more levels. It pays the summed level
// rewards as it opens, with coins and diamonds flying into the top bar, and then offers the same
// amounts once more for a rewarded advertisement.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "game/core/big_number.h"
#include "game/ui/base_panel.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class PlayerLvUpPanel : public BasePanel {
  public:
    // Coins of every gold burst.
    static constexpr int GoldBurstCount = 15;

    PlayerLvUpPanel();

    // Editor values.
    engine::Ref<engine::Text> m_PlayerLv;
    engine::Ref<engine::Text> m_GoldText;
    engine::Ref<engine::Text> m_DiamondText;
    engine::Ref<engine::Text> m_DoubleGoldText;
    engine::Ref<engine::Text> m_DoubleDiamondText;
    // Start points of the bursts.
    engine::Ref<engine::RectTransform> m_GoldImgRT;
    engine::Ref<engine::RectTransform> m_DiamondImgRT;
    engine::Ref<engine::RectTransform> m_DoubleGoldImgRT;
    engine::Ref<engine::RectTransform> m_DoubleDiamondImgRT;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_AdBtn;
    // Fades the advertisement button in.
    engine::Ref<engine::CanvasGroup> m_AdCanvasGroup;
    std::shared_ptr<engine::AudioClip> m_AudioClip;

    // The reward paid by this showing and the total after the advertisement.
    BigNumber mGold;
    BigNumber mDoubleGold;
    int mDiamond = 0;
    int mDoubleDiamond = 0;

    // The gold and diamonds that the levels gained pay; called before the panel shows. They are
    // added to the reward not yet paid, which the next showing (or the entrance running now,
    // through PayUnpaidReward) pays, so that no level's reward is lost or paid twice.
    void SetData(const BigNumber& _gold, int _diamond);
    // Levels were gained whose reward no showing has paid yet.
    bool HasUnpaidReward() const { return mUnpaid; }
    // Pays the unpaid reward into the showing that runs now: it is credited at once and joins
    // the figures on the panel.
    void PayUnpaidReward();
    // The end of the coin burst: the advertisement fades in, then the close button shows.
    void ShowAdBtn();
    void OnAdBtnClick();
    // The advertisement pays the reward a second time, and the panel then closes by itself.
    void AdFinishCallback();
    void AdFailedCallback();
    void HidePanel();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;
    // Levels gained while the panel hid show it again.
    void OnHideComplete() override;

  private:
    // The labels of the new level, the reward and its double.
    void ShowFigures();

    engine::Sequence mAdTween;
    BigNumber mUnpaidGold;
    int mUnpaidDiamond = 0;
    bool mUnpaid = false;

    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
