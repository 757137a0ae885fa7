// ReusableItem: the base of the rows of a pooled vertical list. The list places a row for a data
// index; a row type derives from it and fills itself in Reassemble.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {
class RectTransform;
}
class ReusableList;

class ReusableItem : public engine::Component {
  public:
    engine::Ref<ReusableList> list;
    engine::Ref<engine::RectTransform> rectTransform;
    // The row's size when it was initialised.
    engine::Vector2 sizeDelta;
    // The data index the row shows.
    int index = 0;

    engine::Vector3 Position() const;
    float Height() const { return sizeDelta.y; }
    int Index() const { return index; }

    // Keeps the list, takes the own rectangle and its size.
    virtual void Initialize(ReusableList* owner);
    // The same, then gives the rectangle these corner offsets.
    virtual void Initialize(ReusableList* owner, engine::Vector2 offsetMin,
                            engine::Vector2 offsetMax);
    // Shows the row for a data index at a local position, or hides it for an index outside the
    // list's data.
    virtual void Assemble(int dataIndex, engine::Vector3 position);
    // Fills the row for its index; the base shows nothing.
    virtual void Reassemble() {}
    void Hide();
};
