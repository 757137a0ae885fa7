// Rectangle layout: anchor presets, pivots and stretch as a table of world corners on the
// 1080 x 2160 canvas; nested parents; the local position kept in step with the anchored position;
// a parent that changes size carries its children along; offsets, edge insets, reparenting, and
// the canvas fit with a scaler.
#include <gtest/gtest.h>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "ui_test_support.h"

namespace engine::uitest {
namespace {

class RectLayout : public UiScene {};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // Expected world rectangle (screen pixels, y up).
    float x0, y0, x1, y1;
};

TEST_F(RectLayout, AnchorPresetsPivotsAndStretchPlaceTheRectangleOnTheScreen) {
    const LayoutCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         490,
         1055,
         590,
         1105},
        {"centre offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 50},
         500,
         1035,
         600,
         1085},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, 20, 30, 120, 80},
        {"top-left, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {20, -30},
         {100, 50},
         20,
         2080,
         120,
         2130},
        {"top-right, centre pivot",
         {1, 1},
         {1, 1},
         {0.5f, 0.5f},
         {-50, -25},
         {100, 50},
         980,
         2110,
         1080,
         2160},
        {"bottom-centre, pivot bottom",
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0},
         {0, 0},
         {200, 100},
         440,
         0,
         640,
         100},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 0, 0, 1080, 2160},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -60},
         20,
         30,
         1060,
         2130},
        {"horizontal stretch at top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {0, 100},
         0,
         2050,
         1080,
         2150},
        {"vertical stretch, left", {0, 0}, {0, 1}, {0, 0.5f}, {5, 0}, {80, 0}, 5, 0, 85, 2160},
        {"half-width band",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 40},
         270,
         1060,
         810,
         1100},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt =
            Box(c.name, nullptr, c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        Vector3 w[4];
        rt->GetWorldCorners(w);
        ExpectVec(w[0], Vector3(c.x0, c.y0, 0));
        ExpectVec(w[2], Vector3(c.x1, c.y1, 0));
        // The pivot is the object's world position.
        ExpectVec(Vector2(rt->position()),
                  Vector2(c.x0 + (c.x1 - c.x0) * c.pivot.x, c.y0 + (c.y1 - c.y0) * c.pivot.y));
        ExpectVec(rt->rect().size(), Vector2(c.x1 - c.x0, c.y1 - c.y0));
    }
}

TEST_F(RectLayout, NestedParentsStretchWithTheirParentAndKeepTheirAnchoredPositions) {
    RectTransform* panel = Box("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -160});
    RectTransform* header = Box("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    RectTransform* icon = Box("Icon", header, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {64, 64});
    ExpectVec(Vector2(icon->position()), Vector2(40 + 30, 2080 - 100));

    // Shrinking the panel moves the header's top edge and the icon with it.
    panel->SetSizeDelta({-80, -560});
    Vector3 w[4];
    header->GetWorldCorners(w);
    ExpectVec(w[2], Vector3(1040, 1880, 0));
    EXPECT_FLOAT_EQ(header->rect().width, 1000);
    ExpectVec(Vector2(icon->position()), Vector2(70, 1780));
    ExpectVec(icon->anchoredPosition(), Vector2(30, 0));

    // Moving the parent's pivot with its anchored position kept moves the whole panel (its lower
    // left corner now sits on the anchors' corner); children keep their anchored positions.
    panel->SetPivot({0, 0});
    ExpectVec(Vector2(panel->position()), Vector2(0, 0));
    ExpectVec(icon->anchoredPosition(), Vector2(30, 0));
    ExpectVec(Vector2(icon->position()), Vector2(30, 1600 - 100));
}

TEST_F(RectLayout, LocalPositionAndAnchoredPositionStayInStep) {
    RectTransform* rt = Box("Box", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 200}, {50, 50});
    ExpectVec(rt->localPosition(), Vector3(100 - 540, 200 - 1080, 0));
    // Writing the plain transform moves the anchored position along.
    rt->SetLocalPosition({-300, -700, 5});
    ExpectVec(rt->anchoredPosition(), Vector2(240, 380));
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 5);
    rt->SetPosition({10, 20, 0});
    ExpectVec(rt->anchoredPosition(), Vector2(10, 20));
    // And the canvas changing size keeps the anchored position.
    Screen::SetSize(720, 1280);
    canvas->FitToScreen();
    ExpectVec(rt->anchoredPosition(), Vector2(10, 20));
    ExpectVec(Vector2(rt->position()), Vector2(10, 20));
}

