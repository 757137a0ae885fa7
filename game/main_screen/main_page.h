// MainPage: the idle page under the top bar, around the merge grid. Its buttons buy the quick-buy
// gun, open the store, the gun choice, the supply box and the settings, and start ordinary and
// challenge battles; it shows the income multiplier, the battle gun, the stage, the red dot of the
// store's free gun, the challenge state and the sell bin, and runs the supply-box and store timers.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/frame_milliseconds.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class MainPage : public engine::Component {
  public:
    MainPage();

    // Editor values of the scene.
    engine::Ref<engine::Button> m_QuickBuyBtn;
    engine::Ref<engine::Button> m_StoreBtn;
    engine::Ref<engine::Button> m_ChangeGunBtn;
    engine::Ref<engine::Button> m_SupplyBoxBtn;
    engine::Ref<engine::Button> m_GameStartBtn;
    engine::Ref<engine::Button> m_ChallengeBtn;
    engine::Ref<engine::Button> m_SettingBtn;
    engine::Ref<engine::Text> m_QuickBuyGold;
    engine::Ref<engine::Text> m_GunName;
    engine::Ref<engine::Text> m_SupplyBoxTime;
    engine::Ref<engine::Text> m_ProfitPower;
    engine::Ref<engine::Text> m_StageTip;
    engine::Ref<engine::Text> m_ChallengeTipTxt;
    engine::Ref<engine::Image> m_QuickBuyGunImg;
    engine::Ref<engine::Image> m_GunStoreRedPointImg;
    engine::Ref<engine::Image> m_ChallengeAdImg;
    engine::Ref<engine::Image> m_RemoveImg;
    engine::Ref<engine::GameObject> m_SupplyBox;

    // Gun offered by quick buy, chosen by every refresh.
    int mQuickBuyGunId = 0;
    // The battle gun last announced through UIMain::ChangeGunHandle; gun ids start at 1, so the
    // first refresh always announces.
    int mCurrentShowGunId = 0;
    // Milliseconds the shown supply box has left (0 while hidden), and until the hidden one shows.
    int mSupplyBoxLifeTime = 0;
    int mSupplyBoxTimeSpan = 0;
    // Merge level of the highest gun in the grid that opens the challenges.
    int mergeLv = 5;

    // Every label, the quick-buy offer, the red dot, the challenge button and the sell bin.
    void RefreshUI();
    // Makes a gun the battle gun and announces it.
    void SetGunID(int _gunId);
    // The start button's action.
    void GameStart();
    engine::RectTransform* GetGameStartBtnRT() const;
    engine::RectTransform* GetQuickBuyBtnRT() const;
    // The highest gun id affordable among the top gun's gold level and the four ids below it
    // (never below 1); the lowest of them when none is affordable.
    int GetQuickBuyGunIdByGold() const;
    void RefreshChallengeUI();

    void OnQuickBuyClick();
    void OnStoreBtnClick();
    void OnChangeGunBtnClick();
    void OnSupplyBoxBtnClick();
    void OnGameStartBtnClick();
    void OnChallengeBtnClick();
    void OnSettingBtnClick();
    // The challenge advertisement's completion (also a free try) and failure.
    void FinishCall();
    void FailedCall();

  protected:
    void Start() override;
    void Update() override;

  private:
    void HideSupplyBox();

    // The time the page's countdowns lose each frame.
    FrameMilliseconds mFrameMs;
    // The page's button listeners; they end with the page.
    std::vector<engine::ScopedConnection> connections;
};
