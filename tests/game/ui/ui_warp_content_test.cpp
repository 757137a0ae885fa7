// UIWarpContent: content size and cell places in both directions, the window of live lines that
// parks and reuses cells as the content scrolls (by code and by dragging through the event
// system), the scroll offset of an index, and the errors of a grid without its references.
#include "game/ui/ui_warp_content.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/log/debug.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/ui_warp_content_item.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using Arrangement = UIWarpContent::Arrangement;

namespace {

// Pins down how a scrolling grid recycles its cells. Each test calls MakeGrid for a fresh scroll
// view, sets up the cells with Init, then moves the content and compares the live data indices,
// the cell positions and the content size with worked numbers. Most tests set the anchored
// position and call onValueChanged by hand, while one drags through the pointer. The fixture's
// pointers and lists are shared by the helpers and follow the latest MakeGrid, so Init must come
// after it.
class WarpTest : public engine::uitest::UiScene {
  protected:
    // A 600 x 800 scroll view in the middle of the screen, its content pinned to the top-left,
    // and 180 x 180 cells.
    UIWarpContent* MakeGrid(Arrangement arrangement, int perLine, int lines, float gapW = 0,
                            float gapH = 0) {
        view = At("Scroll", {540, 1080}, {600, 800});
        view->gameObject()->AddComponent<engine::Image>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        // With anchors and pivot at the top-left, an anchored position of zero is the start of the
        // content. Scrolling on makes y grow in a vertical grid and makes x negative in a
        // horizontal one.
        content = Box("Content", view, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 800});
        scroll->SetContent(content);
        // Without inertia the content stops where a drag leaves it, so positions can be checked
        // right after the drag.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll->SetHorizontal(arrangement == Arrangement::Horizontal);
        scroll->SetVertical(arrangement == Arrangement::Vertical);

        grid = view->gameObject()->AddComponent<UIWarpContent>();
        grid->arrangement = arrangement;
        grid->maxPerLine = perLine;
        grid->viewCount = lines;
        grid->cellWidth = 200;
        grid->cellHeight = 200;
        grid->cellWidthSpace = gapW;
        grid->cellHeightSpace = gapH;
        grid->scrollRect = scroll;
        grid->content = content;
        // The cell is 180 wide in a slot of 200, so its centre lies 90 from the slot's top-left
        // corner, not 100. The position checks rely on this.
        grid->goItemPrefab = engine::ObjectTemplate::Make("Cell", [] {
            Ref<GameObject> cell = GameObject::Create<RectTransform>("Cell");
            static_cast<RectTransform*>(cell->transform())->SetSizeDelta({180, 180});
            cell->AddComponent<engine::Image>();
            return cell;
        });
        // Records each fill in order. MakeGrid doesn't empty these records, so a test that wants
        // only the fills of one scroll clears filled first.
        grid->onInitializeItem = [this](GameObject* cell, int index) {
            filled.push_back(index);
            filledObjects.insert(cell);
        };
        return grid.get();
    }

    // The data indices of the live cells, in ascending order.
    std::vector<int> Live() const {
        // Sorted because a reused cell can stand anywhere in listItem. The tests compare which
        // indices are live, not their order in the list.
        std::vector<int> out;
        for (const auto& item : grid->listItem) out.push_back(item->Index());
        std::sort(out.begin(), out.end());
        return out;
    }
    // The end is exclusive: Range(3, 9) gives 3 to 8, which is two lines of three cells.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    // Gives null for an index outside the live window, so a caller must know that the index is
    // live or check the result.
    UIWarpContentItem* CellOf(int index) const {
        for (const auto& item : grid->listItem)
            if (item->Index() == index) return item.get();
        return nullptr;
    }

    // These belong to the latest grid. view and content are plain pointers, so they must not be
    // used between destroying the view and the next MakeGrid.
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    Ref<engine::ScrollRect> scroll;
    Ref<UIWarpContent> grid;
    std::vector<int> filled;
    std::set<GameObject*> filledObjects;
};

