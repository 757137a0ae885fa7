// Frame step: animators first, so that particles an animation event starts move this frame.
#include "engine/scene3d/detail/frame_step.h"

#include "engine/loop/engine.h"
#include "engine/scene3d/animator.h"
#include "engine/scene3d/particle_system.h"
#include "engine/time/time.h"

namespace engine::detail {

void EnsureFrameStep() {
    static bool installed = [] {
        Engine::Hook(FrameStep::Animation).Subscribe([] {
            float dt = Time::deltaTime();
            Animator::StepAll(dt);
            ParticleSystem::StepAll(dt);
        });
        return true;
    }();
    (void)installed;
}

}  // namespace engine::detail
