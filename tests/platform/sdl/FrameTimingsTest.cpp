/*
 * Checks that frame timings are summed up by medians, which one slow frame hardly moves.
 */
#include "platform/sdl/FrameTimings.h"

#include <gtest/gtest.h>

using namespace Velmo::Sdl;

TEST(FrameTimings, MediansIgnoreASlowFrame) {
    FrameTimings timings;
    EXPECT_EQ(timings.MedianLogicPlusRenderMs(), 0);
    for (double logic : {1.0, 2.0, 50.0}) timings.Add({logic, 1, 3});
    EXPECT_EQ(timings.Median().logicMs, 2);
    // Median logic of 2 ms plus render of 1 ms.
    EXPECT_EQ(timings.MedianLogicPlusRenderMs(), 3);
    timings.Add({4, 1, 3});
    EXPECT_EQ(timings.Median().logicMs, 3) << "the mean of the middle two";
    EXPECT_NE(timings.Summary().find("4 frames"), std::string::npos);
}
