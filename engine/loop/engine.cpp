// Engine: one frame in the fixed order of the header (its phases and their steps), the paced loop
// of the desktop, and the quit sequence (focus loss, store saved, scenes torn down).
#include "engine/loop/engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/core/detail/invoke_scheduler.h"
#include "engine/core/detail/routine_scheduler.h"
#include "engine/core/detail/world.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/detail/application_focus.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/detail/time_state.h"
#include "engine/time/random.h"

namespace engine {

namespace {
using detail::InvokeScheduler;
using detail::RoutineScheduler;
using detail::TimeState;
using detail::World;

// The counts come from the last enumerator, so Audio has to stay last in both enums; a value added
// after it would index past the arrays.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Audio) + 1;
constexpr std::size_t kStepCount = static_cast<std::size_t>(FrameStep::Audio) + 1;

// The last step of each phase, in the order of FramePhase: a phase runs the steps that follow the
// previous phase's last one, up to its own.
constexpr std::array<FrameStep, kPhaseCount> kLastSteps = {
    FrameStep::Input,  FrameStep::NativeMessages, FrameStep::Physics,
    FrameStep::Tweens, FrameStep::Render,         FrameStep::Audio};
// greater_equal also rejects equal neighbours, so each phase owns at least one step.
static_assert(std::adjacent_find(kLastSteps.begin(), kLastSteps.end(), std::greater_equal<>()) ==
                  kLastSteps.end(),
              "the phases' steps follow one another in the order of FramePhase");
static_assert(kLastSteps.back() == FrameStep::Audio, "every step belongs to a phase");

// A function-local static is built on first use, so listeners can subscribe during static
// initialization.
std::array<Event<>, kStepCount>& Hooks() {
    static std::array<Event<>, kStepCount> hooks;
    return hooks;
}

void RunPhase(FramePhase phase) {
    const auto p = static_cast<std::size_t>(phase);
    // For Physics (2), the previous phase ends at NativeMessages (5), so steps 6 and 7 run:
    // Rigidbodies, then Physics.
    const std::size_t first = p == 0 ? 0 : static_cast<std::size_t>(kLastSteps[p - 1]) + 1;
    const auto last = static_cast<std::size_t>(kLastSteps[p]);
    for (std::size_t step = first; step <= last; ++step) Hooks()[step].Invoke();
}

// Negative means there is no earlier reading, and the next Frame counts as zero seconds long.
double g_lastFrameClock = -1.0;
volatile std::sig_atomic_t g_quitSignal = 0;

// A signal handler may do very little safely, so it only sets a flag that quitRequested polls.
extern "C" void OnQuitSignal(int) { g_quitSignal = 1; }

// Small slack so that steps landing exactly on a multiple of the fixed step are not lost to
// rounding of the running sums.
constexpr double kFixedEpsilon = 1e-9;

// Catches fixedTime up with scaled time. With a step of 0.02 and both times at 0, a frame reaching
// 0.05 runs steps at 0.02 and 0.04; the remaining 0.01 carries over to later frames.
void RunFixedSteps(TimeState& ts) {
    World& world = World::Get();
    while (ts.fixedTime + ts.fixedDeltaTime <= ts.time + kFixedEpsilon) {
        ts.fixedTime += ts.fixedDeltaTime;
        ts.inFixedStep = true;
        // Repeated in each step, so an object created by the previous step gets its Start before
        // its first FixedUpdate.
        world.RunPendingStarts();
        world.RunPass(World::Pass::FixedUpdate);
        RunPhase(FramePhase::Physics);
        ts.inFixedStep = false;
    }
}
}  // namespace

Event<>& Engine::Hook(FrameStep step) { return Hooks()[static_cast<std::size_t>(step)]; }

Event<>& Engine::Hook(FramePhase phase) {
    return Hook(kLastSteps[static_cast<std::size_t>(phase)]);
}

void Engine::Step(double realSeconds) {
    if (inFrame_) {
        Debug::LogError("Engine::Step was called from inside a frame; ignored.");
        return;
    }
    inFrame_ = true;
    TimeState& ts = TimeState::Get();
    World& world = World::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    realSeconds = std::max(realSeconds, 0.0);
    ts.frameCount += 1;
    ts.unscaledDeltaTime = realSeconds;
    ts.unscaledTime += realSeconds;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 s frame
    // advances time by 0.2 but unscaledTime by 0.5. This also bounds the fixed steps one stall can
    // cause.
    ts.deltaTime = std::min(realSeconds, ts.maximumDeltaTime) * ts.timeScale;
    ts.time += ts.deltaTime;

    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::NativeMessages);

