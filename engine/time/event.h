// Multicast event: listeners run in subscription order. Changes made while the event is being
// invoked (subscribe or unsubscribe, from inside a listener or not) take effect from the next
// invocation, so a listener list is never changed under a running walk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    // Identifies one subscription; 0 is never handed out.
    using Connection = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener; returns the handle that removes it again.
    Connection Subscribe(Handler handler) {
        Connection id = ++lastId_;
        auto next = std::make_shared<List>(*current());
        next->push_back({id, std::move(handler)});
        listeners_ = std::move(next);
        return id;
    }
    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }

    // Removes one listener; unknown handles are ignored.
    void Unsubscribe(Connection id) {
        auto next = std::make_shared<List>(*current());
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        listeners_ = std::move(next);
    }
    void Clear() { listeners_ = std::make_shared<List>(); }

    bool Empty() const { return !listeners_ || listeners_->empty(); }
    explicit operator bool() const { return !Empty(); }
    std::size_t Count() const { return listeners_ ? listeners_->size() : 0; }

    // Calls every listener present when the call began. With no listener it does nothing.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = listeners_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Entry {
        Connection id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    const List* current() const {
        static const List empty;
        return listeners_ ? listeners_.get() : &empty;
    }

    // Copy-on-write: an invocation holds the list it started with.
    std::shared_ptr<List> listeners_;
    Connection lastId_ = 0;
};

}  // namespace engine
