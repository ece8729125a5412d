/*
 * Checks the test helpers themselves: the probe's counts and the messages that name an input by
 * its position. Other tests rely on these counts to prove that a source was released.
 */
#include "core/rx/testing/ReleaseCheck.h"

#include <gtest/gtest.h>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

TEST(ReleaseCheck, NamesTheInputsThatAreStillOrNeverSubscribed) {
    SubscriptionProbe<int> kept;
    SubscriptionProbe<bool> unused;
    auto subscription = kept.Subscribe(IgnoreValues<int>());
    const auto stillLive = NoneLive(kept, unused);
    EXPECT_FALSE(stillLive);
    EXPECT_STREQ(stillLive.message(), "input 0 is still subscribed (1 live); ");
    const auto neverSubscribed = AllSubscribed(kept, unused);
    EXPECT_FALSE(neverSubscribed);
    EXPECT_STREQ(neverSubscribed.message(), "input 1 is not subscribed (0 live); ");
    subscription.Dispose();
    EXPECT_TRUE(NoneLive(kept, unused));
}

TEST(SubscriptionProbe, CountsASubscriptionLiveUntilItIsDisposedOrTheProbeEnds) {
    SubscriptionProbe<int> probe;
    auto first = probe.Subscribe(IgnoreValues<int>());
    // Dropping the returned handle does not dispose it, so this subscription stays live until the
    // probe completes.
    probe.Subscribe(IgnoreValues<int>());
    EXPECT_EQ(probe.Live(), 2);
    first.Dispose();
    EXPECT_EQ(probe.Live(), 1);
    probe.OnCompleted();
    EXPECT_EQ(probe.Live(), 0);
    // Subscribing to an ended probe raises the total to 3 but leaves nothing live.
    probe.Subscribe(IgnoreValues<int>());
    EXPECT_EQ(probe.Live(), 0);
    EXPECT_EQ(probe.Subscriptions(), 3);
}
