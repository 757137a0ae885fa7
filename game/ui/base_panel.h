// BasePanel: the base of the main screen's modal panels. It gives each of them the same entrance
// and exit animation (chosen per panel), a busy flag that drops a show or hide during an animation,
// a background that closes the panel, the shared UIMain::IsShowPanel flag (true while any panel
// shows) and one after-hide action.
#pragma once

#include <any>
#include <functional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine

// How a panel enters and leaves.
enum class PanelEasing : int {
    None = 0,
    LeftSlide = 1,
    RightSlide = 2,
    TopSlide = 3,
    BottomSlide = 4,
    Zoom = 5,
    Fade = 6,
};

class BasePanel : public engine::Component {
  public:
    // Editor values. A click on the black mask hides the panel; without content the panel's own
    // transform animates.
    engine::Ref<engine::Button> m_BlackMask;
    engine::Ref<engine::Transform> m_PanelContent;
    PanelEasing m_LastEasing = PanelEasing::None;

    // The content's canvas group, found or added at the first fade.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The content's rest position and scale, cached at the first show.
    engine::Vector3 originalLocalPosition;
    engine::Vector3 originalLocalScale = engine::Vector3::one();
    // The duration of the last show.
    float lastDuration = 0.0f;
    // Runs once after the next completed hide, then is dropped.
    std::function<void()> mHideCallback;
    bool HasOriginalData = false;

    // True while a show or hide animation runs; a Show or Hide arriving then is dropped.
    bool Running() const { return running; }
    // True from the start of a show until the start of the next hide: the panel is showing or
    // shown. UIMain::IsShowPanel is true exactly while some panel is showing.
    bool IsShowing() const { return showing; }

    // Shows the panel with its easing. `dest` is the end position of a slide or the end scale of
    // a zoom; the zero vector means the cached rest position or scale. The panel is inactive while
    // BeforeShow fills it, and OnShowComplete follows the end of the animation; both receive
    // `callbackParam`. A new showing cancels every delayed call (Invoke) that an earlier showing
    // left pending.
    void Show(std::any callbackParam = {}, float duration = 0.6f,
              engine::Vector3 dest = engine::Vector3::zero());
    // Hides the panel with its easing, then runs the after-hide action once. A panel that is not
    // active (a late call after it has closed) is left alone: no animation, no action, and the
    // flag of the panels still showing stays. While it hides, its buttons take no taps, whatever
    // its easing.
    void Hide(float duration = 0.3f);

    // Called by nothing in the game, offered for panels that want them.
    void SetHideCallback(std::function<void()> action) { mHideCallback = std::move(action); }
    void HideFromLast() { Hide(lastDuration); }
    // Deactivates the panel at once, back at its rest position and scale, without the after-hide
    // action. A show or hide animation still running is dropped with it.
    void HideImmediately();

  protected:
    BasePanel() = default;

    // Each offer pays at most once per showing. CanGrant answers whether this showing has not
    // paid yet; TakeGrant answers the same and marks the showing as paid, so a second tap, a
    // second advertisement reward or a diamond press after either grants nothing. A late reward
    // of a panel that has closed still belongs to the showing it was asked in.
    bool CanGrant() const { return grantedShowing != showingNumber; }
    bool TakeGrant();
    // Wraps a callback of this showing (a burst's end, a tween's step) so that it does nothing
    // once the panel has gone or has been shown again: an earlier showing's callback must not act
    // on the next one.
    std::function<void()> ForThisShowing(std::function<void()> action);

    // The subclass's own start-up (binding its buttons and toggles).
    virtual void ChildStart() = 0;
    // Fills the panel before it becomes visible.
    virtual void BeforeShow(std::any param) = 0;
    // Runs when the show animation has ended.
    virtual void OnShowComplete(std::any param) = 0;
    // Runs when a hide has ended, after the after-hide action.
    virtual void OnHideComplete() {}

    void Start() override;
    void OnDestroy() override;

  private:
    engine::Transform* GetContentTransform();
    engine::CanvasGroup* GetCanvasGroup(engine::Transform* content);
    // The point just outside the screen edge on the side of a slide; zero for other easings.
    engine::Vector3 GetEasingDestination(PanelEasing easing, engine::Transform* content) const;
    // The end of a hide: not running any more, then the after-hide action once.
    void FinishHide();
    // Enters the panel into the panels showing, or takes it out, and sets UIMain::IsShowPanel.
    void SetShowing(bool value);
    // Lets the buttons of the content take taps, or stops them (while the panel hides).
    void SetContentInteractable(engine::Transform* content, bool value);

    bool running = false;
    bool showing = false;
    // Counts the shows; the number of the showing that has paid its offer, if any.
    int showingNumber = 0;
    int grantedShowing = -1;
    // The show or hide animation in progress, so that HideImmediately can drop it.
    engine::Tween current;
    // The black mask's listener; it ends with the panel.
    engine::ScopedConnection blackMaskClicked;
};
