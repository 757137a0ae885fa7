// SlotController: building the grid, the drag that merges, swaps, moves or sells, the merge with
// its two flights, and the grid's timers (drops, automatic merging and the hints).
#include "game/economy/slot_controller.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/log/debug.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/big_number.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/slot_item.h"
#include "game/economy/slot_layout_controller.h"
#include "game/economy/top_panel.h"
#include "game/services/vibrate.h"
#include "game/ui/effect.h"
#include "game/ui/main_screen_links.h"

namespace {

// Keeps the gun grid on screen in step with the saved slot list and changes both through drags,
// merges and timed drops. Init builds one cell per saved entry, and from then on SavedId, not the
// picture, decides what a cell holds, with 0 for an empty one. A merge saves its result at once
// but shows it when the flying image lands, and _Locked keeps other actions off both cells in
// between. Update drives the hints, the drops and the automatic merge, which goes through the same
// Merge as a drag.
constexpr float kDropMargin = 50.0f;

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// The table's last key is the highest gun. It has no successor, so CanMerge and OnEndDrag keep it
// out of Merge.
int LastGunId() { return ConfigTable::枪械合成().Last().first; }

// Changes the list entry in memory without a bounds check. Callers pass a valid index and call
// Save once their writes are done, so a swap of two cells is saved as one step.
void SaveSlot(int index, int id) { UserData::Slots()[static_cast<std::size_t>(index)] = id; }

engine::Vector2 ScreenOf(engine::Vector3 world, const engine::PointerEventData& eventData) {
    return engine::RectTransformUtility::WorldToScreenPoint(eventData.pressEventCamera(), world);
}

// A whole number from a supply list entry; false for anything else.
bool ParseId(std::string_view text, int& id) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars stops at the first character that is no digit, so the end has to be compared as
    // well: " 12 " gives 12 after trimming, while "12a" stops at the a and is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

SlotController::SlotController() {
    // The name must match the string that MergeTip passes to Invoke.
    RegisterInvokable("PauseAllMergeTip", &SlotController::PauseAllMergeTip);
}

void SlotController::Start() {
    if (m_CursorImg) mCursorImgRT = m_CursorImg->rectTransform();
    if (m_GuideHandImg) mGuideHandImgRT = m_GuideHandImg->rectTransform();
}

engine::RectTransform* SlotController::CursorRT() {
    // Looks the transform up on first use, so a drag does not depend on Start having run.
    if (!mCursorImgRT && m_CursorImg) mCursorImgRT = m_CursorImg->rectTransform();
    return mCursorImgRT;
}

void SlotController::Init() {
    if (m_Container) m_Container->Init(this);
    SetShown(m_CursorImg, false);
    SetShown(m_GuideHandImg, false);
    _Items.clear();
    SaveableList<int>& slots = UserData::Slots();
    engine::Transform* parent = m_Container ? m_Container->transform() : transform();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Ref<engine::GameObject> cellObject =
            engine::Object::Instantiate(m_SlotPrefab, parent);
        if (!cellObject) continue;
        cellObject->SetName("gunslot_" + std::to_string(i));
        engine::Transform* cell = cellObject->transform();
        cell->SetLocalScale(engine::Vector3::one());
        cell->SetLocalRotation(engine::Quaternion::identity());
        engine::Vector3 local = cell->localPosition();
        local.z = 0.0f;
        cell->SetLocalPosition(local);
        engine::Ref<SlotItem> item = cellObject->GetComponent<SlotItem>();
        // An unopened box of the last run comes back as a plain gun.
        if (item) item->SetGun(slots[i], static_cast<int>(i), SlotType::None);
        _Items.push_back(item);
    }
    // The locks run parallel to _Items and all start open, so this has to follow the loop that
    // fills the cells.
    _Locked.assign(_Items.size(), false);
    _FlyImgs.clear();
    if (m_MergeFlyImg) {
        // The scene's own image is the first member of the flight pool; TakeFlyImg adds copies
        // when flights overlap.
        _FlyImgs.push_back(m_MergeFlyImg);
        SetShown(m_MergeFlyImg, false);
    }
    // Every road that puts a gun into the first free cell asks the helper; a cell held by a
    // flight is not free, even though its saved entry is already 0.
    engine::Ref<SlotController> self = this;
    // The helper may keep this function longer than the controller lives, so it holds a Ref and
    // answers false once the controller is gone.
    UserDataHelper::IsSlotHeld = [self](int _index) { return self && self->IsLocked(_index); };
    if (m_Container) m_Container->Refresh();
    if (m_RemoveImg) SlotItem::BuildPulse(this, mRemoveImgTween, m_RemoveImg->transform());
}

