// The per-frame step of animators and particle systems: after Update, routines and invokes (in
// the frame loop's slot after them), on scaled time. Installed when the first animator or
// particle system is made.
#pragma once

namespace engine::detail {

void EnsureFrameStep();

}  // namespace engine::detail
