// ReusableList: the row pool, its placement for a data list and the recycling while scrolling.
#include "game/ui/reusable_list.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/helper.h"
#include "game/ui/reusable_item.h"

using engine::Vector3;

// Lays a data list out over a ring of row objects and recycles them as the content moves. Assemble
// initialises on first use, sizes the content and the pool, stores the data and places the rows;
// Update then compares the content's y with lastHeight and passes rows from one end to the other.
// itemIndex marks the top row and its cyclic predecessor is the bottom one, so scrolling changes
// that index and not the vector's order. Initialize sets its flag only once a template is found,
// so a failed call can be repeated.
void ReusableList::Initialize() {
    if (initialized) return;
    if (!m_Item) {
        engine::Debug::LogError("ReusableList '" + name() + "' has no row template");
        return;
    }
    initialized = true;
    scrollRect = GetComponent<engine::ScrollRect>();
    rectTransform = engine::RectTransform::From(transform());
    m_Item->Initialize(this);
    defaultHeight = m_Item->Height();
    defaultPosition = m_Item->Position();
    const float viewport = rectTransform ? rectTransform->rect().height : 0.0f;
    // A row without height would ask for endless rows; such a list keeps the two spare ones.
    maxCount = defaultHeight > 0.0f ? static_cast<int>(std::ceil(viewport / defaultHeight)) + 2 : 2;
    items = {m_Item};
}

void ReusableList::Assemble(std::vector<std::any> list, int currIndex) {
    // A list assembled before anyone initialised it measures itself first.
    Initialize();
    if (!initialized || !m_ContentTransform) return;
    if (list.empty()) {
        Clear();
        return;
    }
    const int n = static_cast<int>(list.size());
    m_ContentTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                                  defaultHeight * static_cast<float>(n));

    const int needed = std::min(n, maxCount);
    // Surplus rows go from the back, and needed is at least 1 here, so the template in slot 0
    // survives as the source of later copies.
    for (int i = static_cast<int>(items.size()) - 1; i >= needed; --i) {
        if (items[static_cast<std::size_t>(i)])
            engine::Object::Destroy(items[static_cast<std::size_t>(i)]->gameObject());
        Helper::SwapRemoveAt(items, i);
    }
    while (static_cast<int>(items.size()) < needed) {
        engine::Ref<engine::GameObject> copy =
            engine::Object::Instantiate(m_Item->gameObject(), m_Item->transform()->parent());
        engine::Ref<ReusableItem> row = copy ? copy->GetComponent<ReusableItem>() : nullptr;
        // Without a new row the pool would not grow and the loop would not end; the list goes on
        // with the rows it has.
        if (!row) break;
        engine::Vector2 offsetMin;
        engine::Vector2 offsetMax;
        if (m_Item->rectTransform) {
            offsetMin = m_Item->rectTransform->offsetMin();
            offsetMax = m_Item->rectTransform->offsetMax();
        }
        row->Initialize(this, offsetMin, offsetMax);
        row->transform()->SetLocalScale(m_Item->transform()->localScale());
        row->transform()->SetLocalPosition(m_Item->transform()->localPosition());
        items.push_back(row);
    }

    // The data must be in place before the rows are assembled, because each row checks its index
    // against DataCount.
    data = std::move(list);
    // With 20 items and a pool of 7 this gives 14: the rows then cover 13 to 19, the end of the
    // data.
    maxIndex = std::max(n - maxCount + 1, 0);
    // A negative index starts at the top rather than above it.
    const int g = std::max(0, std::min(maxIndex, currIndex));
    const float f = defaultHeight * static_cast<float>(g);
    m_ContentTransform->SetLocalPosition({0.0f, f, 0.0f});
    // The next Update must not take this jump for scrolling.
    lastHeight = f;
    itemIndex = 0;

    for (std::size_t r = 0; r < items.size(); ++r) {
        const int row = static_cast<int>(r);
        // One spare row sits above the requested one: for g = 5 a pool of 7 shows 4 to 10, for g =
        // 0 it shows 0 to 6.
        const int k = g > 0 ? (row == 0 ? g - 1 : g + row - 1) : row;
        if (items[r])
            items[r]->Assemble(
                k, {defaultPosition.x, -defaultHeight * static_cast<float>(k), defaultPosition.z});
    }
}

