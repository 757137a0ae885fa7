// AsyncOperation: a load that takes two end-of-frame steps after the frame it was requested in,
// so a caller always sees it pending first and can watch the progress rise.
#include "engine/core/async_operation.h"

#include "engine/time/time.h"

namespace engine {

AsyncOperation::AsyncOperation() : requestFrame_(Time::frameCount()) {}

bool AsyncOperation::Advance(int frame) {
    if (done_) return true;
    if (frame <= requestFrame_) return false;
    if (++steps_ < 2) {
        progress_ = 0.5f;
        return false;
    }
    Finish();
    progress_ = 1.0f;
    done_ = true;
    completed.Invoke(*this);
    return true;
}

}  // namespace engine
