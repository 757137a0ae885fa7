// ReusableList: a pool of viewport-plus-two rows placed for a data list, recycled from one end to
// the other as the content scrolls, shrunk for short lists and cleared for an empty one.
#include "game/ui/reusable_list.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/reusable_item.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector3;

namespace {

// A row that records what it was filled with.
class TestRow : public ReusableItem {
  public:
    // Belongs to the test and stays null until the test sets it, so the first fill goes
    // unrecorded. It takes data indexes in filling order, not the values.
    std::vector<int>* log = nullptr;
    // Data never produces -1, so a row that was not filled is recognisable.
    int shown = -1;
    // Reads the row's list and index, so both must be set before the list calls this.
    void Reassemble() override {
        shown = std::any_cast<int>(list->GetData(index));
        if (log) log->push_back(index);
    }
};

// Each test calls Assemble with numbered data, moves the content with ScrollTo and compares Rows
// with the expected indexes. The pool size follows from the geometry: 500 / 100 = 5 visible rows,
// plus two, makes 7.
class ReusableListTest : public engine::uitest::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        // A 600 x 500 viewport with rows of 100: a pool of 7 rows.
        RectTransform* view = At("List", {540, 1080}, {600, 500});
        view->gameObject()->AddComponent<engine::ScrollRect>();
        // Anchored and pivoted at the top, so a larger y scrolls down the list and rows lie at
        // negative y inside the content.
        content = Box("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 500});
        auto rowTemplate = engine::ObjectTemplate::Make("Row", [] {
            Ref<GameObject> row = GameObject::Create<RectTransform>("Row");
            auto* rt = static_cast<RectTransform*>(row->transform());
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({1, 1});
            rt->SetPivot({0.5f, 1});
            // The height of 100 is what the list later reports as defaultHeight; a width of 0
            // means the full width between the stretched anchors.
            rt->SetSizeDelta({0, 100});
            row->AddComponent<TestRow>();
            return row;
        });
        Ref<GameObject> first = engine::Object::Instantiate(rowTemplate, content);
        list = view->gameObject()->AddComponent<ReusableList>();
        list->m_ContentTransform = content;
        // The row placed in the content is both the template and a pool member: after an empty
        // list it is the one that remains in items.
        list->m_Item = first->GetComponent<ReusableItem>();
    }

    static std::vector<std::any> Data(int n) {
        std::vector<std::any> out;
        // Values are ten times the index, so a row that showed its index instead of its data would
        // fail.
        for (int i = 0; i < n; ++i) out.emplace_back(i * 10);
        return out;
    }
    // Each pool row's data index, or -1 for a hidden row, in pool order.
    std::vector<int> Rows() const {
        // Pool order is not display order: a recycled row keeps its place here and only its index
        // changes, as in {7, 1, 2, 3, 4, 5, 6}.
        std::vector<int> out;
        for (const auto& row : list->items)
            out.push_back(row->gameObject()->activeSelf() ? row->Index() : -1);
        return out;
    }
    // Moves the content directly, without a drag; the list reacts during the step that follows.
    void ScrollTo(float y) {
        content->SetLocalPosition({0, y, 0});
        harness.Step();
    }

    RectTransform* content = nullptr;
    Ref<ReusableList> list;
};

TEST_F(ReusableListTest, ThePoolHoldsTheViewportsRowsPlusTwo) {
    list->Assemble(Data(20), 0);
    EXPECT_EQ(list->maxCount, 7);
    EXPECT_FLOAT_EQ(list->defaultHeight, 100.0f);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // 20 data entries of height 100 give 2000, although only seven rows exist.
    EXPECT_FLOAT_EQ(content->rect().height, 2000.0f);
    EXPECT_EQ(list->maxIndex, 14);
    for (const auto& row : list->items) {
        // Row i hangs i heights below the content's top, so row 3 is at -300.
        EXPECT_FLOAT_EQ(row->Position().y, -100.0f * static_cast<float>(row->Index()));
        EXPECT_EQ(row.As<TestRow>()->shown, row->Index() * 10);
    }
}

