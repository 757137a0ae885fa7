// SlotController: the merge grid's controller. It builds the cells from the saved slot list, turns
// a drag on a gun into a merge, a swap, a move into an empty cell or a sale on the bin, saves the
// slot list after every change, plays the merge and experience flights, and runs the grid's
// timers: free-gun and supply drops, automatic merging, merge hints and the sell hint.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/event_handlers.h"
#include "game/economy/slot_type.h"

namespace engine {
class Image;
class ObjectTemplate;
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace engine

class SlotItem;
class SlotLayoutController;

class SlotController : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
  public:
    SlotController();

    // Editor values of the scene.
    std::shared_ptr<engine::ObjectTemplate> m_SlotPrefab;
    engine::Ref<SlotLayoutController> m_Container;
    // The drag image under the finger.
    engine::Ref<engine::Image> m_CursorImg;
    // The gun that flies from a merged cell to its target. It is drawn over the cells and under
    // the drag image; a flight that starts while another one is under way takes a copy of it.
    engine::Ref<engine::Image> m_MergeFlyImg;
    // The hand of the sell hint.
    engine::Ref<engine::Image> m_GuideHandImg;
    // The sell bin.
    engine::Ref<engine::Image> m_RemoveImg;
    // The experience marker that flies from a merged cell to the level label, and the burst at
    // the label (it carries an Effect).
    engine::Ref<engine::Transform> m_AddExpFlyEffect;
    engine::Ref<engine::Transform> m_AddExpBombEffect;

    bool _Draging = false;
    // The cell whose gun is being dragged; null when none.
    engine::Ref<SlotItem> _SourceItem;
    // The bin pulse, paused between drags.
    engine::Sequence mRemoveImgTween;
    engine::Ref<engine::RectTransform> mCursorImgRT;
    engine::Ref<engine::RectTransform> mGuideHandImgRT;
    float mMergeTipTime = 0.0f;
    float mFreeTime = 0.0f;
    float mAutoMergeTime = 0.0f;
    int mRemoveTipShowNum = 0;

    // The cells in slot order.
    const std::vector<engine::Ref<SlotItem>>& Items() const { return _Items; }

    // Builds the grid from the saved slots; called once by the main screen controller.
    void Init();
    // Lays the grid out again after a level rise (more cells may unlock).
    void OnLevelUp();
    // Shows gun _id in cell _index with the arrival of _slotBoxType. It saves nothing: the caller
    // has written that entry of the slot list and saved it.
    void ItemSetGun(int _id, int _index, SlotType _slotBoxType);
    // The first mergeable pair of cells (lowest first index, then lowest second), or (-1, -1).
    std::pair<int, int> GetMergeItemIndex() const;
    engine::RectTransform* GetContainerRT() const;
    // Stops every cell's merge wobble and hides the hint hand.
    void PauseAllMergeTip();
    // Merges the gun of _currentSlot into _targetSlot (both hold the same id): the slot list is
    // saved at once, the gun flies over in 0.1 s, the experience flies to the level label. Both
    // cells stay locked until the gun has landed. A locked or missing cell is refused with an
    // error, and nothing changes.
    void Merge(SlotItem* _currentSlot, SlotItem* _targetSlot);
    // Whether cell _index is one of the two cells of a merge still in flight. The target of a
    // flight shows the lower gun while the saved list already holds the merged one, so nothing
    // may drag from, drop on, merge or fill a locked cell until it lands. False for an index
    // outside the grid.
    bool IsLocked(int _index) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Steps of the per-frame timers.
    void MergeTip();
    void RemoveTip();
    void AdGunSupplyBox();
    void FreeGun();
    void AutoMerge();

  protected:
    void Start() override;
    void Update() override;

  private:
    void ShowAddExpEffect(engine::Vector3 _startPos, engine::Vector3 _endPos,
                          std::function<void()> _callback);
    // The cell the gun was dropped on: the first in slot order, active, not the source and not an
    // unopened box, whose rectangle widened by 50 on every side holds the point. A cell locked by
    // a flight can be the answer, so that a drop on it does not fall through to its neighbour.
    SlotItem* EndDragFindItem(engine::Vector2 _endPos, const engine::PointerEventData& eventData);
    // The gun saved for a cell: what every decision of the grid goes by.
    static int SavedId(const SlotItem* item);
    // A cell that the pair finder may take: an unlocked, opened cell whose saved gun can merge.
    bool CanMerge(const SlotItem* item) const;
    void SetLocked(int index, bool locked);
    // An idle flight image, copied from m_MergeFlyImg when every one of them is flying; null
    // without m_MergeFlyImg.
    engine::Image* TakeFlyImg();
    // Puts the drag image under the finger.
    void FollowFinger(const engine::PointerEventData& eventData);
    bool InsideRemoveImg(engine::Vector2 point, const engine::PointerEventData& eventData) const;
    void Swap(SlotItem* source, SlotItem* target);
    void Sell(SlotItem* source);
    engine::RectTransform* CursorRT();

    std::vector<engine::Ref<SlotItem>> _Items;
    // One flag per cell: held by a merge in flight.
    std::vector<bool> _Locked;
    std::vector<engine::Ref<engine::Image>> _FlyImgs;
};
