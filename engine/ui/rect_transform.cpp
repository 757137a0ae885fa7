// RectTransform: anchors, pivot and size delta on top of the plain Transform. The local position
// stays the single truth the Transform reads; this class keeps a cached frame (the anchor
// reference point and the size) that every parent change pushes down at once, so world positions
// are right even for code that only reads the plain Transform.
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

namespace {
Vector2 Xy(Vector3 v) { return {v.x, v.y}; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform::RectTransform() { isRectTransform_ = true; }
RectTransform::~RectTransform() = default;

// ---- Frame upkeep ------------------------------------------------------------------------

void RectTransform::ParentFrame(Vector2& reference, Vector2& parentSize) const {
    const RectTransform* p = From(parent());
    if (!p) {
        reference = Vector2::zero();
        parentSize = Vector2::zero();
        return;
    }
    Rect pr = p->rect();
    Vector2 anchorAtPivot = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    reference = pr.position() + Vector2::Scale(pr.size(), anchorAtPivot);
    parentSize = pr.size();
}

bool RectTransform::SyncFrame() const {
    auto upToDate = [this] {
        return synced_ && parent() == syncedParentRaw_ && (!syncedParentRaw_ || syncedParent_) &&
               localPosition() == expectedLocal_;
    };
    if (upToDate()) return false;
    Vector2 reference, parentSize;
    // Reading the parent's rectangle may bring the parent up to date, which brings this
    // rectangle along; then there is nothing left to do here.
    ParentFrame(reference, parentSize);
    if (upToDate()) return false;
    Vector3 local = localPosition();
    bool parentChanged = !synced_ || parent() != syncedParentRaw_;
    bool moved = local != expectedLocal_;
    bool keepLocal = false;
    if (!synced_) {
        // First look at this rectangle: whatever local position it has is where it stays.
        anchoredPosition_ = Xy(local) - reference;
        keepLocal = true;
    } else if (moved) {
        // The local position was written directly (or by a reparent that kept the world
        // position): the anchored position follows it, measured in the frame it was written in.
        anchoredPosition_ = Xy(local) - (parentChanged ? reference : reference_);
        keepLocal = parentChanged || reference == reference_;
    }
    // Otherwise the parent or its rectangle changed: the anchored position is kept.

    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    bool changed = !synced_ || size != size_;
    size_ = size;
    if (changed) LayoutRebuilder::MarkLayoutForRebuild(const_cast<RectTransform*>(this));
    reference_ = reference;
    syncedParentRaw_ = parent();
    syncedParent_ = Ref<Transform>(const_cast<Transform*>(syncedParentRaw_));
    synced_ = true;
    if (!keepLocal) {
        Vector3 placed(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y,
                       local.z);
        if (placed != local) const_cast<RectTransform*>(this)->SetLocalPosition(placed);
    }
    expectedLocal_ = localPosition();
    return changed;
}

void RectTransform::PlaceAndPropagate(bool rectChanged) {
    Vector2 reference, parentSize;
    ParentFrame(reference, parentSize);
    Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    if (size != size_) LayoutRebuilder::MarkLayoutForRebuild(this);
    rectChanged = rectChanged || size != size_;
    size_ = size;
    reference_ = reference;
    Vector3 local = localPosition();
    Vector3 placed(reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, local.z);
    if (placed != local) SetLocalPosition(placed);
    expectedLocal_ = localPosition();
    if (rectChanged) NotifyChildren();
}

void RectTransform::Refresh() const {
    if (SyncFrame()) NotifyChildren();
}

void RectTransform::NotifyChildren() const {
    for (int i = 0; i < childCount(); ++i) {
        RectTransform* child = From(GetChild(i));
        if (!child) continue;
        // Take over a direct write first, in the old frame, then follow the new one.
        bool changed = child->SyncFrame();
        child->PlaceAndPropagate(changed);
    }
}

void RectTransform::OnParentChanged() {
    Refresh();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::ForceUpdateRectTransforms() { Refresh(); }

// ---- Properties --------------------------------------------------------------------------

Vector2 RectTransform::anchorMin() const { return anchorMin_; }
Vector2 RectTransform::anchorMax() const { return anchorMax_; }
Vector2 RectTransform::pivot() const { return pivot_; }
Vector2 RectTransform::sizeDelta() const { return sizeDelta_; }

void RectTransform::SetAnchorMin(Vector2 value) {
    bool changed = SyncFrame();
    if (value == anchorMin_) {
        if (changed) NotifyChildren();
        return;
    }
    anchorMin_ = value;
    LayoutRebuilder::MarkLayoutForRebuild(this);
    PlaceAndPropagate(changed);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    bool changed = SyncFrame();
    if (value == anchorMax_) {
        if (changed) NotifyChildren();
        return;
    }
    anchorMax_ = value;
    LayoutRebuilder::MarkLayoutForRebuild(this);
    PlaceAndPropagate(changed);
}

void RectTransform::SetPivot(Vector2 value) {
    bool changed = SyncFrame();
    if (value == pivot_) {
        if (changed) NotifyChildren();
        return;
    }
    pivot_ = value;
    LayoutRebuilder::MarkLayoutForRebuild(this);
    // The children's frame moves with the pivot even though the size stays.
    PlaceAndPropagate(true);
}

void RectTransform::SetSizeDelta(Vector2 value) {
    bool changed = SyncFrame();
    if (value == sizeDelta_) {
        if (changed) NotifyChildren();
        return;
    }
    sizeDelta_ = value;
    PlaceAndPropagate(changed);
}

Vector2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Refresh();
    anchoredPosition_ = value;
    Vector3 local = localPosition();
    SetLocalPosition(Vector3(reference_.x + value.x, reference_.y + value.y, local.z));
    expectedLocal_ = localPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Refresh();
    anchoredPosition_ = Xy(value);
    SetLocalPosition(Vector3(reference_.x + value.x, reference_.y + value.y, value.z));
    expectedLocal_ = localPosition();
}

Rect RectTransform::rect() const {
    Refresh();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored + Vector2::Scale(offset, Vector2::one() - pivot_));
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    Vector2 anchored = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored + Vector2::Scale(offset, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Vector2 reference, parentSize;
    Refresh();
    ParentFrame(reference, parentSize);
    Vector2 delta = sizeDelta_;
    At(delta, a) = size - At(parentSize, a) * (At(anchorMax_, a) - At(anchorMin_, a));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    float anchor = farEdge ? 1.0f : 0.0f;
    Vector2 aMin = anchorMin(), aMax = anchorMax();
    At(aMin, axis) = anchor;
    At(aMax, axis) = anchor;
    SetAnchorMin(aMin);
    SetAnchorMax(aMax);
    Vector2 delta = sizeDelta_;
    At(delta, axis) = size;
    SetSizeDelta(delta);
    Vector2 anchored = anchoredPosition();
    float p = At(pivot_, axis);
    At(anchored, axis) = farEdge ? -inset - size * (1.0f - p) : inset + size * p;
    SetAnchoredPosition(anchored);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    for (Vector3& c : corners) c = TransformPoint(c);
}

// ---- Interface components ----------------------------------------------------------------

void RectTransform::RefreshComponentLists() const {
    GameObject* go = gameObject();
    if (!go || (listsValid_ && listsVersion_ == go->componentsVersion())) return;
    behaviours_.clear();
    layoutParts_.clear();
    for (int i = 1; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (auto* b = dynamic_cast<UIBehaviour*>(c)) behaviours_.push_back(b);
        LayoutPart part{c,
                        dynamic_cast<ILayoutElement*>(c),
                        dynamic_cast<ILayoutController*>(c),
                        dynamic_cast<ILayoutIgnorer*>(c),
                        false,
                        false};
        part.selfController = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
        part.group = dynamic_cast<ILayoutGroup*>(c) != nullptr;
        if (part.element || part.controller || part.ignorer) layoutParts_.push_back(part);
    }
    listsVersion_ = go->componentsVersion();
    listsValid_ = true;
}

const std::vector<UIBehaviour*>& RectTransform::uiBehaviours() const {
    RefreshComponentLists();
    return behaviours_;
}

const std::vector<RectTransform::LayoutPart>& RectTransform::layoutParts() const {
    RefreshComponentLists();
    return layoutParts_;
}

// ---- Layout upkeep ---------------------------------------------------------------------

void RectTransform::OnChildrenChanged() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnActiveChanged() {
    // A branch that comes on may hold layouts that changed while it was off. (One that goes off
    // only matters to its parent, which hears of it as a change of its children.)
    if (gameObject()->activeInHierarchy()) LayoutRebuilder::MarkSubtreeForRebuild(this);
}

void RectTransform::OnComponentsChanged() { LayoutRebuilder::MarkLayoutForRebuild(this); }

}  // namespace engine
