// RoutineScheduler: every started routine, what it waits for, and the frame steps that resume
// them. A stopped or finished routine's frame is destroyed at a safe point, never while it runs.
// Internal to the engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine::detail {

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> frame;
    Component* owner = nullptr;
    RoutineWait wait;
    int suspendFrame = 0;
    double deadline = 0.0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool ended = false;  // counted off its owner
};

class RoutineScheduler {
  public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component* owner, Routine routine);
    // Starts `child` on the owner of `parent`; null when it could not start.
    std::shared_ptr<RoutineState> StartChild(RoutineState* parent, Routine child);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component* owner);
    // Stops the owner's routines and destroys their frames now (the owner is about to go).
    void DropOwner(const Component* owner);

    // Frame steps: after Update (frames, seconds, conditions, other routines), and at the end of
    // the frame.
    void ResumeTimed();
    void ResumeEndOfFrame();
    // Destroys the frames of finished and stopped routines.
    void Cleanup();
    void Reset();

    static void SetWait(RoutineState* state, RoutineWait wait);
    std::size_t count() const { return routines_.size(); }

  private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void End(RoutineState& state);
    std::shared_ptr<RoutineState> Launch(Component* owner, Routine routine);

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine::detail
