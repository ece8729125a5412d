/*
 * Checks that values pushed between frames are held back and delivered by the frame loop. Nothing
 * reaches the recorder until the loop steps, so each test pushes first, then steps, then looks at
 * the result.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using Velmo::Engine::FrameLoop;

namespace {
using Ints = std::vector<int>;
}

TEST(ObserveOnMainThread, DeliversAtTheStartOfTheNextFrameInPostingOrder) {
    FrameLoop loop;
    Subject<int> source;
    Recorder<int> seen;
    (source | ObserveOnMainThread()).Subscribe(seen.AsObserver());
    source.OnNext(1);
    source.OnNext(2);
    // Completion waits in line behind the values, so it can't overtake 1 and 2.
    source.OnCompleted();
    EXPECT_TRUE(seen.Values().empty());
    loop.Step();
    EXPECT_EQ(seen.Values(), (Ints{1, 2}));
    EXPECT_TRUE(seen.Completed());
    EXPECT_FALSE(source.HasObservers());
}

TEST(ObserveOnMainThread, DropsWhatIsStillInTheInboxWhenDisposed) {
    FrameLoop loop;
    Subject<int> source;
    Recorder<int> seen;
    auto subscription = (source | ObserveOnMainThread()).Subscribe(seen.AsObserver());
    source.OnNext(1);
    // Comes between the push and the step, so the waiting 1 must be discarded.
    subscription.Dispose();
    loop.Step();
    EXPECT_TRUE(seen.Values().empty());
    EXPECT_FALSE(source.HasObservers());
}