TEST_F(RectLayout, OffsetsSizesAndEdgeInsets) {
    RectTransform* rt = Box("Box", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    Vector3 w[4];
    rt->GetWorldCorners(w);
    ExpectVec(w[0], Vector3(10, 20, 0));
    ExpectVec(w[2], Vector3(1050, 2120, 0));
    ExpectVec(rt->offsetMin(), Vector2(10, 20));
    ExpectVec(rt->offsetMax(), Vector2(-30, -40));

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(rt->rect().width, 500);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -580);

    RectTransform* pinned =
        Box("Pinned", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    pinned->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 300);
    pinned->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 50, 200);
    pinned->GetWorldCorners(w);
    ExpectVec(w[0], Vector3(830, 1760, 0));
    ExpectVec(w[2], Vector3(1030, 2060, 0));
}

TEST_F(RectLayout, ReparentingKeepsTheWorldPositionOrTheAnchoredPosition) {
    RectTransform* left = Box("Left", nullptr, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {400, 0});
    RectTransform* right = Box("Right", nullptr, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {400, 0});
    RectTransform* item = Box("Item", left, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    ExpectVec(Vector2(item->position()), Vector2(100, 100));

    item->SetParent(right, true);
    ExpectVec(Vector2(item->position()), Vector2(100, 100));
    ExpectVec(item->anchoredPosition(), Vector2(100 - 680, 100));

    // Without keeping the world position the anchored position carries over.
    item->SetAnchoredPosition({100, 100});
    item->SetParent(left, false);
    ExpectVec(item->anchoredPosition(), Vector2(100, 100));
    ExpectVec(Vector2(item->position()), Vector2(100, 100));
}

TEST_F(RectLayout, RelativeBoundsAndScreenPointConversions) {
    RectTransform* frame = Box("Frame", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* target = At("Target", {300, 500}, {200, 100});
    Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(frame, target);
    ExpectVec(b.min(), Vector3(200 - 540, 450 - 1080, 0));
    ExpectVec(b.max(), Vector3(400 - 540, 550 - 1080, 0));

    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(target, {200, 450}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(target, {399, 549}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(target, {400, 500}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(target, {350, 480},
                                                                         nullptr, local));
    ExpectVec(local, Vector2(50, -20));

    // A rotated and scaled rectangle is hit in its own frame.
    target->SetLocalEulerAngles({0, 0, 90});
    target->SetLocalScale({2, 2, 1});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(target, {300, 690}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(target, {450, 500}));
    ExpectVec(RectTransformUtility::WorldToScreenPoint(nullptr, target->position()),
              Vector2(300, 500));
}

TEST_F(RectLayout, CanvasFitsTheScreenAndTheScalerMatchesWidthOrHeight) {
    Screen::SetSize(720, 1280);
    canvas->FitToScreen();
    EXPECT_FLOAT_EQ(canvasRect()->rect().width, 720);
    ExpectVec(Vector2(canvasRect()->position()), Vector2(360, 640));

    Ref<CanvasScaler> scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetMatchWidthOrHeight(0);  // keep the design width
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvasRect()->rect().width, 1080, 1e-2f);
    EXPECT_NEAR(canvasRect()->rect().height, 1280 * 1080.0f / 720.0f, 1e-2f);
    scaler->SetMatchWidthOrHeight(1);  // keep the design height
    EXPECT_NEAR(canvasRect()->rect().height, 2160, 1e-2f);
    // A child at the top-right anchor sits at the screen's top-right corner whatever the factor.
    RectTransform* corner = Box("Corner", nullptr, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    ExpectVec(Vector2(corner->position()), Vector2(720, 1280), 1e-2f);
}

}  // namespace
}  // namespace engine::uitest
