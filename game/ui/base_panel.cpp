// BasePanel: the shared show and hide animations of the modal panels.
#include "game/ui/base_panel.h"

#include <utility>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/platform/screen.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/main_screen_links.h"

using engine::Vector3;

namespace {

// The panels between the start of their show and the start of their hide. A handle of a panel
// that has gone with its scene reads as null and counts no more.
std::vector<engine::Ref<BasePanel>>& ShowingPanels() {
    // The list is built and the reset subscription made once, on the first call; later calls only
    // hand back the same list. A reset empties the list but keeps the subscription.
    static std::vector<engine::Ref<BasePanel>>& panels = []() -> auto& {
        static std::vector<engine::Ref<BasePanel>> list;
        engine::Engine::resetting().Subscribe([] { list.clear(); });
        return list;
    }
    ();
    return panels;
}

}  // namespace

// Enters or removes this panel in the list and derives the shared flag from what is left. With two
// panels up, hiding one leaves the flag true; it falls when the second starts to hide.
void BasePanel::SetShowing(bool value) {
    showing = value;
    std::vector<engine::Ref<BasePanel>>& panels = ShowingPanels();
    // Taking this panel out before adding it keeps it in the list at most once, even when Show is
    // called on a panel that is already showing. Dead handles must go too, or the emptiness test
    // below would count them.
    std::erase_if(panels,
                  [this](const engine::Ref<BasePanel>& panel) { return !panel || panel == this; });
    if (value) panels.emplace_back(this);
    MainScreenLinks::IsShowPanel = !panels.empty();
}

// A panel destroyed while showing never reaches Hide, so it gives up its place in the list here.
void BasePanel::OnDestroy() {
    if (showing) SetShowing(false);
}

void BasePanel::Start() {
    if (m_BlackMask) blackMaskClicked = m_BlackMask->onClick.Connect([this] { Hide(0.3f); });
    ChildStart();
}

engine::Transform* BasePanel::GetContentTransform() {
    engine::Transform* content = m_PanelContent ? m_PanelContent.get() : transform();
    // The resting place and scale are recorded once, on the first call. Show and Hide call this
    // before they move or scale the content, so a later call in mid-animation cannot overwrite
    // them with a passing value.
    if (!HasOriginalData && content) {
        originalLocalPosition = content->localPosition();
        originalLocalScale = content->localScale();
        HasOriginalData = true;
    }
    return content;
}

engine::CanvasGroup* BasePanel::GetCanvasGroup(engine::Transform* content) {
    engine::Ref<engine::CanvasGroup> group = content->GetComponent<engine::CanvasGroup>();
    if (!group) group = content->gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
    return group.get();
}

// The local position just outside the screen on the side of the easing; the other axis keeps its
// present value. With a screen 750 wide and content 600 wide, halfX is 375 + 300 = 675, so a left
// slide uses x = -675. Content with a centred pivot then spans -975 to -375, ending at the left
// edge of a parent centred on the screen. Easings that do not slide get zero.
Vector3 BasePanel::GetEasingDestination(PanelEasing easing, engine::Transform* content) const {
    float w = 0.0f;
    float h = 0.0f;
    if (auto* rect = engine::RectTransform::From(content)) {
        w = rect->rect().width;
        h = rect->rect().height;
    }
    // The screen's pixels are taken as local units; on the game's logical screen they agree with
    // the canvas units.
    const float halfX = static_cast<float>(engine::Screen::width()) * 0.5f + w * 0.5f;
    const float halfY = static_cast<float>(engine::Screen::height()) * 0.5f + h * 0.5f;
    const Vector3 p = content->localPosition();
    switch (easing) {
        case PanelEasing::LeftSlide:
            return {-halfX, p.y, p.z};
        case PanelEasing::RightSlide:
            return {halfX, p.y, p.z};
        case PanelEasing::TopSlide:
            return {p.x, halfY, p.z};
        case PanelEasing::BottomSlide:
            return {p.x, -halfY, p.z};
        default:
            return Vector3::zero();
    }
}

bool BasePanel::TakeGrant() {
    if (!CanGrant()) return false;
    // Ties the grant to the current showing by storing its number.
    grantedShowing = showingNumber;
    return true;
}

// Wraps an action so that it runs only while the panel exists and has not been shown again. An
// action wrapped in showing 3 is dropped once Show has raised the number to 4; hiding alone does
// not change the number, so it can still run after a hide.
std::function<void()> BasePanel::ForThisShowing(std::function<void()> action) {
    return
        [self = engine::Ref<BasePanel>(this), number = showingNumber, action = std::move(action)] {
            if (self && self->showingNumber == number && action) action();
        };
}

void BasePanel::SetContentInteractable(engine::Transform* content, bool value) {
    if (!content) return;
    engine::Ref<engine::CanvasGroup> group = content->GetComponent<engine::CanvasGroup>();
    // A panel that never hid has no group to switch back on.
    if (!group && value) return;
    if (!group) group = GetCanvasGroup(content);
    group->SetInteractable(value);
}

