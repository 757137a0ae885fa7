// Component: enabling, methods by name, invokes and routines.
#include "engine/core/component.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/detail/invoke_scheduler.h"
#include "engine/core/detail/routine_scheduler.h"
#include "engine/core/detail/world.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/detail/time_state.h"

namespace engine {

// Ties a component to the engine's shared services: enabling goes through the World, delayed calls
// through the InvokeScheduler and coroutines through the RoutineScheduler. The schedulers hold the
// pending work; the component holds only counts of it. Methods are looked up by name in a table
// filled by the Register calls, once when Invoke schedules and again when the call falls due. The
// base per-frame hooks record themselves in a table shared by the whole class.
Component::Component() = default;

Component::~Component() {
    // Normally the world dropped these before freeing the component; a scene torn down without
    // callbacks still must not leave a routine or invoke pointing here.
    if (routineCount_ > 0) detail::RoutineScheduler::Get().DropOwner(this);
    // A cancelled entry stays listed with its owner pointer until RunDue sweeps it, but the
    // pointer of a dead entry is never followed.
    if (invokeCount_ > 0) detail::InvokeScheduler::Get().DropOwner(this);
}

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the sync, so the World and any hook it raises already see the new value.
    enabled_ = value;
    detail::World::Get().SyncComponent(this);
    // A hook raised by the sync may destroy this component, so ask whether it still lives before
    // touching the object.
    if (isAlive()) gameObject_->transform()->OnComponentsChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// The base versions of the per-frame hooks mark themselves unused, so that the walks skip the
// component for that hook from then on.
void Component::Update() { MarkHookUnused(kUpdate); }
void Component::LateUpdate() { MarkHookUnused(kLateUpdate); }
void Component::FixedUpdate() { MarkHookUnused(kFixedUpdate); }

namespace {
// Unused hooks by class, keyed by the address of the class's type information.
std::unordered_map<const std::type_info*, std::uint8_t>& UnusedByClass() {
    static std::unordered_map<const std::type_info*, std::uint8_t> unused;
    return unused;
}
}  // namespace

void Component::MarkHookUnused(HookBit bit) {
    unusedHooks_ |= bit;
    // typeid gives the most derived class, so one call marks the hook for all its instances. An
    // override that called the base version would therefore switch itself off for its class. Bits
    // add up: unused Update and FixedUpdate give 1 | 4 = 5.
    UnusedByClass()[&typeid(*this)] |= bit;
}

std::uint8_t Component::UnusedHooksOfClass() const {
    const auto& unused = UnusedByClass();
    // Uses find, not the index operator, so that asking about an unmarked class adds no entry.
    auto it = unused.find(&typeid(*this));
    return it == unused.end() ? std::uint8_t{0} : it->second;
}

// ---- Methods by name -------------------------------------------------------------------

void Component::RegisterInvokable(std::string methodName, std::function<void()> method) {
    for (Method& m : methods_) {
        if (m.name == methodName) {
            // Replaces only the plain form; a text form registered under the same name stays, so
            // one entry can hold both.
            m.call = std::move(method);
            return;
        }
    }
    methods_.push_back({std::move(methodName), std::move(method), nullptr});
}

void Component::RegisterMessage(std::string methodName,
                                std::function<void(const std::string&)> method) {
    for (Method& m : methods_) {
        if (m.name == methodName) {
            m.callWithText = std::move(method);
            return;
        }
    }
    methods_.push_back({std::move(methodName), nullptr, std::move(method)});
}

// The pointer goes into methods_ and may dangle after the next registration, so callers copy the
// function before they run it.
const Component::Method* Component::FindMethod(std::string_view methodName) const {
    for (const Method& m : methods_) {
        if (m.name == methodName) return &m;
    }
    return nullptr;
}

bool Component::ReceiveMessage(std::string_view methodName, const std::string& text) {
    const Method* m = FindMethod(methodName);
    if (!m) return false;
    // Copy first: the method may register or replace methods of this component.
    if (m->callWithText) {
        auto call = m->callWithText;
        call(text);
    } else if (m->call) {
        auto call = m->call;
        call();
    } else {
        return false;
    }
    return true;
}

// ---- Invokes ---------------------------------------------------------------------------

void Component::Invoke(std::string_view methodName, float delay) {
    if (!FindMethod(methodName)) {
        Debug::LogError("Trying to Invoke method: " + name() + "." + std::string(methodName) +
                        " couldn't be called.");
        return;
    }
    // A negative delay counts as zero: at time 10, a delay of 2.5 is due at 12.5 and one of -1 at
    // 10.
    double due = detail::TimeState::Get().currentTime() + (delay > 0.0f ? delay : 0.0f);
    detail::InvokeScheduler::Get().Add(this, std::string(methodName), due);
}

void Component::CancelInvoke() { detail::InvokeScheduler::Get().Cancel(this); }

void Component::CancelInvoke(std::string_view methodName) {
    detail::InvokeScheduler::Get().Cancel(this, methodName);
}

bool Component::IsInvoking() const { return detail::InvokeScheduler::Get().IsInvoking(this); }

bool Component::IsInvoking(std::string_view methodName) const {
    return detail::InvokeScheduler::Get().IsInvoking(this, methodName);
}

// ---- Routines --------------------------------------------------------------------------

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The routine's first stretch runs inside this call, so it may already have finished when the
    // handle comes back.
    return detail::RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    detail::RoutineScheduler::Get().Stop(routine);
}

void Component::StopAllCoroutines() { detail::RoutineScheduler::Get().StopAll(this); }

}  // namespace engine