TEST_F(ReusableListTest, ScrollingMovesTheRowThatLeavesToTheOtherEnd) {
    list->Assemble(Data(20), 0);
    std::vector<int> filled;
    for (const auto& row : list->items) row.As<TestRow>()->log = &filled;

    // At 250 the top visible row is 2, since 250 / 100 = 2.5. Row 1 stays as the spare above and
    // row 0 becomes row 7 at -700. The topmost row is now pool entry 1, which is what itemIndex
    // names.
    ScrollTo(250);  // row 0 is two rows out of sight
    EXPECT_EQ(Rows(), (std::vector<int>{7, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(filled, (std::vector<int>{7}));
    EXPECT_FLOAT_EQ(list->items[0]->Position().y, -700.0f);
    EXPECT_EQ(list->itemIndex, 1);

    ScrollTo(260);
    EXPECT_EQ(filled.size(), 1u) << "within the same row nothing is filled";

    ScrollTo(0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list->itemIndex, 0);
    EXPECT_FLOAT_EQ(list->items[0]->Position().y, 0.0f);

    // The jump from 0 to 1500 crosses fifteen rows, so one step has to recycle many times and
    // still leave each position in line with its index.
    ScrollTo(1500);  // far down in one frame: the top row stops at maxIndex
    int top = list->items[static_cast<std::size_t>(list->itemIndex)]->Index();
    EXPECT_EQ(top, 14);
    for (const auto& row : list->items)
        EXPECT_FLOAT_EQ(row->Position().y, -100.0f * static_cast<float>(row->Index()));
}

TEST_F(ReusableListTest, AShortListShrinksThePoolAndNeverMovesARow) {
    list->Assemble(Data(20), 0);
    // Keeps references to the seven old rows, so the four that are dropped can be checked. A
    // reference to a destroyed object tests false, once the step has let the destruction take
    // effect.
    std::vector<Ref<ReusableItem>> before = list->items;
    list->Assemble(Data(3), 0);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2}));
    harness.Step();
    for (std::size_t i = 3; i < before.size(); ++i) EXPECT_FALSE(before[i]);
    // With maxIndex 0 the top row cannot advance, so the same scroll that recycled a row in the
    // long list changes nothing here.
    ScrollTo(250);
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->maxIndex, 0);
}

TEST_F(ReusableListTest, TheStartIndexIsLimitedToTheLastTopRow) {
    struct Case {
        int currIndex;
        float contentY;
        std::vector<int> rows;
    };
    // The content goes to the limited index times 100, and the pool begins one row above it where
    // there is one: 50 is cut to 14, giving 1400 and rows from 13. Index -3 becomes 0, with no row
    // above.
    const Case cases[] = {
        {50, 1400, {13, 14, 15, 16, 17, 18, 19}},  // beyond maxIndex 14
        {5, 500, {4, 5, 6, 7, 8, 9, 10}},
        {-3, 0, {0, 1, 2, 3, 4, 5, 6}},  // a negative index starts at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currIndex);
        list->Assemble(Data(20), c.currIndex);
        EXPECT_FLOAT_EQ(content->localPosition().y, c.contentY);
        EXPECT_FLOAT_EQ(list->lastHeight, c.contentY);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(ReusableListTest, AnEmptyListLeavesOnlyTheTemplateHidden) {
    // Starting at 5 leaves the content at 500, so the later check for 0 proves that an empty list
    // resets the scroll.
    list->Assemble(Data(20), 5);
    std::vector<Ref<ReusableItem>> before = list->items;
    list->Assemble({}, 0);
    harness.Step();
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0], list->m_Item);
    EXPECT_FALSE(list->m_Item->gameObject()->activeSelf());
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_FALSE(before[i]);
    // The content falls back to the viewport's height, not to 0.
    EXPECT_FLOAT_EQ(content->rect().height, 500.0f);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0.0f);
    EXPECT_EQ(list->DataCount(), 0);
    EXPECT_EQ(list->maxIndex, 0);
}

TEST_F(ReusableListTest, DataLookupsAndRefills) {
    list->Assemble(Data(20), 0);
    EXPECT_EQ(std::any_cast<int>(list->GetData(19)), 190);
    // An index outside the data yields an empty value instead of failing.
    EXPECT_FALSE(list->GetData(20).has_value());
    EXPECT_FALSE(list->GetData(-1).has_value());

    std::vector<int> filled;
    for (const auto& row : list->items) row.As<TestRow>()->log = &filled;
    struct Case {
        int min, max;
        std::vector<int> refilled;
    };
    // Both bounds are inclusive and refer to data indexes. A reversed range fills nothing, and -5
    // to 1 reaches just the rows that exist, 0 and 1.
    const Case cases[] = {{3, 3, {3}}, {2, 4, {2, 3, 4}}, {4, 2, {}}, {-5, 1, {0, 1}}};
    for (const Case& c : cases) {
        filled.clear();
        list->Reassemble(c.min, c.max);
        EXPECT_EQ(filled, c.refilled);
    }
    filled.clear();
    // Without bounds, the whole pool is refilled.
    list->Reassemble();
    EXPECT_EQ(filled.size(), 7u);
}

}  // namespace
