// AnimationClip: keeps the events sorted by time as they are added.
#include "engine/scene3d/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace engine
