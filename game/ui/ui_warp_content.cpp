// UIWarpContent: content size, cell places, the window of live lines and the reuse of cells.
#include "game/ui/ui_warp_content.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/ui_warp_content_item.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// How an editor reference reads in the error below: its object's name, or null.
template <typename T>
std::string Describe(const T* obj) {
    return obj ? obj->name() : std::string("null");
}
// Lines needed for a number of cells: real division, rounded up.
int LinesFor(int count, int perLine) {
    return static_cast<int>(std::ceil(static_cast<double>(count) / static_cast<double>(perLine)));
}
}  // namespace

void UIWarpContent::Init(int n) {
    if (!scrollRect || !content || !goItemPrefab) {
        engine::Debug::LogError(
            "异常:请检测<" + name() +
            ">对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值...." +
            Describe(scrollRect.get()) + " _" + Describe(content.get()) + "_" +
            (goItemPrefab ? goItemPrefab->name() : std::string("null")));
        return;
    }
    if (n < 0) return;
    setDataCount(n);

    scrollRect->onValueChanged.Clear();
    scrollConnection =
        scrollRect->onValueChanged.Connect([this](Vector2 position) { onValueChanged(position); });

    for (const auto& go : itemslist)
        if (go) go->SetActive(false);
    unUseItem.clear();
    listItem.clear();
    setUpdateRectItem(0);
}

void UIWarpContent::setDataCount(int count) {
    if (count == dataCount) return;
    dataCount = count;
    setUpdateContentSize();
}

void UIWarpContent::setUpdateContentSize() {
    const int lines = LinesFor(dataCount, PerLine());
    Vector2 size = content->sizeDelta();
    if (arrangement == Arrangement::Horizontal)
        size.x =
            cellWidth * static_cast<float>(lines) + cellWidthSpace * static_cast<float>(lines - 1);
    else if (arrangement == Arrangement::Vertical)
        size.y = cellHeight * static_cast<float>(lines) +
                 cellHeightSpace * static_cast<float>(lines - 1);
    content->SetSizeDelta(size);
    content->SetAnchoredPosition(Vector2::zero());
}

Vector3 UIWarpContent::getLocalPositionByIndex(int index, float halfWidth, float halfHeight) const {
    // C++ division truncates toward zero and the remainder keeps the dividend's sign, so a
    // parked cell (-1) lands one cell before the start of the grid.
    const int q = index / PerLine();
    const int r = index % PerLine();
    int column = 0;
    int row = 0;
    if (arrangement == Arrangement::Vertical) {
        column = r;
        row = q;
    } else if (arrangement == Arrangement::Horizontal) {
        column = q;
        row = r;
    } else {
        return Vector3::zero();
    }
    return {(cellWidth + cellWidthSpace) * static_cast<float>(column) + halfWidth,
            -(cellHeight + cellHeightSpace) * static_cast<float>(row) - halfHeight, 0.0f};
}

int UIWarpContent::getCurScrollPerLineIndex() const {
    // A zero step would make every position the same line; the grid then stays on line 0.
    if (arrangement == Arrangement::Vertical) {
        const float step = cellHeight + cellHeightSpace;
        if (step <= 0.0f) return 0;
        return static_cast<int>(std::floor(std::fabs(content->anchoredPosition().y) / step)) -
               m_OffsetVerticalNum;
    }
    if (arrangement == Arrangement::Horizontal) {
        const float step = cellWidth + cellWidthSpace;
        if (step <= 0.0f) return 0;
        return static_cast<int>(std::floor(std::fabs(content->anchoredPosition().x) / step)) -
               m_OffsetHorizontalNum;
    }
    return 0;
}

void UIWarpContent::setUpdateRectItem(int scrollPerLineIndex) {
    if (scrollPerLineIndex < 0) return;
    curScrollPerLineIndex = scrollPerLineIndex;
    const int first = scrollPerLineIndex * PerLine();
    const int end = (scrollPerLineIndex + viewCount) * PerLine();
    for (int i = static_cast<int>(listItem.size()) - 1; i >= 0; --i) {
        engine::Ref<UIWarpContentItem> item = listItem[static_cast<std::size_t>(i)];
        if (!item) {
            listItem.erase(listItem.begin() + i);
            continue;
        }
        if (item->Index() < first || item->Index() >= end) {
            item->SetIndex(-1);
            listItem.erase(listItem.begin() + i);
            unUseItem.push_back(item);
        }
    }
    for (int d = first; d < end; ++d) {
        if (d < dataCount && !isExistDataByDataIndex(d)) createItem(d);
    }
}

