// Event routing: the topmost graphic takes the press; graphics that take no raycasts, canvas
// groups that block none, masks and raycast filters let it through; events bubble to the first
// handler up the parents; drags begin after the threshold; a click needs the release over the
// object that took the press; enter and exit follow the pointer; buttons and toggles respond.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/toggle.h"
#include "ui_test_support.h"

namespace engine::uitest {
namespace {

using Log = std::vector<std::string>;

// Writes every pointer event it gets as "object:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    explicit Recorder(Log* log, bool drags = true) : log_(log), drags_(drags) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        Add("begin");
        beginPosition = e.position;
        hitAtBegin =
            e.pointerCurrentRaycast.gameObject ? e.pointerCurrentRaycast.gameObject->name() : "";
    }
    void OnDrag(PointerEventData& e) override {
        Add("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }

    Vector2 beginPosition, lastDelta;
    std::string hitAtBegin;

  private:
    void Add(const char* what) {
        if (!drags_ && (std::string(what) == "begin" || std::string(what) == "drag" ||
                        std::string(what) == "end")) {
            return;
        }
        log_->push_back(name() + ":" + what);
    }
    Log* log_;
    bool drags_;
};

// Only handles clicks, so it never becomes a drag target.
class ClickRecorder : public Component, public IPointerClickHandler, public IPointerDownHandler {
  public:
    explicit ClickRecorder(Log* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_->push_back(name() + ":down"); }
    void OnPointerClick(PointerEventData&) override { log_->push_back(name() + ":click"); }

  private:
    Log* log_;
};

// Accepts points in the right half of the screen only.
class RightHalfFilter : public Component, public ICanvasRaycastFilter {
  public:
    bool IsRaycastLocationValid(Vector2 p, const Camera*) override { return p.x >= 540; }
};

class EventRouting : public UiScene {
  protected:
    // An image at a screen position with a recorder.
    RectTransform* Target(const std::string& name, Vector2 centre, Vector2 size,
                          RectTransform* parent = nullptr, bool record = true) {
        RectTransform* rt = At(name, centre, size, parent);
        rt->gameObject()->AddComponent<Image>();
        if (record) rt->gameObject()->AddComponent<Recorder>(&log);
        return rt;
    }
    std::string Hit(Vector2 p) {
        auto results = eventSystem->RaycastAll(p);
        return results.empty() ? "" : results.front().gameObject->name();
    }
    Log log;
};

TEST_F(EventRouting, TheTopmostGraphicTakesThePress) {
    Target("Back", {500, 1000}, {400, 400});
    Target("Front", {600, 1000}, {400, 400});
    auto results = eventSystem->RaycastAll({550, 1000});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject->name(), "Front");
    EXPECT_EQ(results[1].gameObject->name(), "Back");
    EXPECT_GT(results[0].depth, results[1].depth);

    pointer.Tap({550, 1000});
    EXPECT_EQ(log, (Log{"Front:down", "Front:enter", "Front:up", "Front:click"}));
    EXPECT_EQ(Hit({350, 1000}), "Back");
    EXPECT_EQ(Hit({1000, 1000}), "");
}

TEST_F(EventRouting, GraphicsGroupsMasksAndFiltersThatLetThePressThrough) {
    Target("Back", {540, 1080}, {1000, 1000});
    RectTransform* front = Target("Front", {540, 1080}, {600, 600});
    auto image = front->gameObject()->GetComponent<Image>();

    image->SetRaycastTarget(false);
    EXPECT_EQ(Hit({540, 1080}), "Back");
    image->SetRaycastTarget(true);
    EXPECT_EQ(Hit({540, 1080}), "Front");

    // A disabled graphic or an inactive object is never hit.
    image->SetEnabled(false);
    EXPECT_EQ(Hit({540, 1080}), "Back");
    image->SetEnabled(true);

    // A canvas group above that blocks no raycasts; a group below it that ignores its parents
    // takes raycasts again.
    RectTransform* groupObject =
        Box("Group", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    front->SetParent(groupObject, true);
    auto group = groupObject->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Hit({540, 1080}), "Back");
    auto inner = front->gameObject()->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(Hit({540, 1080}), "Front");
    inner->SetEnabled(false);
    group->SetBlocksRaycasts(true);
    EXPECT_EQ(Hit({540, 1080}), "Front");

    // A raycast filter on a parent.
    groupObject->gameObject()->AddComponent<RightHalfFilter>();
    EXPECT_EQ(Hit({500, 1080}), "Back");
    EXPECT_EQ(Hit({600, 1080}), "Front");
}

TEST_F(EventRouting, AMaskHidesWhatLiesOutsideItsRectangle) {
    RectTransform* window = At("Window", {540, 1080}, {200, 200});
    window->gameObject()->AddComponent<Mask>();
    Target("Content", {540, 1080}, {800, 800}, window);
    EXPECT_EQ(Hit({540, 1080}), "Content");
    EXPECT_EQ(Hit({800, 1080}), "");
    window->gameObject()->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(Hit({800, 1080}), "Content");
}

TEST_F(EventRouting, EventsBubbleToTheFirstHandlerUpTheParents) {
    RectTransform* outer = Target("Outer", {540, 1080}, {800, 800});
    RectTransform* middle = Target("Middle", {540, 1080}, {600, 600}, outer);
    // The hit object itself handles nothing.
    Target("Leaf", {540, 1080}, {100, 100}, middle, false);
    pointer.Tap({540, 1080});
    // Down, up and click go to the first handler only; enter goes to every object the pointer
    // came over.
    EXPECT_EQ(log,
              (Log{"Middle:down", "Middle:enter", "Outer:enter", "Middle:up", "Middle:click"}));
}

TEST_F(EventRouting, AClickNeedsTheReleaseOverTheObjectThatTookThePress) {
    RectTransform* a = At("A", {300, 1000}, {200, 200});
    a->gameObject()->AddComponent<Image>();
    a->gameObject()->AddComponent<ClickRecorder>(&log);
    RectTransform* b = At("B", {700, 1000}, {200, 200});
    b->gameObject()->AddComponent<Image>();
    b->gameObject()->AddComponent<ClickRecorder>(&log);

    pointer.Press({300, 1000});
    pointer.MoveTo({700, 1000}, 4);
    pointer.Release();
    EXPECT_EQ(log, (Log{"A:down"}));

    // Leaving and coming back before the release still clicks.
    log.clear();
    pointer.Press({300, 1000});
    pointer.MoveTo({700, 1000}, 2);
    pointer.MoveTo({310, 1000}, 2);
    pointer.Release();
    EXPECT_EQ(log, (Log{"A:down", "A:click"}));

    // A press and a release that fall into one frame are still a click.
    log.clear();
    harness.QueueInput([] {
        Input::InjectPress({700, 1000});
        Input::InjectRelease({700, 1000});
    });
    harness.Step();
    EXPECT_EQ(log, (Log{"B:down", "B:click"}));
}

TEST_F(EventRouting, DragBeginsAfterTheThresholdAndTurnsAPressIntoADrag) {
    RectTransform* list = Target("List", {540, 1080}, {800, 800});
    RectTransform* item = At("Item", {540, 1080}, {200, 200}, list);
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<ClickRecorder>(&log);
    auto recorder = list->gameObject()->GetComponent<Recorder>();

    pointer.Press({540, 1080});
    pointer.MoveTo({549, 1080});  // 9 pixels: still a press
    EXPECT_EQ(log, (Log{"Item:down", "List:enter"}));
    pointer.MoveTo({550, 1080});  // 10 pixels: the drag begins, and the press is let go
    EXPECT_EQ(log, (Log{"Item:down", "List:enter", "List:begin", "List:drag"}));
    ExpectVec(recorder->beginPosition, Vector2(550, 1080));
    EXPECT_EQ(recorder->hitAtBegin, "Item");
    pointer.MoveTo({600, 1000});
    ExpectVec(recorder->lastDelta, Vector2(50, -80));
    pointer.MoveTo({600, 1000});  // no movement, no drag event
    pointer.Release();
    EXPECT_EQ(log,
              (Log{"Item:down", "List:enter", "List:begin", "List:drag", "List:drag", "List:end"}));
}

TEST_F(EventRouting, EnterAndExitFollowThePointerAndTellWhetherItIsOverTheInterface) {
    RectTransform* panel = Target("Panel", {540, 1080}, {800, 800});
    Target("A", {400, 1080}, {100, 100}, panel);
    Target("B", {700, 1080}, {100, 100}, panel);
    pointer.MoveTo({400, 1080});
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
    pointer.MoveTo({700, 1080});
    pointer.MoveTo({100, 100});
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    // The shared parent is entered once and left only when the pointer leaves it.
    EXPECT_EQ(log, (Log{"A:enter", "Panel:enter", "A:exit", "B:enter", "B:exit", "Panel:exit"}));
}

TEST_F(EventRouting, HandlersMayDestroyAndDeactivateObjectsMidEvent) {
    // Pressing the target hides it and destroys its sibling; the release is still safe.
    class Hider : public Component, public IPointerDownHandler {
      public:
        Ref<GameObject> victim;
        void OnPointerDown(PointerEventData&) override {
            Object::Destroy(victim.get());
            gameObject()->SetActive(false);
        }
    };
    RectTransform* target = Target("Target", {540, 1080}, {200, 200});
    RectTransform* other = Target("Other", {540, 1080}, {100, 100}, target);
    auto hider = target->gameObject()->AddComponent<Hider>();
    Ref<GameObject> otherObject = other->gameObject();
    hider->victim = otherObject;
    pointer.Press({560, 1130});
    pointer.Release();
    EXPECT_FALSE(otherObject);
    EXPECT_EQ(log, (Log{"Target:down"}));
    EXPECT_EQ(Hit({540, 1080}), "");
}

TEST_F(EventRouting, ButtonsClickWhileInteractableAndTogglesFlip) {
    RectTransform* rt = At("Button", {540, 500}, {300, 120});
    rt->gameObject()->AddComponent<Image>();
    auto button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    pointer.Tap({540, 500});
    EXPECT_EQ(clicks, 1);
    // Pressed tint while held.
    pointer.Press({540, 500});
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->canvasRendererColor(),
              button->colors().pressedColor);
    pointer.MoveTo({100, 100});  // released elsewhere: no click
    pointer.Release();
    EXPECT_EQ(rt->gameObject()->GetComponent<Image>()->canvasRendererColor(),
              button->colors().normalColor);