void BasePanel::Show(std::any callbackParam, float duration, Vector3 dest) {
    // A call during a running show or hide is ignored whole, its parameter included.
    if (running) return;
    SetShowing(true);
    lastDuration = duration;
    engine::Transform* content = GetContentTransform();
    running = true;
    // Raised before BeforeShow, so actions wrapped there belong to the new showing.
    ++showingNumber;
    CancelInvoke();
    SetContentInteractable(content, true);
    // The object stays inactive while BeforeShow fills it and the start state is set; each branch
    // below activates it only then, so the content does not appear at its final place or size
    // first.
    gameObject()->SetActive(false);
    BeforeShow(callbackParam);

    engine::Ref<BasePanel> self(this);
    auto complete = [self, callbackParam] {
        if (!self) return;
        // running is still true during OnShowComplete, so a Hide called directly from it returns
        // without effect.
        self->OnShowComplete(callbackParam);
        self->running = false;
    };
    switch (m_LastEasing) {
        case PanelEasing::Fade: {
            engine::Ref<engine::CanvasGroup> group(GetCanvasGroup(content));
            group->SetAlpha(0.0f);
            // Touches pass through the panel until the fade has finished.
            group->SetBlocksRaycasts(false);
            gameObject()->SetActive(true);
            current = engine::DOFade(group, 1.0f, duration).OnComplete([group, complete] {
                if (group) group->SetBlocksRaycasts(true);
                complete();
            });
            break;
        }
        case PanelEasing::Zoom: {
            content->SetLocalScale(Vector3::zero());
            gameObject()->SetActive(true);
            // A zero dest stands for the recorded scale here, and for the recorded position in the
            // slides below.
            const Vector3 end = dest == Vector3::zero() ? originalLocalScale : dest;
            current = engine::DOScale(content, end, duration)
                          .SetEase(engine::Ease::OutBack)
                          .OnComplete(complete);
            break;
        }
        case PanelEasing::None:
            gameObject()->SetActive(true);
            // Without an animation the completion runs before Show returns.
            complete();
            break;
        default: {
            content->SetLocalPosition(GetEasingDestination(m_LastEasing, content));
            gameObject()->SetActive(true);
            const Vector3 end = dest == Vector3::zero() ? originalLocalPosition : dest;
            current = engine::DOLocalMove(content, end, duration, false)
                          .SetEase(engine::Ease::OutBack)
                          .OnComplete(complete);
            break;
        }
    }
}

void BasePanel::Hide(float duration) {
    if (!gameObject()->activeSelf()) return;
    engine::Transform* content = GetContentTransform();
    if (!content || running) return;
    // The panel stops counting as showing when the hide starts, not when its animation ends.
    SetShowing(false);
    running = true;
    // A tap on a panel on its way out (the second click of a double click on an offer) must not
    // reach its buttons; the panel still takes the tap, so nothing behind it gets it either.
    SetContentInteractable(content, false);

    engine::Ref<BasePanel> self(this);
    switch (m_LastEasing) {
        case PanelEasing::Fade: {
            engine::Ref<engine::CanvasGroup> group(GetCanvasGroup(content));
            group->SetBlocksRaycasts(false);
            current = engine::DOFade(group, 0.0f, duration).OnComplete([self, group] {
                // Done before the panel check, because the group may sit on a content object that
                // outlives the panel.
                if (group) group->SetBlocksRaycasts(true);
                if (!self) return;
                self->gameObject()->SetActive(false);
                self->FinishHide();
            });
            break;
        }
        case PanelEasing::None:
            gameObject()->SetActive(false);
            FinishHide();
            break;
        case PanelEasing::Zoom: {
            engine::Ref<engine::Transform> target(content);
            current = engine::DOScale(content, Vector3::zero(), duration)
                          .SetEase(engine::Ease::InBack)
                          .OnComplete([self, target] {
                              if (!self) return;
                              self->gameObject()->SetActive(false);
                              // Restored only after the object is inactive, so the full size does
                              // not flash up; the slides restore their position in the same order.
                              if (target) target->SetLocalScale(self->originalLocalScale);
                              self->FinishHide();
                          });
            break;
        }
        default: {
            engine::Ref<engine::Transform> target(content);
            current = engine::DOLocalMove(content, GetEasingDestination(m_LastEasing, content),
                                          duration, false)
                          .SetEase(engine::Ease::InBack)
                          .OnComplete([self, target] {
                              if (!self) return;
                              self->gameObject()->SetActive(false);
                              if (target) target->SetLocalPosition(self->originalLocalPosition);
                              self->FinishHide();
                          });
            break;
        }
    }
}

void BasePanel::FinishHide() {
    // Cleared before the action runs, so that the action can show this same panel again;
    // OnHideComplete still follows it.
    running = false;
    SetContentInteractable(GetContentTransform(), true);
    // The action is taken out before it runs, so that one which sets a new after-hide action
    // (for this panel or through a show that ends at once) keeps it for the next hide.
    std::function<void()> action = std::move(mHideCallback);
    mHideCallback = nullptr;
    if (action) action();
    OnHideComplete();
}

// Ends a show or hide at once, wherever its animation stands. It does not go through FinishHide,
// so this method itself neither runs the after-hide action nor calls OnHideComplete.
void BasePanel::HideImmediately() {
    current.Kill();
    running = false;
    if (showing) SetShowing(false);
    // Without recorded values neither Show nor Hide has touched the content, so there is nothing
    // to put back.
    if (HasOriginalData) {
        engine::Transform* content = GetContentTransform();
        content->SetLocalPosition(originalLocalPosition);
        content->SetLocalScale(originalLocalScale);
        SetContentInteractable(content, true);
    }
    gameObject()->SetActive(false);
}