    world.RunPendingStarts();
    RunFixedSteps(ts);

    world.RunPendingStarts();
    world.RunPass(World::Pass::Update);

    routines.ResumeTimed();
    routines.Cleanup();
    InvokeScheduler::Get().RunDue(ts.time + TimeState::kDueSlack);
    RunPhase(FramePhase::Tweens);

    world.RunPass(World::Pass::LateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::Audio);

    routines.ResumeEndOfFrame();
    routines.Cleanup();
    // Destroys and loads wait until the frame's callbacks are done. inFrame_ is still true here,
    // so a LoadScene call made by a scene being woken is queued instead of nesting.
    world.ProcessDestroys();
    world.ProcessLoads();
    routines.Cleanup();
    Prefs::CommitIfDirty();
    inFrame_ = false;
}

void Engine::Frame() {
    double now = TimeState::Get().clock->Now();
    double real = g_lastFrameClock < 0.0 ? 0.0 : now - g_lastFrameClock;
    g_lastFrameClock = now;
    Step(real);
}

void Engine::SetClock(std::shared_ptr<Clock> clock) {
    if (!clock) clock = std::make_shared<SteadyClock>();
    TimeState& ts = TimeState::Get();
    double elapsed = ts.Realtime();
    // Elapsed time had to be read from the old clock first. If it was 12 and the new clock reads
    // 3, the origin becomes -9.
    ts.clock = std::move(clock);
    // Real time since start-up carries on from where it stood.
    ts.realtimeOrigin = ts.clock->Now() - elapsed;
    // Readings of two different clocks can't be subtracted, so frame timing starts afresh.
    g_lastFrameClock = -1.0;
}

const Clock& Engine::clock() { return *TimeState::Get().clock; }

int Engine::Run() {
    using std::chrono::duration;
    using std::chrono::steady_clock;
    g_lastFrameClock = -1.0;
    auto nextFrame = steady_clock::now();
    while (!quitRequested()) {
        Frame();
        int fps = Application::targetFrameRate();
        if (fps <= 0) {
            // Keeps the deadline current while unpaced, so a frame rate set later starts from now.
            nextFrame = steady_clock::now();
            continue;
        }
        // Advancing the deadline, not the current time, keeps small oversleeps from adding up.
        nextFrame +=
            std::chrono::duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
        auto now = steady_clock::now();
        // After a long stall, pace from now instead of racing to catch up.
        if (nextFrame < now) nextFrame = now;
        // Sleeps at most 5 ms at a time, so a quit request is noticed without waiting out a long
        // frame.
        while (!quitRequested() && steady_clock::now() < nextFrame) {
            std::this_thread::sleep_until(
                std::min(nextFrame, steady_clock::now() + std::chrono::milliseconds(5)));
        }
    }
    // Focus loss goes out while the scene objects still exist. The store closes last, since
    // OnDisable and OnDestroy callbacks run inside Reset. Reset also clears the quit request, so
    // quitRequested is false once Run returns.
    SetFocus(false);
    Prefs::Save();
    Reset();
    Prefs::Close();
    return 0;
}

bool Engine::quitRequested() { return quitRequested_ || g_quitSignal != 0; }

void Engine::InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Engine::SetFocus(bool hasFocus) {
    // Set before the broadcast, so callbacks that query the focus see the new state; the save
    // comes after it to include what they store.
    detail::SetApplicationFocused(hasFocus);
    World::Get().BroadcastFocus(hasFocus);
    if (!hasFocus) Prefs::Save();
}

void Engine::SetPaused(bool paused) { World::Get().BroadcastPause(paused); }

void Engine::Reset() {
    if (inFrame_) {
        Debug::LogError("Engine::Reset was called from inside a frame; ignored.");
        return;
    }
    // The world goes first because its teardown runs callbacks; routines or invokes they start are
    // then dropped by the scheduler resets below.
    World::Get().Reset();
    RoutineScheduler::Get().Reset();
    InvokeScheduler::Get().Reset();
    TimeState::Get().Reset();
    Random::InitState(Random::kFreshSeed);
    quitRequested_ = false;
    g_quitSignal = 0;
    g_lastFrameClock = -1.0;
    // Raised last, so listeners find the world, schedulers and time already reset.
    resetting().Invoke();
}

}  // namespace engine
