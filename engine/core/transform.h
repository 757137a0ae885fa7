// Transform: position, rotation and scale of a game object relative to its parent, and the place
// of the object in the hierarchy (parent, ordered children). 3D rules: left-handed, y up, z
// forward, angles in degrees; Euler angles apply z, then x, then y, and read back in [0, 360).
// RectTransform (the interface) derives from it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
  public:
    Transform();
    ~Transform() override;

    // Local values, relative to the parent (to the world for a root).
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    // Unit axes of the object in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Conversions between this object's local space and world space.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 localDirection) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    // Movement helpers.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns the forward axis toward a point, keeping up as close to `worldUp` as possible.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    // Hierarchy. SetParent keeps the world position, rotation and scale when
    // `worldPositionStays`, otherwise it keeps the local values. A parent in another scene takes
    // the object into that scene. Making an object its own ancestor is refused with an error.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (and an error) for an index out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by a relative path of names ("Panel/Button"), inactive ones included; null
    // when there is none.
    Transform* Find(std::string_view path) const;

    // True for a RectTransform: the interface walks ask this of every object, and a flag is
    // cheaper than a type test.
    bool isRectTransform() const { return isRectTransform_; }

  protected:
    // Called after the parent changed (RectTransform lays itself out again).
    virtual void OnParentChanged() {}
    // Called when a child was added, removed, moved among its siblings, turned on or off.
    virtual void OnChildrenChanged() {}
    // Called on the object whose own active flag was just changed.
    virtual void OnActiveChanged() {}
    // Called when a component of the object was added, removed, enabled or disabled.
    virtual void OnComponentsChanged() {}

    bool isRectTransform_ = false;

  private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class detail::World;

    void DetachFromSiblings();
    std::vector<Transform*>& SiblingList();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
