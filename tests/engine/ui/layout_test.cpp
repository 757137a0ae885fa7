// Layout groups and size fitters: rows and columns with padding, spacing, alignment, size
// control and expansion; children that are inactive or ignore layout; a fitter that sizes a group
// around a text (the income popup's shape); the immediate rebuild and the per-frame one, which
// lays out only what changed.
#include <gtest/gtest.h>

#include "engine/render/render_device.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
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

// A column of two rows and a hidden third, and beside it the income popup (a row fitted to its
// text), both already laid out.
class FrameLayout : public Layout {
  protected:
    void SetUp() override {
        Layout::SetUp();
        column = MakeGroup<VerticalLayoutGroup>(Vector2(200, 600));
        column->SetChildForceExpandHeight(false);
        a = Child("A", {0, 0}, 200);
        b = Child("B", {0, 0}, 200);
        c = Child("C", {0, 0}, 200);
        for (RectTransform* rt : {a, b, c}) {
            rt->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(100);
        }
        c->gameObject()->SetActive(false);
        popup = Box("Popup", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 60});
        auto row = popup->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetPadding({12, 12, 0, 0});
        row->SetChildForceExpandWidth(false);
        popup->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        RectTransform* label = Box("Label", popup, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(36);
        text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
        text->SetText("+25");
        harness.Step();
    }

    // The column's active children fill its width inside the padding and stack down from its
    // top at their preferred heights; the popup is as wide as its text and its padding (and as
    // high as the text once it fits its height too).
    void ExpectLaidOut() const {
        const Rect group = World(groupRect);
        const RectOffset pad = column->padding();
        float top = group.yMax() - static_cast<float>(pad.top);
        for (int i = 0; i < groupRect->childCount(); ++i) {
            auto* child = RectTransform::From(groupRect->GetChild(i));
            if (!child->gameObject()->activeInHierarchy()) continue;
            const float height = LayoutUtility::GetPreferredSize(child, 1);
            ExpectRect(child, group.xMin() + static_cast<float>(pad.left), top - height,
                       group.xMax() - static_cast<float>(pad.right), top);
            top -= height;
        }
        EXPECT_NEAR(popup->rect().width, text->preferredWidth() + 24, 1e-3f);
        if (popup->gameObject()->GetComponent<ContentSizeFitter>()->verticalFit() ==
            ContentSizeFitter::FitMode::PreferredSize) {
            EXPECT_NEAR(popup->rect().height, text->preferredHeight(), 1e-3f);
        }
    }

    Ref<VerticalLayoutGroup> column;
    RectTransform *a = nullptr, *b = nullptr, *c = nullptr, *popup = nullptr;
    Ref<Text> text;
};

TEST_F(FrameLayout, AnIdleFrameLaysOutNothingAndEachChangeIsInPlaceInItsFrame) {
    ExpectLaidOut();
    long long count = LayoutRebuilder::rebuildCount();
    harness.Step(3);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count) << "nothing changed";

    // Moving a rectangle, scaling it or recolouring a graphic leaves every size as it was.
    popup->SetAnchoredPosition({0, 40});
    popup->SetLocalScale({1.2f, 1.2f, 1});
    text->SetColor(Color(1, 1, 0, 1));
    harness.Step();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count) << "nothing that layout reads changed";

    RectTransform* d = nullptr;
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"size delta",
         [&] {
             groupRect->SetSizeDelta({300, 600});
         }},
        {"anchors",
         [&] {
             groupRect->SetAnchorMax({0.25f, 0});
         }},
        {"text", [&] { text->SetText("+25.5M<color=#ffff00> x<size=42>2</size></color>"); }},
        {"child added",
         [&] {
             d = Child("D", {0, 0}, 200);
         }},
        {"child removed", [&] { d->SetParent(canvasRect()); }},
        {"child activated", [&] { c->gameObject()->SetActive(true); }},
        {"child deactivated", [&] { a->gameObject()->SetActive(false); }},
        {"child moved among its siblings", [&] { c->SetAsFirstSibling(); }},
        {"layout element",
         [&] { b->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(150); }},
        {"layout element disabled",
         [&] { c->gameObject()->GetComponent<LayoutElement>()->SetEnabled(false); }},
        {"group setting",
         [&] {
             column->SetPadding({10, 10, 50, 0});
         }},
        {"fitter setting",
         [&] {
             popup->gameObject()->GetComponent<ContentSizeFitter>()->SetVerticalFit(
                 ContentSizeFitter::FitMode::PreferredSize);
         }},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.name);
        count = LayoutRebuilder::rebuildCount();
        change.change();
        harness.Step();
        EXPECT_GT(LayoutRebuilder::rebuildCount(), count);
        ExpectLaidOut();
        count = LayoutRebuilder::rebuildCount();
        harness.Step(2);
        EXPECT_EQ(LayoutRebuilder::rebuildCount(), count) << "settled after one frame";
    }
}

TEST_F(FrameLayout, DrawingLaysOutWhatChangedFirstAndTheFrameDoesNotRepeatIt) {
    auto device = RenderDevice::CreateOffscreen(1080, 2160, 108, 216);
    text->SetText("+1.5K");
    long long count = LayoutRebuilder::rebuildCount();
    UIRenderer::Draw(*device);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count + 1) << "the popup alone";
    ExpectLaidOut();
    harness.Step();
    UIRenderer::Draw(*device);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count + 1);

    // An explicit update still lays out everything, and leaves nothing for the frame.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count + 3) << "the column and the popup";
    harness.Step();
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), count + 3);
}

}  // namespace
}  // namespace engine::uitest
