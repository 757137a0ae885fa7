// Scroll views: clamped and elastic edges (the rubber band while dragging, the spring back after),
// inertia that decays by the deceleration rate each second, the normalised position both ways,
// value-change events, stopping, scrollbars, a press on a button that turns into a scroll, and
// the mouse wheel, which steps the view under the pointer by the view's own edge rules.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "ui_test_support.h"

namespace engine::uitest {
namespace {

class ScrollView : public UiScene {
  protected:
    // A 400 x 400 view at the screen's centre over a list `length` tall, scrolled to its top.
    void Build(float length, ScrollRect::MovementType type) {
        RectTransform* view = At("View", {540, 1080}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, length});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(type);
        scroll->onValueChanged.Subscribe([this](Vector2 v) { values.push_back(v); });
        harness.Step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Starts a drag: press, then move past the threshold so the drag has begun.
    void StartDrag(Vector2 at) {
        pointer.Press(at);
        pointer.MoveTo(at + Vector2(0, 12));
    }

    Ref<ScrollRect> scroll;
    RectTransform* content = nullptr;
    std::vector<Vector2> values;
};

TEST_F(ScrollView, ClampedContentStopsAtBothEnds) {
    Build(2000, ScrollRect::MovementType::Clamped);
    StartDrag({540, 1080});
    pointer.MoveTo({540, 900}, 5);  // pulls the list down past its top
    EXPECT_FLOAT_EQ(y(), 0);
    pointer.MoveTo({540, 1300}, 5);  // pushes it up by 208
    EXPECT_FLOAT_EQ(y(), 1300 - 1092);
    pointer.Release();
    harness.StepSeconds(3);
    // A fling past the bottom end stops there.
    StartDrag({540, 900});
    pointer.MoveTo({540, 2100}, 3);
    pointer.Release();
    harness.StepSeconds(3);
    EXPECT_FLOAT_EQ(y(), 1600);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ElasticEdgesResistTheDragAndSpringBack) {
    Build(2000, ScrollRect::MovementType::Elastic);
    StartDrag({540, 1080});
    pointer.MoveTo({540, 1092 - 200}, 4);
    // 200 past the edge of a 400 view shows as (1 - 1 / (200 * 0.55 / 400 + 1)) * 400.
    EXPECT_NEAR(y(), -(1.0f - 1.0f / (200 * 0.55f / 400 + 1)) * 400, 0.01f);
    pointer.Release();
    float previous = y();
    bool monotonic = true;
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        monotonic = monotonic && y() >= previous && y() <= 0.0f;
        previous = y();
    }
    EXPECT_TRUE(monotonic);  // back without overshooting
    EXPECT_NEAR(y(), 0, 0.5f);
    harness.StepSeconds(1);
    EXPECT_NEAR(y(), 0, 0.01f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollView, AFlingGlidesOnAndSlowsByTheDecelerationRate) {
    Build(20000, ScrollRect::MovementType::Elastic);
    StartDrag({540, 900});
    pointer.MoveTo({540, 1300}, 6);
    pointer.Release();
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 1000);
    float start = y();
    harness.Step(60);
    // One second later the speed is decelerationRate of what it was.
    EXPECT_NEAR(scroll->velocity().y / v0, 0.135f, 0.005f);
    EXPECT_GT(y(), start + 100);
    // Gliding ends by itself...
    harness.StepSeconds(10);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    float rest = y();
    harness.Step(5);
    EXPECT_FLOAT_EQ(y(), rest);
    // ...or at once on StopMovement, and a touch stops it too.
    StartDrag({540, 900});
    pointer.MoveTo({540, 1300}, 6);
    pointer.Release();
    scroll->StopMovement();
    float stopped = y();
    harness.Step(10);
    EXPECT_FLOAT_EQ(y(), stopped);
    StartDrag({540, 900});
    pointer.MoveTo({540, 1300}, 6);
    pointer.Release();
    pointer.Press({540, 1000});
    float touched = y();
    harness.Step(10);
    EXPECT_FLOAT_EQ(y(), touched);
    pointer.Release();
}

TEST_F(ScrollView, NormalizedPositionReadsAndMovesTheContentAndReportsChanges) {
    Build(2000, ScrollRect::MovementType::Elastic);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    EXPECT_TRUE(values.empty());
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(y(), 1200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    harness.Step();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0].y, 0.25f);
    harness.Step();
    EXPECT_EQ(values.size(), 1u);  // nothing moved, nothing reported
    content->SetAnchoredPosition({0, 400});
    harness.Step();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[1].y, 0.75f);
    // Content shorter than the view sits at the top and reads as the end it is at.
    content->SetSizeDelta({400, 100});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ScrollbarsFollowTheContentAndMoveIt) {
    Build(2000, ScrollRect::MovementType::Elastic);
    RectTransform* track = At("Track", {800, 1080}, {20, 400});
    RectTransform* handle = Box("Handle", track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar.get());
    std::vector<float> barValues;
    bar->onValueChanged.Subscribe([&](float v) { barValues.push_back(v); });
    harness.Step();
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    content->SetAnchoredPosition({0, 800});
    harness.Step();
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    ASSERT_FALSE(barValues.empty());
    EXPECT_FLOAT_EQ(barValues.back(), 0.5f);
    // The handle covers the middle fifth of the track.
    Vector3 w[4];
    handle->GetWorldCorners(w);
    EXPECT_NEAR(w[0].y, 880 + 400 * 0.4f, 0.01f);
    EXPECT_NEAR(w[1].y, 880 + 400 * 0.6f, 0.01f);
    bar->SetValue(1.0f);
    EXPECT_NEAR(y(), 0, 0.01f);

    // Dragging the handle down by 200 of the 320 it can travel scrolls the list with it.
    handle->gameObject()->AddComponent<Image>();
    pointer.Press({800, 1240});
    pointer.MoveTo({800, 1040}, 4);
    pointer.Release();
    EXPECT_NEAR(bar->value(), 1.0f - 200.0f / 320.0f, 1e-4f);
    EXPECT_NEAR(y(), 1600 * 200.0f / 320.0f, 0.05f);
}