void ReusableList::Clear() {
    data.clear();
    lastHeight = 0.0f;
    itemIndex = 0;
    maxIndex = 0;
    const float viewport = rectTransform ? rectTransform->rect().height : 0.0f;
    m_ContentTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, viewport);
    m_ContentTransform->SetLocalPosition(Vector3::zero());
    if (items.size() > 1) {
        for (const auto& row : items)
            if (row && row != m_Item) engine::Object::Destroy(row->gameObject());
        // The template is kept and only hidden, since the next Assemble copies it and shows it
        // again.
        items = {m_Item};
    }
    m_Item->Hide();
}

int ReusableList::Previous(int poolIndex) const {
    const int count = static_cast<int>(items.size());
    // Adding count keeps the remainder from going negative: slot 0 of 7 gives 6. The pool must not
    // be empty, which Update checks first.
    return (poolIndex - 1 + count) % count;
}

void ReusableList::Update() {
    if (!initialized || data.empty() || items.empty() || !m_ContentTransform) return;
    const float y = m_ContentTransform->localPosition().y;
    auto at = [this](int i) { return items[static_cast<std::size_t>(i)].get(); };
    const Vector3 rowHeight(0.0f, defaultHeight, 0.0f);

    if (y > lastHeight) {
        ReusableItem* top = at(itemIndex);
        // A row leaves the top once the content is two heights past it, so one spare stays above.
        // At height 100, row 0 moves at y = 200. The loop catches up when one frame scrolls
        // several rows.
        while (top && std::fabs(y - std::fabs(top->Position().y)) >= 2.0f * defaultHeight &&
               top->Index() < maxIndex) {
            ReusableItem* bottom = at(Previous(itemIndex));
            if (!bottom) break;
            // Near the end this can ask for an index past the data; the row then hides, and
            // scrolling back reuses it as the bottom row.
            top->Assemble(bottom->Index() + 1, bottom->Position() - rowHeight);
            itemIndex = (itemIndex + 1) % static_cast<int>(items.size());
            top = at(itemIndex);
        }
    } else if (y < lastHeight) {
        ReusableItem* top = at(itemIndex);
        // The mirror case: with row 1 on top at -100, y = 199 leaves 99, so row 0 returns above
        // it.
        while (top && top->Index() > 0 && y - std::fabs(top->Position().y) <= defaultHeight) {
            const int bottomIndex = Previous(itemIndex);
            ReusableItem* bottom = at(bottomIndex);
            if (!bottom) break;
            bottom->Assemble(top->Index() - 1, top->Position() + rowHeight);
            itemIndex = bottomIndex;
            top = bottom;
        }
    }
    lastHeight = y;
}

void ReusableList::Reassemble(int minIndex, int maxDataIndex) {
    if (maxDataIndex < minIndex) return;
    for (const auto& row : items) {
        if (!row) continue;
        if (minIndex == maxDataIndex) {
            // Data indices that no pooled row holds need no work, as a row is filled when it
            // scrolls in.
            if (row->Index() == minIndex) {
                row->Reassemble();
                return;
            }
        } else if (row->Index() >= minIndex && row->Index() <= maxDataIndex) {
            row->Reassemble();
        }
    }
}

void ReusableList::Reassemble() {
    for (const auto& row : items)
        if (row) row->Reassemble();
}

std::any ReusableList::GetData(int dataIndex) const {
    // A row hidden by Clear still has its old index and may be refilled, so callers must expect an
    // empty value.
    if (dataIndex < 0 || dataIndex >= DataCount()) return {};
    return data[static_cast<std::size_t>(dataIndex)];
}
