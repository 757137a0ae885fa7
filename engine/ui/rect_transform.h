// RectTransform: the Transform of an interface object. It places a rectangle inside the parent's
// rectangle by anchors (fractions of the parent), a pivot (a fraction of the own rectangle), an
// anchored position (pivot relative to the anchors) and a size delta (size beyond the anchors).
#pragma once

#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class UIBehaviour;

class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();
    ~RectTransform() override;

    // The anchored position is what the rectangle keeps when its parent's rectangle changes; the
    // local position follows from it. Writing the local position (or the world position) moves
    // the anchored position along, so both always agree.
    Vector2 anchorMin() const;
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const;
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const;
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 value);

    // The rectangle in the object's own local space: its corner relative to the pivot, and its
    // size (the parent's size between the anchors plus the size delta).
    Rect rect() const;

    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // Sets the size along one axis, keeping the anchors (the size delta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rectangle to one edge of the parent at a distance `inset` with a size along that
    // edge's axis; the anchors of that axis move to the edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in order bottom-left, top-left, top-right, bottom-right, in local or world space
    // (world space is the screen for an interface object).
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The transform as a RectTransform, or null when it is a plain Transform. Cheaper than a
    // dynamic cast; the interface walks call it for every object.
    static RectTransform* From(Transform* t) {
        return t && t->isRectTransform() ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* From(const Transform* t) {
        return t && t->isRectTransform() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    // The interface components on this object, in component order. Kept between calls and found
    // again when a component was added or removed.
    const std::vector<UIBehaviour*>& uiBehaviours() const;

    // The components of this object that take part in layout, in component order, each with
    // the roles it plays. Kept like uiBehaviours.
    struct LayoutPart {
        Component* component;
        ILayoutElement* element;        // sizes it reports, or null
        ILayoutController* controller;  // sizes or places something, or null
        ILayoutIgnorer* ignorer;        // may take the object out of its parent's group, or null
        bool selfController;            // sizes its own rectangle (runs before the groups)
        bool group;                     // places the children
    };
    const std::vector<LayoutPart>& layoutParts() const;

    // Brings the local position up to date with the parent's rectangle now. Every accessor does
    // this by itself; it exists for code that reads the plain Transform right after a change.
    void ForceUpdateRectTransforms();

  protected:
    void OnParentChanged() override;
    // Each of these asks for the layout around this object to be built again before drawing.
    void OnChildrenChanged() override;
    void OnActiveChanged() override;
    void OnComponentsChanged() override;

  private:
    // The point of the parent's rectangle (in the parent's space) that the anchored position
    // is measured from, and the parent's size.
    void ParentFrame(Vector2& reference, Vector2& parentSize) const;
    // Brings the cached frame up to date: takes over local positions written behind our back,
    // follows a new parent, and recomputes the size. Answers true when the rectangle changed.
    bool SyncFrame() const;
    // SyncFrame, then the children follow when the rectangle changed.
    void Refresh() const;
    // After a change of anchors, pivot or size delta: place the object again and tell the children
    // when the rectangle changed (or when `rectChanged` says it already did).
    void PlaceAndPropagate(bool rectChanged);
    void NotifyChildren() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Cached frame, kept by Sync. mutable: reading a rectangle may bring it up to date.
    mutable Vector2 anchoredPosition_;
    mutable Vector2 reference_;       // anchor reference point in the parent's space
    mutable Vector2 size_{100, 100};  // the rectangle's size
    mutable Vector3 expectedLocal_;   // the local position this class last wrote or read
    mutable Ref<Transform> syncedParent_;
    mutable const Transform* syncedParentRaw_ = nullptr;
    mutable bool synced_ = false;

    // Finds the component lists again when the object's components changed.
    void RefreshComponentLists() const;

    mutable std::vector<UIBehaviour*> behaviours_;
    mutable std::vector<LayoutPart> layoutParts_;
    mutable unsigned listsVersion_ = 0;
    mutable bool listsValid_ = false;

    // Set while the layout of this rectangle waits in the rebuild queue (the queue's own flags).
    friend class LayoutRebuilder;
    bool layoutQueued_ = false;
    bool subtreeQueued_ = false;
};

}  // namespace engine
