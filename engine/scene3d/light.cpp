// Light: registration and the lit direction.
#include "engine/scene3d/light.h"

#include "engine/core/transform.h"
#include "engine/scene3d/detail/instance_list.h"

namespace engine {

// Lists each light from construction to destruction whatever its state. Enabled and active are
// tested only when activeLights builds its result, so a returned vector is a snapshot.
Light::Light() { detail::InstanceList<Light>::Add(this); }

Light::~Light() { detail::InstanceList<Light>::Remove(this); }

std::vector<Light*> Light::activeLights() {
    std::vector<Light*> out;
    for (Light* l : detail::InstanceList<Light>::Items()) {
        if (l->isActiveAndEnabled()) out.push_back(l);
    }
    return out;
}

Vector3 Light::direction() const { return transform()->forward(); }

}  // namespace engine
