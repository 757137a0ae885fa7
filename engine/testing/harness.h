// Harness: runs the engine headless for tests. It starts from an empty world with an in-memory
// store, a stepped clock and a seeded random generator, builds a scene, and steps frames with an
// exact length. Input is injected through QueueInput, which runs actions in the input step of the
// next frame (the key helpers here and the pointer helpers of the interface build on it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace engine {
class SteppedClock;
enum class KeyCode;
}  // namespace engine

namespace engine::testing {

struct HarnessOptions {
    std::uint32_t seed = 12345;
    // The real length of one stepped frame.
    double frameSeconds = 1.0 / 60.0;
};

class Harness {
  public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Builds a scene now (its Awake and OnEnable calls run before this returns; Start waits for
    // the first step). Between frames only: called from inside a frame (from a component or a
    // queued input action) it logs an error and does nothing, as Engine::Step does.
    void LoadScene(std::function<void()> builder, std::string name = "Test");
    // Loads a registered scene now; from inside a frame, at the end of that frame (as
    // SceneManager::LoadScene does).
    void LoadScene(int buildIndex);

    // Runs frames of the default length, or of an exact length.
    void Step(int frames = 1);
    void StepWith(double frameSeconds, int frames = 1);
    // Runs frames of the default length until at least `seconds` of real time have passed.
    void StepSeconds(double seconds);
    // Runs frames of the default length until `condition` holds or `seconds` have passed, and
    // answers whether it held. The condition is checked before each frame and once more at the end,
    // so one that already holds runs no frame.
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (double t = 0; t < seconds; t += frameSeconds()) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    // Runs an action in the input step of the next frame (before any fixed step or Update).
    void QueueInput(std::function<void()> action);
    // The key goes down (or up) in the input step of the next frame, and that frame is run.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down in one frame, up in the next.
    void TapKey(KeyCode key);

    double frameSeconds() const { return options_.frameSeconds; }
    SteppedClock& clock() { return *clock_; }

  private:
    HarnessOptions options_;
    std::shared_ptr<SteppedClock> clock_;
    std::vector<std::function<void()>> queuedInput_;
    ScopedConnection inputHook_;
};

}  // namespace engine::testing
