// Multicast event: listeners run in subscription order. Changes made while the event is being
// invoked (subscribe or unsubscribe, from inside a listener or not) take effect from the next
// invocation, so a listener list is never changed under a running walk.
//
// A listener that calls into an object should be connected with Connect and the returned
// ScopedConnection kept by that object: the connection ends when the object does, so no callback
// can outlive what it calls. Subscribe is for listeners that call nothing that can go away
// (free functions, engine-wide services).
//
//     class Panel : public engine::Component {
//         engine::ScopedConnection closeClicked_;
//         void Awake() override { closeClicked_ = closeButton->onClick.Connect([this] { Hide(); });
//         }
//     };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What a ScopedConnection needs of an event, whatever its arguments.
class EventCore {
  public:
    virtual ~EventCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
    virtual bool IsConnected(std::uint64_t id) const = 0;
};
}  // namespace detail

// Ends one listener's subscription when it is destroyed, reassigned or disconnected. Movable, not
// copyable. It may outlive its event: then there is nothing left to end.
//
// Unlike Unsubscribe, ending a scoped connection takes effect at once, also for an invocation
// that is running: its listener is never called again, because what it calls may be going away
// right now (an object destroyed by an earlier listener of the same invocation).
class [[nodiscard]] ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(std::weak_ptr<detail::EventCore> core, std::uint64_t id)
        : core_(std::move(core)), id_(id) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            core_ = std::move(other.core_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    // Ends the subscription now; does nothing when it has ended already or the event is gone.
    void Disconnect() {
        if (std::shared_ptr<detail::EventCore> core = core_.lock()) core->Disconnect(id_);
        core_.reset();
        id_ = 0;
    }
    // True while the event lives and the listener is still subscribed.
    bool Connected() const {
        std::shared_ptr<detail::EventCore> core = core_.lock();
        return core && core->IsConnected(id_);
    }

  private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    // Identifies one subscription; 0 is never handed out.
    using Connection = std::uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a listener that stays until Unsubscribe or Clear; returns the handle that removes it.
    Connection Subscribe(Handler handler) { return core_->Add(std::move(handler)); }
    Event& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    // Adds a listener that stays while the returned connection lives (see ScopedConnection).
    ScopedConnection Connect(Handler handler) {
        const Connection id = core_->Add(std::move(handler));
        return ScopedConnection(std::weak_ptr<detail::EventCore>(core_), id);
    }

    // Removes one listener; unknown handles are ignored.
    void Unsubscribe(Connection id) { core_->Remove(id, false); }
    void Clear() { core_->listeners = std::make_shared<const List>(); }

    bool empty() const { return core_->listeners->empty(); }
    explicit operator bool() const { return !empty(); }
    std::size_t count() const { return core_->listeners->size(); }

    // Calls every listener present when the call began, except those whose scoped connection
    // ended since. With no listener it does nothing.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = core_->listeners;
        for (const std::shared_ptr<Slot>& slot : *snapshot) {
            if (slot->connected) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Slot {
        Connection id;
        Handler handler;
        bool connected = true;
    };
    using List = std::vector<std::shared_ptr<Slot>>;

    struct Core final : detail::EventCore {
        // Copy-on-write: an invocation holds the list it started with.
        std::shared_ptr<const List> listeners = std::make_shared<const List>();
        Connection lastId = 0;

        Connection Add(Handler handler) {
            auto next = std::make_shared<List>(*listeners);
            next->push_back(std::make_shared<Slot>(Slot{++lastId, std::move(handler)}));
            listeners = std::move(next);
            return lastId;
        }
        void Remove(Connection id, bool now) {
            auto next = std::make_shared<List>(*listeners);
            std::erase_if(*next, [id, now](const std::shared_ptr<Slot>& slot) {
                if (slot->id != id) return false;
                if (now) slot->connected = false;
                return true;
            });
            listeners = std::move(next);
        }
        void Disconnect(std::uint64_t id) override { Remove(id, true); }
        bool IsConnected(std::uint64_t id) const override {
            for (const std::shared_ptr<Slot>& slot : *listeners) {
                if (slot->id == id) return true;
            }
            return false;
        }
    };

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace engine
