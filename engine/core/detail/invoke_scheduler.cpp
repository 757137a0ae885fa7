// InvokeScheduler: the pending invokes of every component, fired in due order.
#include "engine/core/detail/invoke_scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/log/debug.h"

namespace engine::detail {

// Keeps the delayed calls of all components in one list. Add appends an entry, Cancel only marks
// entries dead, and RunDue sorts the list, fires what is due and sweeps out the dead. Marking
// instead of erasing keeps RunDue's indexes valid when an invoked method cancels calls. Add,
// Cancel and RunDue keep the owner's invokeCount_ equal to its live entries, which lets queries
// skip the search at zero.
InvokeScheduler& InvokeScheduler::Get() {
    static InvokeScheduler scheduler;
    return scheduler;
}

void InvokeScheduler::Add(Component* owner, std::string methodName, double due) {
    entries_.push_back({owner, std::move(methodName), due, nextOrder_++, false});
    ++owner->invokeCount_;
}

void InvokeScheduler::Cancel(const Component* owner) {
    if (owner->invokeCount_ == 0) return;
    for (Entry& e : entries_) {
        if (!e.dead && e.owner == owner) {
            e.dead = true;
            --e.owner->invokeCount_;
        }
    }
}

void InvokeScheduler::Cancel(const Component* owner, std::string_view methodName) {
    if (owner->invokeCount_ == 0) return;
    for (Entry& e : entries_) {
        if (!e.dead && e.owner == owner && e.name == methodName) {
            e.dead = true;
            --e.owner->invokeCount_;
        }
    }
}

bool InvokeScheduler::IsInvoking(const Component* owner) const { return owner->invokeCount_ > 0; }

bool InvokeScheduler::IsInvoking(const Component* owner, std::string_view methodName) const {
    if (owner->invokeCount_ == 0) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.owner == owner && e.name == methodName;
    });
}

void InvokeScheduler::RunDue(double now) {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    if (entries_.empty()) return;
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // Equal due times fall back to the order of adding: of two calls due at 3.0 with orders 7
        // and 8, 7 fires first.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // Only what was pending when the step began fires; invokes added by the calls wait at least
    // until the next frame. Entries are read by index because the calls may add more.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (entries_[i].due > now) break;
        if (entries_[i].dead) continue;
        // Retired before the call, so the method sees itself as no longer pending and can schedule
        // itself again.
        entries_[i].dead = true;
        Component* owner = entries_[i].owner;
        --owner->invokeCount_;
        // Copied because the call may add entries, which can move the stored string.
        std::string name = entries_[i].name;
        const Component::Method* method = owner->FindMethod(name);
        if (!method) continue;
        std::function<void()> call = method->call;
        if (!call && method->callWithText) {
            auto withText = method->callWithText;
            // A method registered only for messages can still be invoked; it receives an empty
            // text.
            call = [withText] { withText(std::string()); };
        }
        if (!call) continue;
        try {
            call();
        } catch (const std::exception& e) {
            // Logged here so that the remaining due invokes still fire.
            Debug::LogError("Exception in invoked method " + owner->name() + "." + name + ": " +
                            e.what());
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine::detail