bool UIWarpContent::isExistDataByDataIndex(int dataIndex) const {
    return std::any_of(listItem.begin(), listItem.end(), [dataIndex](const auto& item) {
        return item && item->Index() == dataIndex;
    });
}

void UIWarpContent::createItem(int dataIndex) {
    engine::Ref<UIWarpContentItem> item;
    while (!item && !unUseItem.empty()) {
        item = unUseItem.front();
        unUseItem.pop_front();
    }
    if (!item) {
        // Spare cells are the ones an Init switched off. Their own flag tells them apart, so that
        // live cells under a hidden scroll view are never taken twice.
        for (const auto& go : itemslist) {
            if (go && !go->activeSelf()) {
                item = go->GetComponent<UIWarpContentItem>();
                if (item) break;
            }
        }
    }
    if (!item) {
        engine::Ref<engine::GameObject> go = addChild(goItemPrefab, content);
        if (!go) return;
        item = go->AddComponent<UIWarpContentItem>();
        itemslist.push_back(go);
    }
    item->SetWarpContent(this);
    item->SetIndex(dataIndex);
    listItem.push_back(item);
}

engine::Ref<engine::GameObject> UIWarpContent::addChild(
    const std::shared_ptr<engine::ObjectTemplate>& prefab, engine::RectTransform* parent) const {
    // Instantiating under the parent keeps the template's local values, not its world place.
    engine::Ref<engine::GameObject> go = engine::Object::Instantiate(prefab, parent);
    if (go) go->SetLayer(parent->gameObject()->layer());
    return go;
}

void UIWarpContent::onValueChanged(Vector2 normalized) {
    if (!content) return;
    if (arrangement == Arrangement::Vertical && !(normalized.y > 0.0f && normalized.y < 1.0f))
        return;
    if (arrangement == Arrangement::Horizontal && !(normalized.x > 0.0f && normalized.x < 1.0f))
        return;
    const int line = getCurScrollPerLineIndex();
    if (line != curScrollPerLineIndex) setUpdateRectItem(line);
}

void UIWarpContent::SetContentPosByIndex(int _targetIndex) {
    MoveContentTo(GetContentPosByIndex(_targetIndex));
}

void UIWarpContent::SetContentPosByLine(int line) { MoveContentTo(GetContentPosByLine(line)); }

void UIWarpContent::MoveContentTo(float offset) {
    if (!content) return;
    const Vector2 at = content->anchoredPosition();
    if (arrangement == Arrangement::Horizontal)
        content->SetAnchoredPosition({offset, at.y});
    else if (arrangement == Arrangement::Vertical)
        content->SetAnchoredPosition({at.x, offset});
    onValueChanged({0.5f, 0.5f});
}

float UIWarpContent::GetContentPosByLine(int line) const {
    if (!content) return 0.0f;
    // The view is the scroll view's viewport, or the scroll view itself when it has none.
    const engine::RectTransform* view = scrollRect ? scrollRect->viewport() : nullptr;
    if (!view && scrollRect) view = engine::RectTransform::From(scrollRect->transform());
    const engine::Rect inner = content->rect();
    const engine::Rect outer = view ? view->rect() : engine::Rect();
    const auto lines = static_cast<float>(std::max(line, 0));
    if (arrangement == Arrangement::Vertical) {
        const float room = std::max(0.0f, inner.height - outer.height);
        return std::min(lines * (cellHeight + cellHeightSpace), room);
    }
    if (arrangement == Arrangement::Horizontal) {
        const float room = std::max(0.0f, inner.width - outer.width);
        return -std::min(lines * (cellWidth + cellWidthSpace), room);
    }
    return 0.0f;
}

float UIWarpContent::GetContentPosByIndex(int _targetIndex) const {
    const auto lines = static_cast<float>(LinesFor(_targetIndex, PerLine()));
    if (arrangement == Arrangement::Vertical)
        return std::max(
            0.0f, cellHeight * (lines - 2.0f) + cellHeightSpace * std::max(lines - 3.0f, 0.0f));
    // The content moves left to bring a later column in. Column L starts L steps of a cell and
    // its gap from the content's left edge, so that whole step moves with it: the column then
    // starts exactly at the view's left edge, whatever the gap.
    if (arrangement == Arrangement::Horizontal) return -(cellWidth + cellWidthSpace) * lines;
    return 0.0f;
}

void UIWarpContent::OnDestroy() {
    scrollConnection.Disconnect();
    scrollRect.Reset();
    content.Reset();
    goItemPrefab.reset();
    onInitializeItem = nullptr;
    listItem.clear();
    unUseItem.clear();
}
