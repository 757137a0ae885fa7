// MeshRenderer: registration with the render pass.
#include "engine/scene3d/mesh_renderer.h"

#include "engine/scene3d/detail/instance_list.h"

namespace engine {

MeshRenderer::MeshRenderer() { detail::InstanceList<MeshRenderer>::Add(this); }

MeshRenderer::~MeshRenderer() { detail::InstanceList<MeshRenderer>::Remove(this); }

}  // namespace engine
