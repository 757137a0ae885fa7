// UIWarpContent: a scroll view of many fixed-size cells that keeps only a few lines of cell
// objects alive. Lines are rows of a vertical grid or columns of a horizontal one, each of
// maxPerLine cells; cells that leave the window of live lines are parked and reused for the ones
// that enter it, and the owner's fill callback dresses a cell for each data index it gets.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {
class ObjectTemplate;
class RectTransform;
class ScrollRect;
}  // namespace engine
class UIWarpContentItem;

class UIWarpContent : public engine::Component {
  public:
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };
    // Dresses the cell object for a data index.
    using OnInitializeItem = std::function<void(engine::GameObject*, int)>;

    // Set by the owner panel in its start-up.
    OnInitializeItem onInitializeItem;
    // Editor values.
    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 1;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    float cellWidthSpace = 0.0f;
    float cellHeightSpace = 0.0f;
    int viewCount = 5;
    // Lines subtracted from the scrolled line index, per direction.
    int m_OffsetHorizontalNum = 0;
    int m_OffsetVerticalNum = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    std::shared_ptr<engine::ObjectTemplate> goItemPrefab;

    int dataCount = 0;
    // The first live line; -1 before the first build.
    int curScrollPerLineIndex = -1;
    std::vector<engine::Ref<UIWarpContentItem>> listItem;
    std::deque<engine::Ref<UIWarpContentItem>> unUseItem;
    // Every cell object ever made, in creation order.
    std::vector<engine::Ref<engine::GameObject>> itemslist;

    // (Re)builds the grid for that many items from line 0. With an unchanged count the content
    // keeps its scroll position, so owners scroll with SetContentPosByIndex right after.
    void Init(int dataCount);
    // Scrolls the content to the offset of a data index and refreshes the live lines.
    void SetContentPosByIndex(int _targetIndex);
    // The content offset along the scroll axis that brings a data index into view.
    float GetContentPosByIndex(int _targetIndex) const;
    // Scrolls the content so that line `line` starts at the view's leading edge (the top of a
    // vertical grid, the left of a horizontal one) as far as the content reaches: the view never
    // shows room before the first line or after the last. A content shorter than the view stays
    // at its start; a negative line counts as line 0. Then refreshes the live lines.
    void SetContentPosByLine(int line);
    // The content offset that SetContentPosByLine moves to.
    float GetContentPosByLine(int line) const;
    // The local position of the cell of a data index, half a cell inside its slot.
    engine::Vector3 getLocalPositionByIndex(int index, float halfWidth, float halfHeight) const;
    // The scroll view's value-change listener, given the normalised scroll position.
    void onValueChanged(engine::Vector2 normalized);

  protected:
    void OnDestroy() override;

  private:
    // At least one cell per line, so that a zero in the editor cannot divide by zero.
    int PerLine() const { return maxPerLine < 1 ? 1 : maxPerLine; }
    // Puts the content at this offset along the scroll axis and lets the live lines follow.
    void MoveContentTo(float offset);
    void setDataCount(int count);
    void setUpdateContentSize();
    int getCurScrollPerLineIndex() const;
    void setUpdateRectItem(int scrollPerLineIndex);
    bool isExistDataByDataIndex(int dataIndex) const;
    void createItem(int dataIndex);
    engine::Ref<engine::GameObject> addChild(const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                             engine::RectTransform* parent) const;

    // The scroll rect's listener; it ends with the grid, or earlier at its destruction.
    engine::ScopedConnection scrollConnection;
};
