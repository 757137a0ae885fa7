// UIBehaviour: the base of the interface's components. It carries the roles a component plays in
// the canvas walk (graphic, mask, canvas group, layout), so drawing, hit tests and layout find
// their components with one cast per component instead of one per role.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class UIBehaviour : public Component {
  public:
    enum Role : std::uint8_t {
        kGraphic = 1,
        kMask = 2,
        kCanvasGroup = 4,
        kLayoutGroup = 8,
        kLayoutSelfController = 16,
        kLayoutElement = 32,
    };

    std::uint8_t uiRoles() const { return roles_; }
    bool HasRole(Role role) const { return (roles_ & role) != 0; }
    // Asks for the layout this object belongs to to be built again before the next drawing
    // (after a change of what it reports or how it places things).
    void SetLayoutDirty();

  protected:
    UIBehaviour() = default;
    void AddRole(Role role) { roles_ = static_cast<std::uint8_t>(roles_ | role); }
    // Writes a setting that the layout depends on and marks the layout when it changed.
    template <typename T>
    void SetLayoutProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

  private:
    std::uint8_t roles_ = 0;
};

}  // namespace engine
