// ReusableList: a vertical scrolling list of rows of one height that keeps only as many row
// objects as fit in its viewport plus two. The row that scrolls out at one end moves to the other
// end and is filled again for its new data index. The row template is the first row of the pool.
#pragma once

#include <any>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
class ReusableItem;

class ReusableList : public engine::Component {
  public:
    // Editor values: the scroll content and the row template.
    engine::Ref<engine::RectTransform> m_ContentTransform;
    engine::Ref<ReusableItem> m_Item;

    engine::Ref<engine::ScrollRect> scrollRect;
    // The own rectangle: the viewport.
    engine::Ref<engine::RectTransform> rectTransform;
    // The content's local y at the last frame.
    float lastHeight = 0.0f;
    // The row pool in cyclic order.
    std::vector<engine::Ref<ReusableItem>> items;
    // Pool size: the rows that fit in the viewport, rounded up, plus two.
    int maxCount = 0;
    // The highest data index the top row may show.
    int maxIndex = 0;
    bool initialized = false;
    std::vector<std::any> data;
    // Pool position of the top row.
    int itemIndex = 0;
    // The template's local position; rows take its x and z.
    engine::Vector3 defaultPosition;
    // The row height, from the template.
    float defaultHeight = 0.0f;

    // Takes the list's own components and measures the template; runs once.
    void Initialize();
    // Shows the data, scrolled so that row currIndex (at most maxIndex) is at the top.
    void Assemble(std::vector<std::any> list, int currIndex);
    // Refills the rows showing data indices from minIndex to maxIndex.
    void Reassemble(int minIndex, int maxIndex);
    // Refills every row.
    void Reassemble();
    // The data item, or an empty value outside the data.
    std::any GetData(int dataIndex) const;
    int DataCount() const { return static_cast<int>(data.size()); }

  protected:
    void Update() override;

  private:
    void Clear();
    int Previous(int poolIndex) const;
};