void SlotController::OnLevelUp() {
    if (m_Container) m_Container->Refresh();
}

// Changes the picture of one cell alone. AdGunSupplyBox and FreeGun write the saved entry
// themselves before they call it.
void SlotController::ItemSetGun(int _id, int _index, SlotType _slotBoxType) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= _Items.size() ||
        !_Items[static_cast<std::size_t>(_index)]) {
        engine::Debug::LogError("ItemSetGun: no grid cell " + std::to_string(_index));
        return;
    }
    _Items[static_cast<std::size_t>(_index)]->SetGun(_id, _index, _slotBoxType);
}

// A null item or an index outside the list reads as 0, the same as an empty cell, so callers can
// test the id without checking the item first.
int SlotController::SavedId(const SlotItem* item) {
    const SaveableList<int>& slots = UserData::Slots();
    if (!item || item->Index < 0 || static_cast<std::size_t>(item->Index) >= slots.size()) return 0;
    return slots[static_cast<std::size_t>(item->Index)];
}

// Empty cells, unopened boxes, cells held by a flight and the highest gun are all left out, so a
// pair of equal ids that pass this test can go to Merge.
bool SlotController::CanMerge(const SlotItem* item) const {
    if (!item || item->isBox || IsLocked(item->Index)) return false;
    const int id = SavedId(item);
    return id != 0 && id != LastGunId();
}

// An index outside the grid counts as not locked.
bool SlotController::IsLocked(int _index) const {
    return _index >= 0 && static_cast<std::size_t>(_index) < _Locked.size() &&
           _Locked[static_cast<std::size_t>(_index)];
}

void SlotController::SetLocked(int index, bool locked) {
    if (index >= 0 && static_cast<std::size_t>(index) < _Locked.size())
        _Locked[static_cast<std::size_t>(index)] = locked;
}

// Returns the first pair in grid order, with the lower index first. Ids 3, 5, 0, 5, 3 give {0, 4}:
// cell 0 finds its partner at cell 4 before cell 1 is tried. {-1, -1} means that nothing can
// merge.
std::pair<int, int> SlotController::GetMergeItemIndex() const {
    const int count = static_cast<int>(_Items.size());
    for (int i = 0; i < count; ++i) {
        const SlotItem* a = _Items[static_cast<std::size_t>(i)];
        if (!CanMerge(a)) continue;
        for (int j = i + 1; j < count; ++j) {
            const SlotItem* b = _Items[static_cast<std::size_t>(j)];
            if (CanMerge(b) && SavedId(b) == SavedId(a)) return {i, j};
        }
    }
    return {-1, -1};
}

engine::RectTransform* SlotController::GetContainerRT() const {
    return m_Container ? engine::RectTransform::From(m_Container->transform()) : nullptr;
}

void SlotController::PauseAllMergeTip() {
    for (const engine::Ref<SlotItem>& item : _Items)
        if (item) item->HideMergeTip();
    SetShown(m_GuideHandImg, false);
}

// --- Drag ---

