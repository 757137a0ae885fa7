// RoutineScheduler: starting, resuming and ending routines. A routine is only ever resumed from
// here, never twice at once, and its frame is destroyed only while it is suspended.
#include "engine/core/detail/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/time/detail/time_state.h"

namespace engine::detail {

using Kind = RoutineWait::Kind;

// Runs coroutines as shared states in one list. Launch takes over the frame and resumes it at
// once; SetWait records what it waits for, and ResumeTimed or ResumeEndOfFrame continues it when
// that wait is over. Stopping only marks a state; Cleanup, DropOwner and Reset destroy frames. The
// resuming walks go by index, up to the count at their start, because resumed code can launch or
// drop routines.
RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Component* owner, Routine routine) {
    if (!routine.handle_ || !owner) return nullptr;
    // An owner already in destruction takes no new routines, and this is refused without a log.
    if (owner->destroyNotified_) return nullptr;
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner->name() +
                        "' is inactive!");
        return nullptr;  // the routine's frame goes with `routine`
    }
    auto state = std::make_shared<RoutineState>();
    state->frame = routine.handle_;
    // The state owns the frame from here on; clearing the handle keeps the Routine from releasing
    // it too.
    routine.handle_ = nullptr;
    state->frame.promise().state = state.get();
    state->owner = owner;
    ++owner->routineCount_;
    // Listed before its first run, so code in that run can already stop it through its owner.
    routines_.push_back(state);
    Resume(state);
    return state;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    return RoutineHandle(Launch(owner, std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(RoutineState* parent, Routine child) {
    // The child gets the parent's owner and so stops with that component. Stopping only the
    // parent's handle leaves the child running.
    return Launch(parent ? parent->owner : nullptr, std::move(child));
}

void RoutineScheduler::SetWait(RoutineState* state, RoutineWait wait) {
    const TimeState& time = TimeState::Get();
    state->suspendFrame = time.frameCount;
    // Scaled time at the moment of waiting: 1.5 seconds asked for at time 4.0 gives a deadline of
    // 5.5. RealSeconds does the same on the real clock.
    if (wait.kind == Kind::Seconds) state->deadline = time.currentTime() + wait.seconds;
    if (wait.kind == Kind::RealSeconds) state->deadline = time.Realtime() + wait.seconds;
    state->wait = std::move(wait);
}

void RoutineScheduler::End(RoutineState& state) {
    // A state can be ended more than once, for instance finished and then stopped; the owner's
    // count must drop only once.
    if (state.ended) return;
    state.ended = true;
    if (state.owner) --state.owner->routineCount_;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared first, so the old wait cannot match again while the body runs up to its next one.
    state->wait = {};
    // While set, the walks pass this routine over and its frame is not destroyed, even if its own
    // code drops the owner.
    state->running = true;
    state->frame.resume();
    state->running = false;
    if (!state->frame.done()) return;
    if (std::exception_ptr error = state->frame.promise().error) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        Debug::LogError("Exception in a routine of \"" +
                        (state->owner ? state->owner->name() : std::string("?")) + "\": " + what);
    }
    // Set before the waiters run, so they find this routine finished.
    state->finished = true;
    End(*state);
    // Routines waiting for this one go on at once, as if it had returned to them.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> waiter = routines_[i];
        if (waiter->wait.kind == Kind::Routine && waiter->wait.awaited == state &&
            !waiter->running && !waiter->stopped && !waiter->finished) {
            Resume(waiter);
        }
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto state = handle.state_.lock()) {
        // Only a mark: a routine that stops itself runs on to its next wait and is not resumed
        // after that.
        state->stopped = true;
        End(*state);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (const auto& state : routines_) {
        if (state->owner == owner && !state->stopped) {
            state->stopped = true;
            End(*state);
        }
    }
}

void RoutineScheduler::DropOwner(const Component* owner) {
    StopAll(owner);
    std::vector<std::shared_ptr<RoutineState>> dropped;
    std::erase_if(routines_, [&](const std::shared_ptr<RoutineState>& s) {
        // A running frame cannot be destroyed, so that state stays listed, marked stopped, until
        // Cleanup.
        if (s->owner != owner || s->running) return false;
        // Collected first and destroyed after the erase, because destructors of the coroutine's
        // locals may call back into this scheduler.
        dropped.push_back(s);
        return true;
    });
    for (const auto& s : dropped) {
        s->owner = nullptr;
        if (s->frame) {
            auto frame = s->frame;
            // Cleared before the destroy, so a nested call cannot destroy the same frame twice.
            s->frame = nullptr;
            frame.destroy();
        }
    }
}

void RoutineScheduler::ResumeTimed() {
    const TimeState& time = TimeState::Get();
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->running || s->stopped || s->finished) continue;
        bool ready = false;
        // Keeps a wait from ending in the frame it began: suspended in frame 10, a routine resumes
        // in frame 11 at the earliest, even with zero seconds.
        bool laterFrame = time.frameCount > s->suspendFrame;
        switch (s->wait.kind) {
            case Kind::NextFrame:
                ready = laterFrame;
                break;
            case Kind::Seconds:
                ready = laterFrame && time.time + TimeState::kDueSlack >= s->deadline;
                break;
            case Kind::RealSeconds:
                ready = laterFrame && time.Realtime() + TimeState::kDueSlack >= s->deadline;
                break;
            case Kind::Until:
                // An empty condition counts as met.
                ready = laterFrame && (!s->wait.until || s->wait.until());
                break;
            case Kind::Routine:
                // Needs no later frame. A routine stopped while suspended never reaches the
                // wake-up in Resume, so its waiters go on from here.
                ready = !s->wait.awaited || s->wait.awaited->finished || s->wait.awaited->stopped;
                break;
            case Kind::EndOfFrame:
            case Kind::None:
                break;
        }
        // The condition may have stopped this routine (or its owner).
        if (ready && !s->stopped) Resume(s);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->running || s->stopped || s->finished) continue;
        // A routine that waits for the end of the frame again is already behind the index, so it
        // resumes once per call.
        if (s->wait.kind == Kind::EndOfFrame) Resume(s);
    }
}

void RoutineScheduler::Cleanup() {
    std::vector<std::shared_ptr<RoutineState>> dead;
    std::erase_if(routines_, [&](const std::shared_ptr<RoutineState>& s) {
        if (s->running || !(s->finished || s->stopped)) return false;
        dead.push_back(s);
        return true;
    });
    for (const auto& s : dead) {
        if (s->frame) {
            auto frame = s->frame;
            s->frame = nullptr;
            frame.destroy();
        }
    }
}

void RoutineScheduler::Reset() {
    std::vector<std::shared_ptr<RoutineState>> all;
    // Emptied before any frame is destroyed, so destructors that call the scheduler find none of
    // these routines listed.
    all.swap(routines_);
    for (const auto& s : all) {
        s->stopped = true;
        End(*s);
        // Cut only after End, which needs the owner to lower its count.
        s->owner = nullptr;
        if (s->frame && !s->running) {
            auto frame = s->frame;
            s->frame = nullptr;
            frame.destroy();
        }
    }
}

}  // namespace engine::detail
