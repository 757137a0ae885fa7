// AsyncOperation: a load that completes on a later frame (a scene or a resource), with its
// progress. The frame loop advances pending operations at the end of each frame.
#pragma once

#include "engine/base/event.h"

namespace engine {

namespace detail {
class World;
}

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // 0 when requested, rising to 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Raised once, when the operation completes.
    Event<AsyncOperation&> completed;

  protected:
    AsyncOperation();
    // Does the work of the operation at its last step.
    virtual void Finish() = 0;

  private:
    friend class detail::World;
    // One step at the end of a frame; answers true when the operation is done.
    bool Advance(int frame);

    int requestFrame_;
    int steps_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
