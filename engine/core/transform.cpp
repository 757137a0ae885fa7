// Transform: the hierarchy and the conversions between local and world space. World values are
// computed up the parent chain on demand (translation, rotation, scale at every level), which is
// exact for everything the game builds and keeps no cache to go stale.
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/detail/world.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/log/debug.h"

namespace engine {

namespace {
// Keeps position, rotation and scale relative to the parent and works out world values by walking
// the parent chain on each call. Going up, a level scales, rotates, then moves a point; the
// inverse methods undo this from the root down and divide through DivideSafely, which answers 0 on
// an axis whose scale is 0. World setters convert to parent space and store through the local
// ones. SetParent relinks the tree, and its order matters because SiblingList and the world
// getters read parent_ as it stands at the call.
Vector3 DivideSafely(Vector3 v, Vector3 scale) {
    auto div = [](float a, float s) { return s != 0.0f ? a / s : 0.0f; };
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}
}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

void Transform::SetLocalPosition(Vector3 value) { localPosition_ = value; }
// Unit length is a rule here: Quaternion::Inverse only flips signs, which undoes a rotation only
// at length 1, and repeated Rotate calls would otherwise drift.
void Transform::SetLocalRotation(Quaternion value) { localRotation_ = value.normalized(); }
void Transform::SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
}
void Transform::SetLocalScale(Vector3 value) { localScale_ = value; }
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(Quaternion value) {
    // Solves parent * local = value for local, so the parent's inverse has to stand on the left.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and leaves rotations out. Under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about z has its x axis along the parent's y and is not stretched there,
    // yet this answers 2 for x.
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(t->localScale_, s);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    Vector3 p = localPoint;
    for (const Transform* t = this; t; t = t->parent_) {
        p = t->localPosition_ + t->localRotation_ * Vector3::Scale(t->localScale_, p);
    }
    return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // The parents are undone first, then this level in reverse order. With localPosition_ (5, 0,
    // 0), scale 2 and no rotation, TransformPoint takes x = 1 to 5 + 2 * 1 = 7, and this takes 7
    // back to (7 - 5) / 2 = 1.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideSafely(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(Vector3 localDirection) const {
    return rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    Vector3 v = localVector;
    for (const Transform* t = this; t; t = t->parent_) {
        v = t->localRotation_ * Vector3::Scale(t->localScale_, v);
    }
    return v;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return DivideSafely(Quaternion::Inverse(localRotation_) * v, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Only the rotation is applied, so the distance stays in world units: (0, 0, 1) moves an
    // object scaled by 3 by 1, not 3.
    if (relativeTo == Space::Self) translation = TransformDirection(translation);
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // On the right, r acts before the present rotation and so turns about the object's own
        // axes; on the left, as below, it turns about the world axes.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // 1e-12 is the square of a distance of 1e-6; closer than that there is no usable direction,
    // and the rotation is left as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

// ---- Hierarchy ---------------------------------------------------------------------------

std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject()->scene_->roots_;
}

void Transform::DetachFromSiblings() {
    std::vector<Transform*>& list = SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A destroyed parent counts as none, so the object becomes a root.
    if (newParent && !newParent->isAlive()) newParent = nullptr;
    if (newParent == parent_) return;
    // A cycle would make the walks up parent_ endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Debug::LogError("SetParent: \"" + name() +
                        "\" cannot become a child of itself or of one "
                        "of its own children.");
        return;
    }
    // Read before parent_ changes, since all three are computed through the old chain.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    detail::World& world = detail::World::Get();
    Transform* oldParent = parent_;
    // Has to come before parent_ is replaced: SiblingList would otherwise pick the new list, and
    // the old one would keep this entry.
    DetachFromSiblings();
    parent_ = newParent;
    Scene* target = newParent ? newParent->gameObject()->scene_ : gameObject()->scene_;
    world.MoveSubtreeToScene(gameObject(), *target);
    SiblingList().push_back(this);

    if (worldPositionStays) {
        SetRotation(worldRotation);
        SetPosition(worldPosition);
        // A world scale of 6 under a parent of 3 is stored as 2.
        localScale_ = parent_ ? DivideSafely(worldScale, parent_->lossyScale()) : worldScale;
    }
    gameObject()->RefreshActiveInHierarchy(parent_ ? parent_->gameObject()->activeInHierarchy()
                                                   : true);
    world.MarkStructureChanged();
    // The notifications come after links, placement and active state are set, so they find the
    // finished tree.
    OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent_) parent_->OnChildrenChanged();
    world.Sync(gameObject());
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("GetChild: index " + std::to_string(index) + " is out of range for \"" +
                        name() + "\".");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = SiblingList();
    DetachFromSiblings();
    // The size is taken after this object has left the list. In a list of three the last place is
    // therefore 2, and the 3 that SetAsLastSibling passes is clamped to it.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
    detail::World::Get().MarkStructureChanged();
    if (parent_) parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this, so an object counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        // Skips the parts left by leading, doubled or trailing slashes, so "/a//b" finds the same
        // child as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            // The first match in sibling order is final: a later child of the same name is not
            // searched, even if it holds the rest of the path.
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    // An empty path, or one of slashes alone, never leaves this object and answers null.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

}  // namespace engine
