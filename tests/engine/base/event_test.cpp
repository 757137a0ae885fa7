// Event<>: subscription order, changes during an invocation taking effect from the next one, an
// invocation without listeners, and scoped connections that end with their owner.
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Event, ChangesDuringAnInvocationTakeEffectNextTime) {
    engine::Event<int> event;
    std::vector<int> calls;
    event.Invoke(1);  // nobody listens: nothing happens
    engine::Event<int>::Connection second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(10 + v);
        if (v == 1) event.Subscribe([&](int w) { calls.push_back(30 + w); });
        if (v == 2) event.Unsubscribe(second);
    });
    second = event.Subscribe([&](int v) { calls.push_back(20 + v); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{11, 21})) << "the new listener waits for the next call";
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{12, 22, 32})) << "removed during the call, still called";
    calls.clear();
    event.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{13, 33}));
}

TEST(Event, AScopedConnectionEndsWithItsOwner) {
    engine::Event<int> event;
    std::vector<int> calls;
    struct Owner {
        std::vector<int>* calls;
        int tag;
        engine::ScopedConnection connection;
    };
    auto first = std::make_unique<Owner>(Owner{&calls, 1, {}});
    first->connection =
        event.Connect([o = first.get()](int v) { o->calls->push_back(o->tag + v); });
    {
        Owner second{&calls, 2, {}};
        second.connection =
            event.Connect([o = &second](int v) { o->calls->push_back(o->tag + v); });
        EXPECT_EQ(event.count(), 2u);
        event.Invoke(10);
    }
    EXPECT_EQ(event.count(), 1u) << "the owner that went ended its listener";
    event.Invoke(20);
    EXPECT_EQ(calls, (std::vector<int>{11, 12, 21}));

    // Moving the connection keeps the listener; reassigning or disconnecting ends it.
    engine::ScopedConnection moved = std::move(first->connection);
    EXPECT_FALSE(first->connection.Connected());
    EXPECT_TRUE(moved.Connected());
    first->connection.Disconnect();  // an ended connection does nothing
    EXPECT_EQ(event.count(), 1u);
    moved = event.Connect([](int) {});
    EXPECT_EQ(event.count(), 1u);
    moved.Disconnect();
    EXPECT_TRUE(event.empty());
}

TEST(Event, AListenerWhoseConnectionEndsDuringTheCallIsNotCalled) {
    // The first listener destroys the owner of the second, as a shot destroys a target whose
    // listener would otherwise run on a freed object in the same invocation.
    engine::Event<> event;
    std::vector<int> calls;
    auto doomed = std::make_unique<engine::ScopedConnection>();
    engine::ScopedConnection killer = event.Connect([&] {
        calls.push_back(1);
        doomed.reset();
    });
    *doomed = event.Connect([&] { calls.push_back(2); });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(Event, AConnectionMayOutliveItsEvent) {
    engine::ScopedConnection connection;
    {
        engine::Event<> event;
        connection = event.Connect([] {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // nothing left to end, and no crash
}
