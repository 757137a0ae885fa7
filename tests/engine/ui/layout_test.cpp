// Layout groups and size fitters: rows and columns with padding, spacing, alignment, size
// control and expansion; children that are inactive or ignore layout; a fitter that sizes a group
// around a text (the income popup's shape); the immediate rebuild and the per-frame one.
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_test_support.h"

namespace engine::uitest {
namespace {

class Layout : public UiScene {
  protected:
    // A group of 600 x 200 whose lower-left corner is at the screen origin.
    template <typename Group>
    Ref<Group> MakeGroup(Vector2 size = {600, 200}) {
        groupRect = Box("Group", nullptr, {0, 0}, {0, 0}, {0, 0}, {0, 0}, size);
        return groupRect->gameObject()->AddComponent<Group>();
    }
    RectTransform* Child(const std::string& name, Vector2 size, float preferredWidth = -1) {
        RectTransform* rt =
            Box(name, groupRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        if (preferredWidth >= 0) {
            auto e = rt->gameObject()->AddComponent<LayoutElement>();
            e->SetPreferredWidth(preferredWidth);
            e->SetPreferredHeight(size.y);
        }
        return rt;
    }
    // World rectangle as (x0, y0, x1, y1).
    static Rect World(RectTransform* rt) {
        Vector3 w[4];
        rt->GetWorldCorners(w);
        return Rect::MinMaxRect(w[0].x, w[0].y, w[2].x, w[2].y);
    }
    static void ExpectRect(RectTransform* rt, float x0, float y0, float x1, float y1) {
        SCOPED_TRACE(rt->name());
        Rect r = World(rt);
        EXPECT_NEAR(r.xMin(), x0, 1e-3f);
        EXPECT_NEAR(r.yMin(), y0, 1e-3f);
        EXPECT_NEAR(r.xMax(), x1, 1e-3f);
        EXPECT_NEAR(r.yMax(), y1, 1e-3f);
    }
    RectTransform* groupRect = nullptr;
};

TEST_F(Layout, RowPlacesChildrenWithPaddingSpacingAndAlignment) {
    auto row = MakeGroup<HorizontalLayoutGroup>();
    row->SetPadding({10, 20, 30, 40});
    row->SetSpacing(5);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {100, 50});
    RectTransform* b = Child("B", {150, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    // Upper-left: from the top-left corner inside the padding.
    ExpectRect(a, 10, 200 - 30 - 50, 110, 170);
    ExpectRect(b, 115, 200 - 30 - 80, 265, 170);
    EXPECT_FLOAT_EQ(row->preferredWidth(), 10 + 100 + 5 + 150 + 20);
    EXPECT_FLOAT_EQ(row->preferredHeight(), 30 + 80 + 40);

    // Middle-centre: the block is centred in the room inside the padding; each child is centred
    // across in its cell.
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    float left = 10 + (600 - 30 - 255) * 0.5f;
    float innerMiddle = 40 + (200 - 70) * 0.5f;
    ExpectRect(a, left, innerMiddle - 25, left + 100, innerMiddle + 25);
    ExpectRect(b, left + 105, innerMiddle - 40, left + 255, innerMiddle + 40);
}

TEST_F(Layout, ControlledChildrenShareTheRoomByPreferredAndFlexibleSizes) {
    auto row = MakeGroup<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildForceExpandHeight(true);
    RectTransform* a = Child("A", {0, 0}, 100);
    RectTransform* b = Child("B", {0, 0}, 200);
    // Force-expanded: the 290 left over is split evenly, heights fill the group.
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    ExpectRect(a, 0, 0, 100 + 145, 200);
    ExpectRect(b, 255, 0, 600, 200);

    // Without expansion the children keep their preferred widths, placed from the left.
    row->SetChildForceExpandWidth(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    ExpectRect(a, 0, 0, 100, 200);
    ExpectRect(b, 110, 0, 310, 200);

    // A flexible child takes all the room left.
    b->gameObject()->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    ExpectRect(b, 110, 0, 600, 200);
}

TEST_F(Layout, ColumnSkipsInactiveAndIgnoredChildren) {
    auto column = MakeGroup<VerticalLayoutGroup>(Vector2(200, 600));
    column->SetSpacing(20);
    column->SetChildForceExpandHeight(false);
    RectTransform* a = Child("A", {0, 0}, 200);
    RectTransform* hidden = Child("Hidden", {0, 0}, 200);
    RectTransform* free = Child("Free", {50, 50});
    RectTransform* b = Child("B", {0, 0}, 200);
    for (RectTransform* rt : {a, hidden, b}) {
        rt->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(100);
    }
    hidden->gameObject()->SetActive(false);
    free->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Vector3 freeBefore = free->position();
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    ExpectRect(a, 0, 500, 200, 600);
    ExpectRect(b, 0, 380, 200, 480);
    ExpectVec(free->position(), freeBefore);
    EXPECT_FLOAT_EQ(column->preferredHeight(), 220);
}

TEST_F(Layout, AFitterSizesAGroupAroundItsTextEveryFrameOrAtOnce) {
    // The income popup: a row that fits its width to its text.
    groupRect = Box("Popup", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 60});
    auto row = groupRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({12, 12, 0, 0});
    row->SetChildForceExpandWidth(false);
    auto fitter = groupRect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* label = Box("Label", groupRect, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(36);
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);

    text->SetText("+1.5K");
    LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect);
    float shortWidth = text->preferredWidth();
    ASSERT_GT(shortWidth, 20.0f);  // the fonts are there
    EXPECT_NEAR(groupRect->rect().width, shortWidth + 24, 1e-3f);
    EXPECT_NEAR(label->rect().width, shortWidth, 1e-3f);

    // A longer text with markup widens the group by the next frame without any call.
    text->SetText("+1.5K<color=#ffff00> x<size=42>2</size></color>");
    harness.Step();
    float longWidth = text->preferredWidth();
    EXPECT_GT(longWidth, shortWidth + 20);
    EXPECT_NEAR(groupRect->rect().width, longWidth + 24, 1e-3f);
    // The pivot stays put: the popup grows to both sides.
    ExpectVec(Vector2(groupRect->position()), Vector2(540, 1080));
    // Laying out again without a change does not set the text again.
    int layouts = text->layoutCount();
    harness.Step(3);
    EXPECT_EQ(text->layoutCount(), layouts);
}

}  // namespace
}  // namespace engine::uitest