// The length is lines * 200 + (lines - 1) * gap. With no lines and a gap of 10 that comes to 0 -
// 10 = -10, while the other axis keeps the size it had.
TEST_F(WarpTest, AnEmptyGridMakesNoCellAndIsMinusOneGapLong) {
    struct Case {
        Arrangement arrangement;
        float gap;
        Vector2 size;
    };
    const Case cases[] = {{Arrangement::Vertical, 0, {600, 0}},
                          {Arrangement::Vertical, 10, {600, -10}},
                          {Arrangement::Horizontal, 0, {0, 800}},
                          {Arrangement::Horizontal, 10, {-10, 800}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        MakeGrid(c.arrangement, 2, 3, c.gap, c.gap);
        grid->dataCount = -1;  // a count differing from 0, so that the content is sized
        grid->Init(0);
        engine::uitest::ExpectVec(content->sizeDelta(), c.size);
        EXPECT_TRUE(grid->listItem.empty());
        EXPECT_TRUE(grid->itemslist.empty());
        // Every case puts its scroll view in the same place, so the old one is destroyed and a
        // frame stepped before the next is built.
        engine::Object::Destroy(view->gameObject());
        harness.Step();
    }
}

TEST_F(WarpTest, CellsFillRowsOfAVerticalGridAndColumnsOfAHorizontalOne) {
    // Ten items, three per line, cells 200 wide and high with gaps of 10 and 20.
    struct Case {
        Arrangement arrangement;
        Vector2 contentSize;
        int index;
        Vector3 position;  // the cell's centre: 90 (half a cell) inside its slot
    };
    const Case cases[] = {
        {Arrangement::Vertical, {600, 4 * 200 + 3 * 20}, 9, {90, -3 * 220 - 90, 0}},
        {Arrangement::Vertical, {600, 860}, 5, {2 * 210 + 90, -220 - 90, 0}},
        {Arrangement::Horizontal, {4 * 200 + 3 * 10, 800}, 9, {3 * 210 + 90, -90, 0}},
        {Arrangement::Horizontal, {830, 800}, 5, {210 + 90, -2 * 220 - 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        MakeGrid(c.arrangement, 3, 4, 10, 20);
        grid->Init(10);
        engine::uitest::ExpectVec(content->sizeDelta(), c.contentSize);
        ASSERT_EQ(Live(), Range(0, 10));
        engine::uitest::ExpectVec(CellOf(c.index)->transform()->localPosition(), c.position);
        EXPECT_EQ(CellOf(c.index)->gameObject()->name(), "0" + std::to_string(c.index));
        engine::Object::Destroy(view->gameObject());
        harness.Step();
    }
}

TEST_F(WarpTest, OnlyTheViewCountOfLinesLivesAndParkedCellsAreReused) {
    MakeGrid(Arrangement::Vertical, 3, 2);
    // Twenty items need seven lines, but only two lines of three cells are made.
    grid->Init(20);
    EXPECT_EQ(Live(), Range(0, 6));
    EXPECT_EQ(filled, Range(0, 6));
    EXPECT_EQ(grid->itemslist.size(), 6u);

    filled.clear();
    content->SetAnchoredPosition({0, 250});  // inside line 1
    grid->onValueChanged({0, 0.5f});
    EXPECT_EQ(grid->curScrollPerLineIndex, 1);
    EXPECT_EQ(Live(), Range(3, 9));
    EXPECT_EQ(filled, Range(6, 9));
    EXPECT_EQ(grid->itemslist.size(), 6u) << "the three cells of line 0 were parked and reused";
    EXPECT_EQ(CellOf(12), nullptr);

    filled.clear();
    content->SetAnchoredPosition({0, 390});  // still line 1
    grid->onValueChanged({0, 0.4f});
    EXPECT_TRUE(filled.empty()) << "scrolling within a line fills nothing";

    content->SetAnchoredPosition({0, 1450});  // line 7: only 18 and 19 of line 6 are past it
    grid->onValueChanged({0, 0.1f});
    EXPECT_EQ(Live(), (std::vector<int>{})) << "line 7 onward is past the last item";
    ASSERT_EQ(grid->unUseItem.size(), 6u);
    const auto& parked = grid->unUseItem.front();
    EXPECT_EQ(parked->Index(), -1);
    EXPECT_EQ(parked->gameObject()->name(), "0-1");
    EXPECT_TRUE(parked->gameObject()->activeSelf()) << "parked cells stay active";
    // Index -1 puts a parked cell one slot left of the first column, outside the content. It stays
    // active, so this place is what keeps it out of the visible cells.
    engine::uitest::ExpectVec(parked->transform()->localPosition(), {-200 + 90, -90, 0});
}

TEST_F(WarpTest, PositionsAtEitherEndAreIgnoredUntilBackInside) {
    MakeGrid(Arrangement::Vertical, 1, 3);
    grid->Init(10);
    content->SetAnchoredPosition({0, 1200});
    for (Vector2 edge : {Vector2{0, 0}, Vector2{0, 1}, Vector2{0, -0.1f}, Vector2{0, 1.2f}})
        grid->onValueChanged(edge);
    EXPECT_EQ(Live(), Range(0, 3));
    grid->onValueChanged({0, 0.01f});
    EXPECT_EQ(Live(), Range(6, 9));

    MakeGrid(Arrangement::Horizontal, 1, 3);
    grid->Init(10);
    content->SetAnchoredPosition({-400, 0});
    grid->onValueChanged({1, 0.5f});
    EXPECT_EQ(Live(), Range(0, 3)) << "a horizontal grid looks at x only";
    // The y of 0 would be an end for a vertical grid but is no obstacle here: -400 is column 2, so
    // 2 to 4 become live.
    grid->onValueChanged({0.5f, 0});
    EXPECT_EQ(Live(), Range(2, 5));
}

TEST_F(WarpTest, InitWithTheSameCountKeepsTheScrollAndRebuildsFromLineZero) {
    MakeGrid(Arrangement::Vertical, 1, 3);
    grid->Init(10);
    content->SetAnchoredPosition({0, 800});
    grid->onValueChanged({0, 0.5f});
    ASSERT_EQ(Live(), Range(4, 7));
    grid->Init(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    EXPECT_EQ(Live(), Range(0, 3));
    EXPECT_EQ(grid->itemslist.size(), 3u) << "the cells switched off by Init are used again";

    grid->Init(12);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f) << "a new count resizes and rewinds";
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 12 * 200.0f);
}

TEST_F(WarpTest, InitUnderAHiddenScrollViewTakesEachSpareCellOnce) {
    MakeGrid(Arrangement::Vertical, 3, 2);
    grid->Init(20);
    // Under a hidden parent no cell is active in the hierarchy, whether taken or spare. A search
    // for spares that went by that state could hand out one cell several times, and the set below
    // would then hold fewer than six.
    view->gameObject()->SetActive(false);
    grid->Init(20);
    EXPECT_EQ(Live(), Range(0, 6));
    std::set<UIWarpContentItem*> distinct;
    for (const auto& item : grid->listItem) distinct.insert(item.get());
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_EQ(grid->itemslist.size(), 6u);
}

TEST_F(WarpTest, ContentOffsetOfAnIndex) {
    struct Case {
        Arrangement arrangement;
        int perLine;
        int index;
        float offset;
    };
    // Cells of 200 with gaps of 10.
    const Case cases[] = {
        {Arrangement::Vertical, 1, 0, 0},
        {Arrangement::Vertical, 1, 1, 0},  // clamped at the start
        {Arrangement::Vertical, 1, 7, 200 * 5 + 10 * 4},
        {Arrangement::Vertical, 3, 7, 200 * 1},  // three lines
        {Arrangement::Horizontal, 1, 0, 0},
        {Arrangement::Horizontal, 1, 1, -(200 + 10)},
        {Arrangement::Horizontal, 1, 3, -(200 + 10) * 3},  // a cell and its gap per column
        {Arrangement::Horizontal, 2, 3, -(200 + 10) * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        MakeGrid(c.arrangement, c.perLine, 3, 10, 10);
        grid->Init(30);
        EXPECT_FLOAT_EQ(grid->GetContentPosByIndex(c.index), c.offset);
        grid->SetContentPosByIndex(c.index);
        const Vector2 at = content->anchoredPosition();
        EXPECT_FLOAT_EQ(c.arrangement == Arrangement::Vertical ? at.y : at.x, c.offset);
        engine::Object::Destroy(view->gameObject());
        harness.Step();
    }
}

TEST_F(WarpTest, HorizontalSnapLandsEveryColumnAtTheViewsLeftEdgeWhateverTheGap) {
    // Scrolled to any index, that column's slot starts exactly at the view's left edge; a gap
    // left out of the step would leave it one gap right of the edge.
    MakeGrid(Arrangement::Horizontal, 1, 3, 10, 0);
    grid->Init(30);
    for (int index = 1; index <= 8; ++index) {
        SCOPED_TRACE(index);
        grid->SetContentPosByIndex(index);
        UIWarpContentItem* cell = CellOf(index);
        // The cell exists only because SetContentPosByIndex has also moved the live window to that
        // column.
        ASSERT_NE(cell, nullptr);
        const float slotLeft = cell->transform()->localPosition().x - 90;
        EXPECT_NEAR(content->anchoredPosition().x + slotLeft, 0.0f, 1e-3f);
    }
}

// Cells of 200 with gaps of 10 in a view of 600 x 800: a line is brought to the view's leading
// edge until the content's far end would pass the view's far edge.
TEST_F(WarpTest, ScrollingALineToTheStartStopsAtTheEndsOfTheContent) {
    struct Case {
        Arrangement arrangement;
        int count;
        int line;
        float offset;
        int firstLive;
    };
    const Case cases[] = {
        {Arrangement::Vertical, 30, 0, 0, 0},
        {Arrangement::Vertical, 30, -3, 0, 0},
        {Arrangement::Vertical, 30, 4, 210 * 4, 4},
        {Arrangement::Vertical, 30, 26, 210 * 26, 26},
        // 30 lines are 6290 long: the view's 800 end with the last one.
        {Arrangement::Vertical, 30, 27, 6290 - 800, 26},
        {Arrangement::Vertical, 30, 40, 6290 - 800, 26},
        // Three lines fit into the view: the content stays at its start.
        {Arrangement::Vertical, 3, 2, 0, 0},
        {Arrangement::Horizontal, 30, 4, -210 * 4, 4},
        {Arrangement::Horizontal, 30, 28, -(6290 - 600), 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, line " + std::to_string(c.line));
        MakeGrid(c.arrangement, 1, 5, 10, 10);
        grid->Init(c.count);
        EXPECT_FLOAT_EQ(grid->GetContentPosByLine(c.line), c.offset);
        grid->SetContentPosByLine(c.line);
        const Vector2 at = content->anchoredPosition();
        EXPECT_FLOAT_EQ(c.arrangement == Arrangement::Vertical ? at.y : at.x, c.offset);
        EXPECT_EQ(grid->curScrollPerLineIndex, c.firstLive);
        engine::Object::Destroy(view->gameObject());
        harness.Step();
    }
}

TEST_F(WarpTest, ScrollingToAnIndexRefreshesTheLiveLines) {
    MakeGrid(Arrangement::Vertical, 1, 4, 0, 10);
    grid->Init(20);
    // 2090 / 210 rounds down to 9, so index 12 is the last of the four live lines, not the first.
    grid->SetContentPosByIndex(12);  // 200 * 10 + 10 * 9 = 2090: line 9
    EXPECT_EQ(grid->curScrollPerLineIndex, 9);
    EXPECT_EQ(Live(), Range(9, 13));
}

TEST_F(WarpTest, DraggingTheScrollViewMovesTheWindow) {
    MakeGrid(Arrangement::Vertical, 2, 5);
    grid->Init(40);
    ASSERT_EQ(Live(), Range(0, 10));
    // Drag the content up by about 650 units (the first step only starts the drag): line 3
    // comes to the top.
    pointer.Drag({540, 900}, {540, 1550}, 20);
    EXPECT_GT(content->anchoredPosition().y, 600.0f);
    EXPECT_LT(content->anchoredPosition().y, 650.5f);
    EXPECT_EQ(grid->curScrollPerLineIndex, 3);
    EXPECT_EQ(Live(), Range(6, 16));
    EXPECT_EQ(grid->itemslist.size(), 10u) << "never more objects than the window holds";
    EXPECT_EQ(filledObjects.size(), 10u);
}

TEST_F(WarpTest, AnotherListenerOfTheScrollViewIsReplaced) {
    MakeGrid(Arrangement::Vertical, 1, 3);
    int other = 0;
    scroll->onValueChanged.Subscribe([&](Vector2) { ++other; });
    grid->Init(10);
    // One listener, not two: Init drops what was subscribed before it. Code that wants to listen
    // to this scroll view as well has to subscribe after Init.
    EXPECT_EQ(scroll->onValueChanged.count(), 1u);
}

TEST_F(WarpTest, AGridWithoutItsReferencesLogsAndBuildsNothing) {
    MakeGrid(Arrangement::Vertical, 1, 3);
    grid->goItemPrefab = nullptr;
    engine::LogCapture log;
    // The error is expected, so it is kept out of the test output. The echo is switched on again
    // before the checks, since the setting is not tied to this test's grid.
    engine::Debug::SetEchoToStderr(false);
    grid->Init(10);
    engine::Debug::SetEchoToStderr(true);
    EXPECT_TRUE(
        log.Contains("异常:请检测<Scroll>对象上UIWarpContent对应ScrollRect、Content、"
                     "GoItemPrefab 是否存在值....Scroll _Content_null",
                     engine::LogType::Error));
    EXPECT_TRUE(grid->listItem.empty());
    // Init gives up before it stores the count, so a later Init(10) with the references in place
    // still counts as a new count and sizes the content.
    EXPECT_EQ(grid->dataCount, 0);

    // The prefab is put back so that only the negative count can stop the next Init.
    grid->goItemPrefab = engine::ObjectTemplate::Make(
        "Cell", [] { return GameObject::Create<RectTransform>("Cell"); });
    grid->Init(-1);
    EXPECT_TRUE(grid->listItem.empty()) << "a negative count builds nothing";
}

// Taken literally, zero per line would leave the line of an index undefined. As one per line, five
// items make 5 * 200 = 1000.
TEST_F(WarpTest, ZeroCellsPerLineCountsAsOne) {
    MakeGrid(Arrangement::Vertical, 0, 3);
    grid->Init(5);
    EXPECT_EQ(Live(), Range(0, 3));
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 1000.0f);
}

}  // namespace