void SlotController::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject;
    // The test of _Draging keeps a second finger from replacing the source of a drag that is under
    // way.
    if (!hit || !hit->name().starts_with("gunslot_icon") || _Draging) return;
    // The cell template nests cell, group and icon.
    engine::Transform* group = hit->transform()->parent();
    engine::Transform* cellTransform = group ? group->parent() : nullptr;
    SlotItem* cell = cellTransform ? cellTransform->GetComponent<SlotItem>().get() : nullptr;
    // A cell of a merge in flight keeps its gun until the flight lands.
    const int id = SavedId(cell);
    // Returning here leaves _SourceItem unset, so the OnEndDrag that follows finds no source and
    // drops nothing.
    if (!cell || id < 1 || cell->isBox || IsLocked(cell->Index)) return;
    _SourceItem = cell;
    _Draging = true;
    cell->Icon()->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    if (m_CursorImg) {
        m_CursorImg->SetSprite(cell->Icon()->sprite());
        FollowFinger(eventData);
        SetShown(m_CursorImg, true);
    }
    // Marks the unlocked cells that hold the same gun as the one picked up.
    for (const engine::Ref<SlotItem>& item : _Items)
        if (item && item.get() != cell && !IsLocked(item->Index) && SavedId(item) == id)
            item->ShowTargetTip();
    mRemoveImgTween.Restart();
}

void SlotController::OnDrag(engine::PointerEventData& eventData) { FollowFinger(eventData); }

void SlotController::FollowFinger(const engine::PointerEventData& eventData) {
    // When the screen point cannot be projected onto the image's plane, the image stays where it
    // was.
    engine::RectTransform* cursor = CursorRT();
    if (!cursor) return;
    engine::Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            cursor, eventData.position, eventData.enterEventCamera(), world))
        cursor->SetPosition(world);
}

