// Routines: resumable functions written as C++20 coroutines that wait for frames, seconds, the end
// of the frame, a condition or another routine. A component starts them (Component::StartCoroutine)
// and the frame loop resumes them; they end with their object's deactivation or destruction.
//
//     engine::Routine Fly(int count) {
//         for (int i = 0; i < count; ++i) {
//             SpawnOne(i);
//             co_await engine::WaitForSeconds(0.03f);
//         }
//         co_await nullptr;                        // the next frame
//         co_await StartCoroutine(Land());         // another routine, to its end
//     }
//     StartCoroutine(Fly(5));
//
// A routine's parameters are copied into it; a routine written as a lambda must not capture
// anything that dies before the routine ends (prefer member functions).
//
// Nothing that owns memory is kept in the expression of a co_await: g++ 12 may copy a temporary
// of that expression bit for bit and destroy both copies, so an owning temporary there would be
// freed twice. The awaitables are plain values, and the wait they ask for is handed to the
// scheduler before the routine suspends; WaitUntil refuses, at compile time, a condition written
// inline that owns something (see there).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class Routine;

namespace detail {
class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Routine };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> until;
    std::shared_ptr<RoutineState> awaited;
};

// The scheduler already holds the wait when this is made; the awaiter only says whether to
// suspend, so it owns nothing.
struct RoutineAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

// Hands the wait to the scheduler for the routine of `state`; answers the awaiter.
RoutineAwaiter Await(RoutineState* state, RoutineWait wait);
}  // namespace detail

// Waits for the next frame: resumes after that frame's Update. `co_await nullptr` says the same.
struct NextFrame {};
// Waits `seconds` of scaled time (never less than one frame); does not advance at time scale 0.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
// Waits for the end of the current frame: after rendering, before deferred destroys.
struct WaitForEndOfFrame {};
// Waits until the condition holds; it is tested once a frame, from the next frame on. The
// scheduler keeps its own copy of the condition until the wait ends, so what the condition
// captures lives as long as the wait.
//
// A condition written inline may capture only what is safe to copy bit for bit and to destroy
// twice (references, `this`, plain pointers and numbers); one that owns something (a shared_ptr,
// a string, a std::function) does not compile. Name such a condition first, as a local of the
// routine, and wait on the name:
//
//     co_await engine::WaitUntil([this] { return ready; });        // fine inline
//     auto loaded = [request] { return request->isDone(); };       // owns the request
//     co_await engine::WaitUntil(loaded);                          // fine by name
//
// SafeInCoAwait tells which conditions WaitUntil takes: a named one (a reference), or one that
// owns nothing.
template <typename F>
concept SafeInCoAwait = std::is_lvalue_reference_v<F> ||
    std::conjunction_v<std::is_trivially_copyable<F>, std::is_trivially_destructible<F>>;

template <typename F>
struct WaitUntil {
    static_assert(SafeInCoAwait<F>,
                  "WaitUntil: a condition written inside co_await must not own anything (g++ 12 "
                  "may destroy it twice); name it as a local first and pass the name");
    static_assert(std::is_invocable_r_v<bool, F&>, "WaitUntil: the condition must answer a bool");
    explicit WaitUntil(F&& f) : condition(std::forward<F>(f)) {}
    F condition;
};
template <typename F>
WaitUntil(F&&) -> WaitUntil<F>;

// A started routine. Empty when the start was refused. Awaiting it waits for the routine's end
// (or its stop); awaiting an empty or finished one continues at once.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    // Started, and neither finished nor stopped.
    bool isRunning() const;
    explicit operator bool() const { return !state_.expired(); }

  private:
    friend class detail::RoutineScheduler;
    friend class Routine;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

// The return type of a routine. It does nothing until a component starts it.
class Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        detail::RoutineAwaiter await_transform(std::nullptr_t);
        detail::RoutineAwaiter await_transform(NextFrame);
        detail::RoutineAwaiter await_transform(WaitForSeconds wait);
        detail::RoutineAwaiter await_transform(WaitForSecondsRealtime wait);
        detail::RoutineAwaiter await_transform(WaitForEndOfFrame);
        template <typename F>
        detail::RoutineAwaiter await_transform(WaitUntil<F>&& wait) {
            // The copy made here is the one that lives: it is made inside this call, not as a
            // temporary of the co_await expression.
            detail::RoutineWait until;
            until.kind = detail::RoutineWait::Kind::Until;
            until.until = std::function<bool()>(wait.condition);
            return detail::Await(state, std::move(until));
        }
        detail::RoutineAwaiter await_transform(const RoutineHandle& other);
        // Starts the routine on the same component and waits for its end.
        detail::RoutineAwaiter await_transform(Routine&& child);
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is dropped here.
    ~Routine();

  private:
    friend class detail::RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
