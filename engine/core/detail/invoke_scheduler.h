// InvokeScheduler: pending calls by name (Component::Invoke), due on scaled time and fired in the
// frame's invoke step in the order they fall due. Internal to the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

class InvokeScheduler {
  public:
    static InvokeScheduler& Get();

    void Add(Component* owner, std::string methodName, double due);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, std::string_view methodName);
    bool IsInvoking(const Component* owner) const;
    bool IsInvoking(const Component* owner, std::string_view methodName) const;
    // Fires every invoke due at `now` that was pending when the step began.
    void RunDue(double now);
    void DropOwner(const Component* owner) { Cancel(owner); }
    void Reset() { entries_.clear(); }

  private:
    struct Entry {
        Component* owner;
        std::string name;
        double due;
        std::uint64_t order;
        bool dead;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine::detail
