// Harness: a fresh engine per test, stepped by exact amounts.
#include "engine/testing/harness.h"

#include <cmath>

#include "engine/core/detail/world.h"
#include "engine/core/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace engine::testing {

Harness::Harness(HarnessOptions options)
    : options_(options), clock_(std::make_shared<SteppedClock>()) {
    Engine::Reset();
    Engine::SetClock(clock_);
    Engine::Reset();  // real time counts from the stepped clock's zero
    Prefs::OpenInMemory();
    Random::InitState(options_.seed);
    // No key or button is held over from an earlier test.
    Input::Reset();
    inputHook_ = Engine::Hook(FrameStep::QueuedInput).Connect([this] {
        std::vector<std::function<void()>> actions;
        actions.swap(queuedInput_);
        for (auto& action : actions) action();
    });
}

Harness::~Harness() {
    inputHook_.Disconnect();
    Engine::Reset();
    Engine::SetClock(nullptr);
    Prefs::Close();
}

void Harness::LoadScene(std::function<void()> builder, std::string name) {
    // Loading now would free the components under the walk that called it.
    if (Engine::inFrame()) {
        Debug::LogError("Harness::LoadScene was called from inside a frame; ignored.");
        return;
    }
    detail::World::SceneEntry entry;
    entry.name = std::move(name);
    entry.builder = std::move(builder);
    detail::World::Get().LoadSceneNow(entry);
}

void Harness::LoadScene(int buildIndex) { SceneManager::LoadScene(buildIndex); }

void Harness::StepWith(double frameSeconds, int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_->Advance(frameSeconds);
        Engine::Step(frameSeconds);
    }
}

void Harness::Step(int frames) { StepWith(options_.frameSeconds, frames); }

void Harness::StepSeconds(double seconds) {
    // Frames are counted up front so rounding of a running sum cannot add or drop one.
    auto frames = static_cast<long long>(std::ceil(seconds / options_.frameSeconds - 1e-6));
    if (frames < 0) frames = 0;
    for (long long i = 0; i < frames; ++i) StepWith(options_.frameSeconds, 1);
}

void Harness::QueueInput(std::function<void()> action) {
    queuedInput_.push_back(std::move(action));
}

void Harness::PressKey(KeyCode key) {
    QueueInput([key] { Input::InjectKeyDown(key); });
    Step();
}

void Harness::ReleaseKey(KeyCode key) {
    QueueInput([key] { Input::InjectKeyUp(key); });
    Step();
}

void Harness::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

}  // namespace engine::testing
