/*
 * Condenses the recorded frame costs into medians, which a few very slow frames barely move. Each
 * figure goes through MedianOf with a small function that picks the part to measure, and Summary
 * formats them with the frame count.
 */
#include "platform/sdl/FrameTimings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmo::Sdl {

namespace {
template <typename Part>
double MedianOf(const std::vector<FrameCost>& costs, Part part) {
    if (costs.empty()) return 0;
    std::vector<double> values;
    values.reserve(costs.size());
    for (const FrameCost& cost : costs) values.push_back(part(cost));
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Only a partial sort: the middle value lands in place with nothing larger before it, which
    // the even case below relies on.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1) return *middle;
    // For 1, 2, 3, 4 the middle is 3 and the largest before it is 2, giving 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}
}  // namespace

FrameCost FrameTimings::Median() const {
    return {MedianOf(_costs, [](const FrameCost& c) { return c.logicMs; }),
            MedianOf(_costs, [](const FrameCost& c) { return c.renderMs; }),
            MedianOf(_costs, [](const FrameCost& c) { return c.presentMs; })};
}

// Taken over each frame's sum, because medians do not add up: frames costing 1+9, 2+1 and 9+2 have
// part medians 2 and 2, but a median sum of 10.
double FrameTimings::MedianLogicPlusRenderMs() const {
    return MedianOf(_costs, [](const FrameCost& c) { return c.logicMs + c.renderMs; });
}

std::string FrameTimings::Summary() const {
    const FrameCost median = Median();
    return fmt::format(
        "{} frames drawn; median ms per frame: logic {:.3f}, render {:.3f}, logic+render {:.3f}, "
        "present {:.3f}",
        Count(), median.logicMs, median.renderMs, MedianLogicPlusRenderMs(), median.presentMs);
}

}  // namespace Velmo::Sdl