TEST_F(ScrollView, APressOnAButtonInsideTurnsIntoAScrollWithoutAClick) {
    Build(2000, ScrollRect::MovementType::Elastic);
    RectTransform* row = Box("Row", content, {0, 1}, {0, 1}, {0, 1}, {0, -100}, {400, 100});
    row->gameObject()->AddComponent<Image>();
    auto button = row->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    pointer.Tap({540, 1130});
    EXPECT_EQ(clicks, 1);
    StartDrag({540, 1130});
    pointer.MoveTo({540, 1230}, 3);
    pointer.MoveTo({540, 1130}, 3);  // back over the button
    pointer.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(y(), 0.0f);
}

TEST_F(ScrollView, AWheelStepMovesTheListByTheStepWithinItsEdges) {
    Build(2000, ScrollRect::MovementType::Clamped);
    // How far out 120 past the edge of a 400 view shows, as a drag would.
    const float rubber = (1.0f - 1.0f / (120 * 0.55f / 400 + 1)) * 400;
    using Type = ScrollRect::MovementType;
    const struct {
        const char* what;
        Type type;
        float from;
        Vector2 steps;
        float stepped, settled;
        // The spring of an elastic view already pulls back a little in the step's own frame.
        float tolerance = 1e-3f;
    } cases[] = {
        {"a notch towards the user goes down the list", Type::Clamped, 0, {0, -1}, 120, 120},
        {"a notch away goes back up", Type::Clamped, 120, {0, 1}, 0, 0},
        {"a frame's steps add up, fractions too", Type::Clamped, 0, {0, -2.5f}, 300, 300},
        {"a tilt to the right goes down a list that only goes up and down",
         Type::Clamped,
         0,
         {1, 0},
         120,
         120},
        {"clamped, the top holds", Type::Clamped, 0, {0, 1}, 0, 0},
        {"clamped, the bottom holds", Type::Clamped, 1550, {0, -1}, 1600, 1600},
        {"elastic, past the top with resistance, then back",
         Type::Elastic,
         0,
         {0, 1},
         -rubber,
         0,
         3},
        {"elastic, past the bottom, then back",
         Type::Elastic,
         1600,
         {0, -1},
         1600 + rubber,
         1600,
         3},
        {"elastic, inside the list a plain step", Type::Elastic, 400, {0, -1}, 520, 520},
        {"unrestricted, past the top and it stays", Type::Unrestricted, 0, {0, 1}, -120, -120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroll->SetMovementType(c.type);
        content->SetAnchoredPosition({0, c.from});
        scroll->StopMovement();
        harness.Step();
        values.clear();
        pointer.Scroll({540, 1080}, c.steps);
        EXPECT_NEAR(y(), c.stepped, c.tolerance);
        if (c.stepped != c.from) {
            ASSERT_FALSE(values.empty()) << "the step is reported in its frame";
        }
        harness.StepSeconds(2);
        EXPECT_NEAR(y(), c.settled, 0.01f);
        EXPECT_EQ(scroll->velocity(), Vector2::zero());
    }
}

TEST_F(ScrollView, TheWheelGoesToTheViewUnderThePointerAndWaitsForADragToEnd) {
    Build(2000, ScrollRect::MovementType::Clamped);
    // A horizontal strip below the list, with a button on its content that does not take the
    // wheel itself, and a plain image above the list that is not in any view.
    RectTransform* stripView = At("Strip", {540, 500}, {400, 200});
    stripView->gameObject()->AddComponent<Image>();
    auto strip = stripView->gameObject()->AddComponent<ScrollRect>();
    RectTransform* stripContent =
        Box("StripContent", stripView, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {2000, 200});
    strip->SetContent(stripContent);
    strip->SetVertical(false);
    strip->SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform* card = Box("Card", stripContent, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, 200});
    card->gameObject()->AddComponent<Image>();
    card->gameObject()->AddComponent<Button>();
    At("Badge", {540, 1700}, {200, 200})->gameObject()->AddComponent<Image>();
    harness.Step();

    const struct {
        const char* what;
        Vector2 at;
        Vector2 steps;
        float listY, stripX;
    } cases[] = {
        {"over the list", {540, 1080}, {0, -1}, 120, 0},
        {"over the strip's card: on to the right", {440, 500}, {0, -1}, 120, -120},
        {"over the strip, a tilt to the right", {640, 500}, {1, 0}, 120, -240},
        {"over the strip, a notch away goes back", {640, 500}, {0, 1}, 120, -120},
        {"over an image outside both", {540, 1700}, {0, -1}, 120, -120},
        {"over nothing", {100, 2000}, {0, -1}, 120, -120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pointer.Scroll(c.at, c.steps);
        EXPECT_FLOAT_EQ(y(), c.listY);
        EXPECT_FLOAT_EQ(stripContent->anchoredPosition().x, c.stripX);
    }

    // While the list is being dragged the drag places it; the wheel waits.
    StartDrag({540, 1080});
    const float dragged = y();
    pointer.Scroll(pointer.position(), {0, -3});
    EXPECT_FLOAT_EQ(y(), dragged);
    pointer.Release();
    pointer.Scroll(pointer.position(), {0, -1});
    EXPECT_FLOAT_EQ(y(), dragged + 120);
}

}  // namespace
}  // namespace engine::uitest
