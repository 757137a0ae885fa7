// Routine: the coroutine type and what each awaitable asks the scheduler to wait for.
#include "engine/core/routine.h"

#include "engine/core/detail/routine_scheduler.h"

namespace engine {

using detail::RoutineAwaiter;
using detail::RoutineWait;
using Kind = detail::RoutineWait::Kind;

// Turns what a routine awaits into a RoutineWait and passes it to the scheduler before the routine
// suspends. The await_transform overloads choose the kind of wait, and Await registers it and
// answers whether to suspend. A Routine is the sole owner of its coroutine frame, so moving from
// one empties it and the frame is destroyed once.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // The handle is null after a move. Since final_suspend always suspends, a finished frame also
    // stays allocated until it is destroyed explicitly.
    if (handle_) handle_.destroy();
}

bool RoutineHandle::isRunning() const {
    // An empty or expired handle locks to null and so reads as not running.
    auto state = state_.lock();
    return state && !state->finished && !state->stopped;
}

RoutineAwaiter Routine::promise_type::await_transform(std::nullptr_t) {
    return detail::Await(state, {Kind::NextFrame, 0.0, nullptr, nullptr});
}
RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return detail::Await(state, {Kind::NextFrame, 0.0, nullptr, nullptr});
}
RoutineAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return detail::Await(state, {Kind::Seconds, wait.seconds, nullptr, nullptr});
}
RoutineAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return detail::Await(state, {Kind::RealSeconds, wait.seconds, nullptr, nullptr});
}
RoutineAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return detail::Await(state, {Kind::EndOfFrame, 0.0, nullptr, nullptr});
}
RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    auto awaited = other.state_.lock();
    if (!awaited || awaited->finished || awaited->stopped) return {true};
    // The wait takes shared ownership of the awaited state, whereas the handle holds it only
    // weakly.
    return detail::Await(state, {Kind::Routine, 0.0, nullptr, std::move(awaited)});
}
RoutineAwaiter Routine::promise_type::await_transform(Routine&& child) {
    auto awaited = detail::RoutineScheduler::Get().StartChild(state, std::move(child));
    // Checked after the start, since the child may have been refused or already ended by then; the
    // parent then continues without suspending.
    if (!awaited || awaited->finished || awaited->stopped) return {true};
    return detail::Await(state, {Kind::Routine, 0.0, nullptr, std::move(awaited)});
}

namespace detail {
RoutineAwaiter Await(RoutineState* state, RoutineWait wait) {
    if (wait.kind == RoutineWait::Kind::None) return {true};
    // The wait must be registered here, because the awaiter's await_suspend does nothing.
    RoutineScheduler::SetWait(state, std::move(wait));
    return {false};
}
}  // namespace detail

}  // namespace engine
