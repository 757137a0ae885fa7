// EventSystem: press, release, hover, drag and scroll, in that order within a frame, so a press and
// a release that fall into one frame still make a click.
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/detail/ui_frame_hooks.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

namespace {
// Kept in the order of enabling, without duplicates; the last entry is what current() answers. The
// pointers are plain, so each system has to take itself out before it dies.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// The nearest object that both chains share, or null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // The walk starts at a itself and goes outward, so the first match is the innermost shared
    // object. For panel/ok and panel/cancel it is panel.
    for (Transform* t = a->transform(); t; t = t->parent()) {
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

EventSystem::EventSystem() = default;
// Erasing a pointer that is not in the list does nothing, so this is harmless after OnDisable has
// already removed it.
EventSystem::~EventSystem() { std::erase(Systems(), this); }

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
    detail::UiFrameHooks::EnsureInstalled();
    // Removing the old entry first moves a system that is enabled again to the end instead of
    // listing it twice.
    std::erase(Systems(), this);
    Systems().push_back(this);
}

// If this was the current system, the one enabled before it takes over.
void EventSystem::OnDisable() { std::erase(Systems(), this); }

// Answers from the hover state the last HandleEnterExit left; no new raycast is made.
bool EventSystem::IsPointerOverGameObject() const { return data_.pointerEnter.get() != nullptr; }

void EventSystem::RaycastAll(const PointerEventData& eventData,
                             std::vector<RaycastResult>& results) const {
    // The raycaster appends, so hits from an earlier call would otherwise stay in the list.
    results.clear();
    GraphicRaycaster::RaycastAll(eventData.position, results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll(screenPoint, results);
    return results;
}

void EventSystem::Process(const PointerSample& sample) {
    data_.Reset();
    // Until the pointer does anything it has no place on the screen to hover.
    if (!seen_ && !sample.held && !sample.pressedThisFrame && !sample.releasedThisFrame &&
        sample.scrollDelta == Vector2::zero() && sample.position == Vector2::zero()) {
        return;
    }
    // Must come before the position is overwritten. The first sample has no earlier position, so
    // it counts as no movement rather than a jump.
    data_.delta = seen_ ? sample.position - data_.position : Vector2::zero();
    data_.position = sample.position;
    data_.scrollDelta = sample.scrollDelta;
    seen_ = true;

    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll(data_.position, results);
    // Results come topmost first. With no hit the default result stands in, and the handlers below
    // run with nothing under the pointer.
    data_.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
    GameObject* over = data_.pointerCurrentRaycast.gameObject.get();

    if (sample.pressedThisFrame) Press(over);
    if (sample.releasedThisFrame) Release(over);
    HandleEnterExit(over);
    // Release has already cleared pointerDrag, so the frame of a release sends end drag but no
    // further drag.
    ProcessDrag();
    ProcessScroll();
}

void EventSystem::Press(GameObject* over) {
    data_.eligibleForClick = true;
    data_.delta = Vector2::zero();
    data_.dragging = false;
    // Set before OnInitializePotentialDrag is sent, so a handler that clears it there makes the
    // drag begin without waiting for the threshold.
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, data_, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still has to be remembered as pressed, or Release would
    // have nothing to compare with.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    // Each press is measured against the one before it, not the first: presses on one object at
    // 1.0, 1.2 and 1.4 seconds count 1, 2, 3. lastPress_ is needed because Release clears
    // pointerPress.
    if (pressed && pressed == lastPress_.get() && now - data_.clickTime < 0.3f) {
        ++data_.clickCount;
    } else {
        data_.clickCount = 1;
    }
    data_.clickTime = now;
    data_.pointerPress = pressed;
    data_.rawPointerPress = over;
    lastPress_ = pressed;

    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data_.pointerDrag.get()) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Release(GameObject* over) {
    if (GameObject* pressed = data_.pointerPress.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_, &IPointerUpHandler::OnPointerUp);
    }
    // Compares handlers, not the graphics hit: pressing a button's label and releasing over its
    // icon still clicks when both lead up to the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again because the pointer up handler may have destroyed the object.
    GameObject* pressed = data_.pointerPress.get();
    if (pressed && pressed == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data_,
                                                     &IPointerClickHandler::OnPointerClick);
    }
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    // A candidate that never passed the threshold got no begin drag, so it gets no end drag
    // either.
    if (GameObject* drag = data_.pointerDrag.get(); drag && data_.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, data_, &IEndDragHandler::OnEndDrag);
    }
    data_.dragging = false;
    data_.pointerDrag = nullptr;
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    auto exitAll = [this] {
        std::vector<Ref<GameObject>> hovered;
        // The list is emptied before any handler runs, and the loop walks its own copy.
        hovered.swap(data_.hovered);
        for (const Ref<GameObject>& h : hovered) {
            if (GameObject* go = h.get()) {
                ExecuteEvents::Execute<IPointerExitHandler>(go, data_,
                                                            &IPointerExitHandler::OnPointerExit);
            }
        }
    };
    GameObject* oldEnter = data_.pointerEnter.get();
    // Also covers a hovered object that was destroyed: its surviving ancestors get their exit from
    // the list, then the whole new chain is entered.
    if (!newEnter || !oldEnter) {
        exitAll();
        if (!newEnter) {
            data_.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter) return;
    GameObject* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            // Shared ancestors stay hovered. Moving from panel/ok to panel/cancel sends exit to ok
            // and enter to cancel, and nothing to panel.
            if (common && t == common->transform()) break;
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, data_,
                                                        &IPointerExitHandler::OnPointerExit);
            std::erase_if(data_.hovered, [go](const Ref<GameObject>& h) { return h.get() == go; });
        }
    }
    data_.pointerEnter = newEnter;
    // The hovered list stays innermost first: the newly entered chain goes in front of the
    // ancestors it shares with the old one.
    std::vector<Ref<GameObject>> entered;
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        entered.emplace_back(go);
    }
    // The chain is collected and the list updated before the first enter call, so a handler that
    // re-parents objects does not change who is notified.
    data_.hovered.insert(data_.hovered.begin(), entered.begin(), entered.end());
    for (const Ref<GameObject>& e : entered) {
        if (GameObject* go = e.get()) {
            ExecuteEvents::Execute<IPointerEnterHandler>(go, data_,
                                                         &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

void EventSystem::ProcessDrag() {
    GameObject* drag = data_.pointerDrag.get();
    if (!data_.isPointerMoving() || !drag) return;
    if (!data_.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root. With the default 10, a move of (6, 8) gives 100 and
        // begins the drag; (7, 7) gives 98 and does not.
        if (!data_.useDragThreshold ||
            (data_.pressPosition - data_.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
            data_.dragging = true;
        }
    }
    if (!data_.dragging) return;
    GameObject* pressed = data_.pointerPress.get();
    // When one object took both the press and the drag, the press is kept, and a release over it
    // can still click.
    if (pressed != drag) {
        // The press turned into a drag of something else: the pressed object is let go
        // without a click.
        if (pressed) {
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, data_,
                                                      &IPointerUpHandler::OnPointerUp);
        }
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
    }
    // Read again, since the begin drag or pointer up handlers may have destroyed the object. The
    // first drag event follows begin drag in the same frame.
    if (GameObject* d = data_.pointerDrag.get()) {
        ExecuteEvents::Execute<IDragHandler>(d, data_, &IDragHandler::OnDrag);
    }
}

void EventSystem::ProcessScroll() {
    // Runs after HandleEnterExit, so pointerEnter is this frame's target; when it is null the
    // event reaches nobody.
    if (!data_.isScrolling()) return;
    // The wheel goes to what the pointer hovers, whether or not a button is held.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data_.pointerEnter.get(), data_,
                                                    &IScrollHandler::OnScroll);
}

}  // namespace engine
