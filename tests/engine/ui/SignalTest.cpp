/*
 * Checks that a signal copes with listeners, and even its own owner, changing while it is being
 * raised.
 */
#include "engine/scene/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Velmo::Engine;

TEST(Signal, ListenersMayLeaveOrJoinWhileItIsRaised) {
    Signal<int> signal;
    std::vector<int> heard;
    Connection second;
    Connection self;
    self = signal.Connect([&](int v) {
        heard.push_back(v);
        self.Disconnect();
        second.Disconnect();
        // A listener added during a round waits for the next one: the first round records only 1,
        // the second only 102.
        signal.Connect([&](int w) { heard.push_back(100 + w); });
    });
    second = signal.Connect([&](int v) { heard.push_back(10 + v); });
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 102}));
    EXPECT_EQ(signal.ListenerCount(), 1U);
    EXPECT_FALSE(self.Connected());
}

TEST(Signal, ItsOwnerMayGoAwayWhileItIsRaised) {
    auto owner = std::make_unique<Signal<>>();
    int calls = 0;
    const Connection connection = owner->Connect([&] {
        ++calls;
        // This destroys the signal in the middle of its own round, yet the second listener is
        // still called.
        owner.reset();
    });
    owner->Connect([&] { ++calls; });
    owner->Emit();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(connection.Connected());
}