    button->SetInteractable(false);
    pointer.Tap({540, 500});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto group = canvasObject->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    pointer.Tap({540, 500});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    pointer.Tap({540, 500});
    EXPECT_EQ(clicks, 2);

    RectTransform* t = At("Toggle", {540, 900}, {100, 100});
    t->gameObject()->AddComponent<Image>();
    auto toggle = t->gameObject()->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Subscribe([&](bool v) { values.push_back(v); });
    pointer.Tap({540, 900});
    pointer.Tap({540, 900});
    toggle->SetIsOn(true);  // already on: no event
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(EventRouting, ACanvasGroupsChangeReachesTheTintOfEveryControlBelowAtOnce) {
    // A panel's group holds a button directly and a toggle one level down, under a nested group.
    RectTransform* panel = At("Panel", {540, 1080}, {800, 800});
    auto group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* b = At("Button", {540, 1300}, {300, 120}, panel);
    auto buttonImage = b->gameObject()->AddComponent<Image>();
    auto button = b->gameObject()->AddComponent<Button>();
    RectTransform* row = At("Row", {540, 900}, {600, 200}, panel);
    auto inner = row->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* t = At("Toggle", {540, 900}, {100, 100}, row);
    auto toggleImage = t->gameObject()->AddComponent<Image>();
    t->gameObject()->AddComponent<Toggle>();
    const Color normal = button->colors().normalColor;
    const Color disabled = button->colors().disabledColor;
    struct Step {
        const char* change;
        std::function<void()> apply;
        Color want;
    };
    const std::vector<Step> steps = {
        {"outer group not interactable", [&] { group->SetInteractable(false); }, disabled},
        {"outer group interactable", [&] { group->SetInteractable(true); }, normal},
        {"outer group not interactable again", [&] { group->SetInteractable(false); }, disabled},
        {"outer group disabled", [&] { group->SetEnabled(false); }, normal},
        {"outer group enabled", [&] { group->SetEnabled(true); }, disabled},
        {"inner group ignores its parents", [&] { inner->SetIgnoreParentGroups(true); }, normal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // No frame passes and no pointer moves: the tint follows the change itself.
        const bool ignores = inner->ignoreParentGroups();
        EXPECT_EQ(toggleImage->canvasRendererColor(), step.want);
        EXPECT_EQ(buttonImage->canvasRendererColor(), ignores ? disabled : step.want);
    }
    // Blocking raycasts alone leaves a control interactable, and so tinted as normal.
    group->SetInteractable(true);
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(buttonImage->canvasRendererColor(), normal);
}

}  // namespace
}  // namespace engine::uitest
