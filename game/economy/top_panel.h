// TopPanel: the bar at the top of the main screen with the player level and its experience bar,
// gold with the income per second, and diamonds. It also plays the reward bursts: coins or
// diamonds pop out at a point and fly one after the other to their counter.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/big_number.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ObjectTemplate;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class TopPanel : public engine::Component {
  public:
    // The kind of a burst's icons.
    enum class showType : int { Gold = 0, Diamond = 1 };

    // Editor values of the scene.
    engine::Ref<engine::Text> m_UserLevel;
    engine::Ref<engine::Image> m_UserExpBar;
    engine::Ref<engine::Text> m_Gold;
    engine::Ref<engine::Text> m_Profit;
    engine::Ref<engine::Text> m_Diamond;
    engine::Ref<engine::Button> m_PlayerInfoBtn;
    engine::Ref<engine::RectTransform> m_GoldImgRT;
    engine::Ref<engine::RectTransform> m_DiamondImgRt;
    std::shared_ptr<engine::ObjectTemplate> m_GoldObj;
    std::shared_ptr<engine::ObjectTemplate> m_DiamondObj;
    engine::Ref<engine::Transform> m_ObjParent;

    // Every icon ever made, reused once inactive; the icons of the running burst still to fly.
    std::vector<engine::Ref<engine::GameObject>> mGoldPool;
    std::vector<engine::Ref<engine::GameObject>> mDiamondPool;
    std::vector<engine::Ref<engine::GameObject>> mGolds;
    std::vector<engine::Ref<engine::GameObject>> mDiamonds;
    // max(n, 15) for a running diamond burst of n, and the figure shown while it counts up.
    int ShowDiamondNum = 0;
    BigNumber CurrentDiamond;

    // Experience, gold and diamonds.
    void RefreshUI();
    void RefreshExpUI();
    // Gold and the income per second of the guns in the grid, boosts applied.
    void RefreshGoldUI();
    void RefreshDiamondUI();
    // World x and y of the level label: where the merge experience flies to.
    engine::Vector2 GetPlayerLvPos() const;
    // The bursts only animate: the caller has credited the amount already. A count of 0 or less
    // does nothing and never runs the callback. Gold bursts always fly 15 coins; diamond bursts
    // fly one icon per diamond up to 15, and the figure climbs as they arrive. A burst of a kind
    // that starts while another of that kind runs ends the older one at once, its callback
    // included, so that no callback is lost; the older icons still flying stop where they are,
    // so the figure never climbs past the true total.
    void ShowAddGoldTween(engine::Vector3 _startPos, int _goldNum, std::function<void()> _callback);
    void ShowAddDiamondTween(engine::Vector3 _startPos, int _diamondNum,
                             std::function<void()> _callback);
    void OnPlayerInfoBtnClick();

  protected:
    void Start() override;

  private:
    struct Burst {
        engine::RoutineHandle routine;
        std::function<void()> end;
    };

    void StartBurst(showType kind, engine::Vector3 start, int count,
                    std::function<void()> callback);
    // Ends a running burst of the kind now: its end action (refresh and callback) runs once.
    void FinishBurst(showType kind);
    engine::Routine CreateObj(engine::Vector3 _startPos, int _count, showType _type);
    // Sends the first icon still waiting on its way to the counter.
    void FlyObj(showType _type);
    engine::GameObject* GetIcon(showType _type);
    void OnIconArrived(showType _type, engine::GameObject* icon);
    std::vector<engine::Ref<engine::GameObject>>& Flying(showType kind);
    std::vector<engine::Ref<engine::GameObject>>& Pool(showType kind);

    std::array<Burst, 2> bursts;
    // The profile button's listener; it ends with the bar.
    engine::ScopedConnection playerInfoClicked;
};
