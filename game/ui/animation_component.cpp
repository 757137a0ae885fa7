// AnimationComponent: the start delay, the one-time initialisation and the per-frame step.
#include "game/ui/animation_component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/log/debug.h"
#include "engine/time/time.h"

// A start only resets state. Update then counts frame time up to startTime, calls AnimationInit
// once and AnimationEvent on each frame until AnimationEnd clears running; calling this on a
// running step begins it again, delay included.
void AnimationComponent::AnimationRun() {
    startCounter = 0.0f;
    didInit = false;
    running = true;
}

void AnimationComponent::AnimationInit() { didInit = true; }

void AnimationComponent::AnimationEvent() { engine::Debug::LogWarning("这个方法需要重写"); }

void AnimationComponent::AnimationEnd() {
    // Cleared before the listeners run, because one of them may start this same step again, as a
    // manager with a single group does; clearing afterwards would stop the new run.
    running = false;
    FinishedHandle.Invoke();
}

std::string AnimationComponent::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void AnimationComponent::Update() {
    if (!running) return;
    startCounter += engine::Time::deltaTime();
    if (startCounter < startTime) return;
    if (!didInit) {
        AnimationInit();
        // An override that leaves didInit false is initialised again on the next frame.
        if (!didInit) engine::Debug::LogError(TypeName() + "did not base init");
    }
    AnimationEvent();
}
