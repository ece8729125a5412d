/*
 * Turns recorded frames into a two-line timing summary. One pass finds the largest cell count, a
 * second gathers the times, and one formatter prints both lists.
 */
#include "app/autoplay/FrameReport.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Takes the list by value because it sorts it, which leaves the caller's order alone.
std::string Line(const char* what, std::vector<double> millis) {
    if (millis.empty()) return fmt::format("frame logic {}: no frames\n", what);
    std::sort(millis.begin(), millis.end());
    // The index is the share of the count, rounded down: with 4 frames, 0.5 picks index 2 and 0.99
    // gives 3.96, so index 3.
    const auto at = [&millis](double share) {
        return millis[std::min(millis.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(millis.size())))];
    };
    return fmt::format("frame logic {}: median {:.3f} ms, p99 {:.3f} ms over {} frames\n", what, at(0.5),
                       at(0.99), millis.size());
}

}  // namespace

std::string FrameReport(const std::vector<AutoplayDriver::Frame>& frames) {
    std::size_t largest = 0;
    for (const auto& frame : frames) largest = std::max(largest, frame.cells);
    std::vector<double> all;
    std::vector<double> onLargest;
    for (const auto& frame : frames) {
        const double ms = static_cast<double>(frame.duration.count()) / 1e6;
        all.push_back(ms);
        if (frame.cells == largest) onLargest.push_back(ms);
    }
    return Line("all boards", all) +
           Line(fmt::format("largest board ({} cells)", largest).c_str(), onLargest);
}
