// Event<>: subscription order, changes during an invocation taking effect from the next one, and
// an invocation without listeners.
#include "engine/time/event.h"

#include <gtest/gtest.h>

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