void SlotController::OnEndDrag(engine::PointerEventData& eventData) {
    // Cleared before the early return below, since AutoMerge stands still as long as this flag is
    // set.
    _Draging = false;
    SetShown(m_CursorImg, false);
    engine::Ref<SlotItem> source = _SourceItem;
    if (!source) return;
    // A source emptied or taken by a merge while it was dragged has nothing to drop: it would
    // merge or sell a gun 0, which the merge table does not know, or a gun that has gone.
    const int sourceId = SavedId(source);
    if (sourceId > 0 && !IsLocked(source->Index)) {
        // The gun drops where the finger lets go; the drag image only follows the finger.
        const engine::Vector2 drop = eventData.position;
        // _SourceItem must still be set here: the search uses it to skip the dragged cell, which
        // would otherwise be found when the finger barely moved.
        SlotItem* target = EndDragFindItem(drop, eventData);
        if (target && IsLocked(target->Index)) {
            // A drop on a cell of a merge in flight leaves both guns where they are.
        } else if (target) {
            // Two equal guns merge, unless they are the highest, in which case both stay.
            // Different ids change places, and as an empty cell has id 0, a drop on one moves the
            // gun there.
            if (SavedId(target) == sourceId) {
                if (sourceId != LastGunId()) Merge(source, target);
            } else {
                Swap(source, target);
            }
        } else if (UserData::Guide() > 3 && InsideRemoveImg(drop, eventData)) {
            // Selling needs a drop on the bin, outside the reach of any usable cell, and a
            // tutorial step past 3.
            Sell(source);
        }
    }
    // This clean-up follows each outcome above, including a drop that changed nothing, so no
    // half-transparent icon or target mark remains.
    for (const engine::Ref<SlotItem>& item : _Items)
        if (item) item->ShowNormal();
    mRemoveImgTween.Complete();
    mRemoveImgTween.Pause();
    _SourceItem.Reset();
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

// Returns the first cell in grid order whose widened area holds the point, so where the margins of
// neighbours overlap the earlier cell wins. Inactive cells, unopened boxes and the dragged cell
// are passed over.
SlotItem* SlotController::EndDragFindItem(engine::Vector2 _endPos,
                                          const engine::PointerEventData& eventData) {
    for (const engine::Ref<SlotItem>& item : _Items) {
        if (!item || !item->gameObject()->activeInHierarchy()) continue;
        if (item.get() == _SourceItem.get() || item->isBox) continue;
        auto* rect = engine::RectTransform::From(item->transform());
        if (!rect) continue;
        // The pivot is the cell's top-left corner.
        const engine::Vector2 corner = ScreenOf(rect->position(), eventData);
        const float w = rect->rect().width;
        const float h = rect->rect().height;
        // Screen y grows upwards, so the cell reaches down from its corner. A corner at (200, 800)
        // with width 100 and height 120 accepts x from 150 to 350 and y from 630 to 850.
        if (corner.x - kDropMargin <= _endPos.x && _endPos.x <= corner.x + w + kDropMargin &&
            corner.y - h - kDropMargin <= _endPos.y && _endPos.y <= corner.y + kDropMargin)
            return item;
    }
    return nullptr;
}

bool SlotController::InsideRemoveImg(engine::Vector2 point,
                                     const engine::PointerEventData& eventData) const {
    if (!m_RemoveImg) return false;
    engine::RectTransform* bin = m_RemoveImg->rectTransform();
    const engine::Vector2 at = ScreenOf(bin->position(), eventData);
    const engine::Vector2 pivot = bin->pivot();
    const float w = bin->rect().width;
    const float h = bin->rect().height;
    // The position is that of the pivot, so the edges lie a pivot's share away on either side.
    // With the pivot at (0.5, 0.5), a position of (100, 100) and a size of 80 by 60, the area is x
    // 60 to 140 and y 70 to 130.
    return at.x - pivot.x * w <= point.x && point.x <= at.x + (1.0f - pivot.x) * w &&
           at.y - pivot.y * h <= point.y && point.y <= at.y + (1.0f - pivot.y) * h;
}

void SlotController::Swap(SlotItem* source, SlotItem* target) {
    // Both ids are read before the first SaveSlot, because SavedId reads the very list that the
    // swap overwrites.
    const int sourceId = SavedId(source);
    const int targetId = SavedId(target);
    target->SetGun(sourceId, target->Index, SlotType::None);
    source->SetGun(targetId, source->Index, SlotType::None);
    SaveSlot(target->Index, sourceId);
    SaveSlot(source->Index, targetId);
    UserData::Slots().Save();
}

void SlotController::Sell(SlotItem* source) {
    // The id has to be taken before the slot is cleared; the refund below still needs it.
    const int id = SavedId(source);
    source->SetGun(0, source->Index, SlotType::None);
    SaveSlot(source->Index, 0);
    UserData::Slots().Save();
    // The refund is the price of the latest gold purchase of this gun: the gold price once that
    // purchase is taken back (the base price when the gun was never bought with gold).
    UserDataHelper::SubBuyGunCount(id, 1);
    UserData::Gold(UserData::Gold() + UserDataHelper::GetGunGold(id));
}

// --- Merge ---

void SlotController::Merge(SlotItem* _currentSlot, SlotItem* _targetSlot) {
    // AutoMerge and OnEndDrag have tested the locks already. This guard stops a call with a
    // missing, repeated or held cell before anything is changed.
    if (!_currentSlot || !_targetSlot || _currentSlot == _targetSlot ||
        IsLocked(_currentSlot->Index) || IsLocked(_targetSlot->Index)) {
        engine::Debug::LogError("Merge: a cell is missing or still held by a merge in flight");
        return;
    }
    // The target's id is not compared here: callers must pass two equal guns below the highest.
    // Two guns 4 become one gun 5.
    const int oldId = SavedId(_currentSlot);
    const int newId = oldId + 1;
    bool isNewGun = false;
    // Whether the gun is new has to be decided now and carried to the landing, because raising
    // MaxMergeGunId here would make the same test fail later.
    if (UserData::MaxMergeGunId() < newId) {
        UserData::CurrentGunID(newId);
        UserData::MaxMergeGunId(newId);
        isNewGun = true;
    }
    // Position and picture are taken before SetGun empties the source cell, as the flight is to
    // show the gun that was there.
    engine::Image* fromIcon = _currentSlot->Icon();
    const engine::Vector3 from = fromIcon->transform()->position();
    const engine::Vector3 to = _targetSlot->Icon()->transform()->position();
    const std::shared_ptr<engine::Sprite> sprite = fromIcon->sprite();
    _currentSlot->SetGun(0, _currentSlot->Index, SlotType::None);
    // The saved list holds the result at once; the target shows it when the flight arrives, and
    // until then both cells are locked.
    const int currentIndex = _currentSlot->Index;
    const int targetIndex = _targetSlot->Index;
    // Saving before the flight means that a game closed during it still keeps the merged gun.
    SaveSlot(targetIndex, newId);
    SaveSlot(currentIndex, 0);
    UserData::Slots().Save();
    SetLocked(currentIndex, true);
    SetLocked(targetIndex, true);

    engine::Ref<SlotController> self = this;
    engine::Ref<SlotItem> target = _targetSlot;
    engine::Ref<engine::Image> fly = TakeFlyImg();
    // Runs after Merge has returned, so it captures its values by copy and holds Refs that it
    // tests before use.
    auto arrival = [self, target, fly, currentIndex, targetIndex, oldId, newId, isNewGun] {
        if (!self) return;
        // Hiding the image also returns it to the pool, since TakeFlyImg takes an inactive image
        // as free.
        SetShown(fly, false);
        // Both locks are released before the target is tested, so a target that has gone does not
        // leave the source cell locked.
        self->SetLocked(currentIndex, false);
        self->SetLocked(targetIndex, false);
        if (!target) return;
        target->SetGun(newId, target->Index, SlotType::Merge);
        engine::Vector3 levelPos;
        // Without this link the experience flight heads for the default position instead of the
        // level label.
        if (MainScreenLinks::GetPlayerLvPos) {
            const engine::Vector2 lv = MainScreenLinks::GetPlayerLvPos();
            levelPos = {lv.x, lv.y, 0.0f};
        }
        // The experience is that of the merged gun, not of the result: two guns 4 pay the amount
        // in row 4.
        self->ShowAddExpEffect(target->Icon()->transform()->position(), levelPos, [oldId] {
            UserData::Exp(UserData::Exp() + BigNumber(ConfigTable::枪械合成().Get(oldId).合成经验));
            MainScreenLinks::Call(MainScreenLinks::RefreshExpUI);
        });
        Vibrate::Begin(10);
        if (isNewGun) MainScreenLinks::Call(MainScreenLinks::ShowUnlockGunPanel, newId);
    };
    // With no image to fly, the merge finishes at once, and the locks set above are released in
    // the same call.
    if (!fly) {
        arrival();
        return;
    }
    fly->SetSprite(sprite);
    fly->rectTransform()->SetPosition(from);
    // Showing the image also marks it as taken for a merge that starts while this one is in
    // flight.
    SetShown(fly, true);
    engine::DOMove(fly->rectTransform(), to, 0.1f).OnComplete(arrival);
}

// Hands out a hidden image of the pool and makes a copy when all are in flight, so the pool grows
// to the largest number of flights seen at once. The caller has to show the image, or the next
// call may return the same one.
engine::Image* SlotController::TakeFlyImg() {
    for (const engine::Ref<engine::Image>& image : _FlyImgs)
        if (image && !image->gameObject()->activeSelf()) return image;
    if (!m_MergeFlyImg) return nullptr;
    // The copy stands right above the original, so that every flight stays under the drag image.
    engine::RectTransform* model = m_MergeFlyImg->rectTransform();
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create<engine::RectTransform>(
        m_MergeFlyImg->gameObject()->name(), model->parent());
    copy->SetLayer(m_MergeFlyImg->gameObject()->layer());
    engine::RectTransform* rect = engine::RectTransform::From(copy->transform());
    rect->SetAnchorMin(model->anchorMin());
    rect->SetAnchorMax(model->anchorMax());
    rect->SetPivot(model->pivot());
    rect->SetSizeDelta(model->sizeDelta());
    rect->SetSiblingIndex(model->GetSiblingIndex() + 1);
    engine::Ref<engine::Image> image = copy->AddComponent<engine::Image>();
    image->SetPreserveAspect(m_MergeFlyImg->preserveAspect());
    // The copy must not catch the pointer: OnBeginDrag looks at the object that was hit, and an
    // image above the cells would hide their icons from it.
    image->SetRaycastTarget(false);
    copy->SetActive(false);
    _FlyImgs.push_back(image);
    return image;
}

void SlotController::ShowAddExpEffect(engine::Vector3 _startPos, engine::Vector3 _endPos,
                                      std::function<void()> _callback) {
    // While a panel is open the experience is credited without its flight.
    if (MainScreenLinks::IsShowPanel || !m_AddExpFlyEffect || !m_AddExpBombEffect) {
        if (_callback) _callback();
        return;
    }
    // Setting a world position can leave a depth in local space, so z is put back to 0 afterwards.
    auto placeFlat = [](engine::Transform* t, engine::Vector3 at) {
        t->SetPosition(at);
        engine::Vector3 local = t->localPosition();
        local.z = 0.0f;
        t->SetLocalPosition(local);
    };
    placeFlat(m_AddExpFlyEffect, _startPos);
    placeFlat(m_AddExpBombEffect, _endPos);
    m_AddExpFlyEffect->gameObject()->SetActive(true);
    engine::Ref<engine::Transform> fly = m_AddExpFlyEffect;
    engine::Ref<engine::Transform> bomb = m_AddExpBombEffect;
    engine::DOMove(fly.get(), bomb->position(), 0.4f)
        .OnComplete([fly, bomb, callback = std::move(_callback)] {
            if (fly) fly->gameObject()->SetActive(false);
            if (bomb)
                if (auto effect = bomb->GetComponent<Effect>()) effect->Play(0.5f);
            // Called outside the tests for the two effects, so the experience is credited even
            // when one of them has gone during the flight.
            if (callback) callback();
        });
}

// --- Timers ---

void SlotController::Update() {
    const float dt = engine::Time::deltaTime();
    // The hint timer runs on during drags and open panels, unlike the automatic merge below.
    mMergeTipTime += dt;
    if (mMergeTipTime >= static_cast<float>(Cfg::MergeTipTime)) {
        mMergeTipTime = 0.0f;
        MergeTip();
    }
    // Pending supply boxes come before free guns. While any is left, one is tried per frame and
    // the free gun timer stands still, keeping the time it has gathered.
    if (UserData::GunSupplyBoxNum() >= 1) {
        AdGunSupplyBox();
    } else {
        mFreeTime += dt;
        if (mFreeTime >= static_cast<float>(Cfg::FreeGunTime)) {
            mFreeTime = 0.0f;
            FreeGun();
        }
    }
    // The automatic merge waits while a gun is being dragged, so that it never merges away the
    // gun under the finger.
    if (UserData::AutoMergeTime() >= 1 && !MainScreenLinks::IsShowPanel && !_Draging) {
        // The time is kept, not reset, while a drag or a panel holds the merge back, so waiting
        // resumes where it stopped.
        mAutoMergeTime += dt;
        if (mAutoMergeTime > static_cast<float>(Cfg::AutoMergeTimeSpan)) {
            mAutoMergeTime = 0.0f;
            AutoMerge();
        }
    }
}

void SlotController::MergeTip() {
    const auto [x, y] = GetMergeItemIndex();
    // With no pair left the player can gain room by selling, so the hint turns to the bin, with
    // its count of rounds starting again.
    if (x == -1 || y == -1) {
        mRemoveTipShowNum = 0;
        RemoveTip();
        return;
    }
    _Items[static_cast<std::size_t>(x)]->ShowMergeTip();
    _Items[static_cast<std::size_t>(y)]->ShowMergeTip();
    Invoke("PauseAllMergeTip", 5.0f);
}

// Shows the way from the weakest gun to the bin, then calls itself again when the hand's sequence
// ends. The count lets rounds 0 to 3 play and ends on the next call, which makes four showings of
// about 1.4 s: 0.2 + 0.5 + 0.2 + 0.5.
void SlotController::RemoveTip() {
    // A free cell makes selling needless. As this is asked again on each round, the repetition
    // also ends once a cell becomes free.
    if (UserDataHelper::GetNullSlotIndex() != -1) return;
    if (mRemoveTipShowNum > 3) {
        mRemoveImgTween.Complete();
        mRemoveImgTween.Pause();
        PauseAllMergeTip();
        return;
    }
    // One unopened box is enough to call the hint off.
    for (const engine::Ref<SlotItem>& item : _Items)
        if (item && item->isBox) return;
    // The lowest-level usable gun, the first of equal levels; cell 0 when none is usable.
    SlotItem* chosen = nullptr;
    int chosenLevel = 0;
    for (const engine::Ref<SlotItem>& item : _Items) {
        if (!item || !item->IsUse()) continue;
        const int level = ConfigTable::枪械合成().Get(item->CfgId).等级;
        if (!chosen || level < chosenLevel) {
            chosen = item;
            chosenLevel = level;
        }
    }
    if (!chosen && !_Items.empty()) chosen = _Items.front();
    if (!chosen) return;
    chosen->ShowMergeTip();
    mRemoveImgTween.Restart();
    // Without the hand or the bin image, the chosen cell's tip and the bin's pulse still start,
    // but no sequence is there to call the next round.
    if (m_GuideHandImg && m_RemoveImg) {
        engine::RectTransform* hand = m_GuideHandImg->rectTransform();
        hand->SetPosition(chosen->Icon()->transform()->position());
        SetShown(m_GuideHandImg, true);
        engine::Ref<SlotController> self = this;
        engine::Sequence::Create()
            .AppendInterval(0.2f)
            .Append(engine::DOMove(hand, m_RemoveImg->transform()->position(), 0.5f))
            .AppendInterval(0.2f)
            .AppendCallback([self] {
                if (self) SetShown(self->m_GuideHandImg, false);
            })
            .AppendInterval(0.5f)
            .AppendCallback([self] {
                if (self) self->RemoveTip();
            });
    }
    ++mRemoveTipShowNum;
}

// Puts one supply box into the first free cell, with a gun drawn from the list in the row of the
// player's top gun. With no free cell the box stays pending and Update tries again on the next
// frame.
void SlotController::AdGunSupplyBox() {
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) return;
    const int top = UserDataHelper::GetTopGunID();
    const std::string list = ConfigTable::枪械合成().Get(top).豪华宝箱;
    // An entry of "0" means that this gun has no supply list, so all pending boxes are dropped;
    // otherwise Update would keep coming back here and never reach the free guns.
    if (list == "0") {
        UserData::GunSupplyBoxNum(0);
        return;
    }
    std::vector<std::string_view> entries;
    std::string_view rest = list;
    // Splits at the commas: "3,4,5" gives three entries and "7" gives one, because substr takes
    // the whole rest when no comma is found. The entries are views into list, which therefore has
    // to outlive them.
    while (true) {
        const std::size_t comma = rest.find(',');
        entries.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    const int pick = engine::Random::Range(0, static_cast<int>(entries.size()));
    int id = 0;
    // An entry that is no whole number leaves the cell and the box count untouched, so the box
    // stays pending for another draw.
    if (!ParseId(entries[static_cast<std::size_t>(pick)], id)) {
        engine::Debug::LogError("枪械合成配置表中，豪华宝箱错误，枪械id = " + std::to_string(top));
        return;
    }
    // The entry is saved before the cell is drawn, so later reads through SavedId agree with what
    // the cell shows.
    SaveSlot(index, id);
    UserData::Slots().Save();
    UserData::GunSupplyBoxNum(UserData::GunSupplyBoxNum() - 1);
    ItemSetGun(id, index, SlotType::Ad);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void SlotController::FreeGun() {
    // With no empty cell this period's free gun is skipped.
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) return;
    // The id is read at the moment of the drop, so a change of FreeGunID takes effect with the
    // next free gun.
    const int id = UserData::FreeGunID();
    SaveSlot(index, id);
    UserData::Slots().Save();
    ItemSetGun(id, index, SlotType::Free);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void SlotController::AutoMerge() {
    const auto [x, y] = GetMergeItemIndex();
    if (x == -1 || y == -1) return;
    // The pair has passed CanMerge with equal ids, which is what Merge requires. The gun with the
    // lower index flies to the higher one, where the result appears.
    Merge(_Items[static_cast<std::size_t>(x)], _Items[static_cast<std::size_t>(y)]);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}
