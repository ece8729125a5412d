// Test helper (GoogleTest): the shared check that a stream, operator or controller releases
// everything it subscribed. Give it the probes that stand in for the inputs and the action that
// ends the thing under test (Dispose, disposing a subscription, the end of the stream):
//
//     ExpectReleasesAll([&] { controller.Dispose(); }, levelComplete, userLogged);
//
// It fails when an input was never subscribed (the check would prove nothing) or when one is
// still subscribed after the action.
#pragma once

#include "core/rx/testing/SubscriptionProbe.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmo::Common::Rx::Testing {

namespace detail {

// Checks every probe with `ok(live)`; the failure names the inputs (by position) that fail.
template <typename Ok, typename... Probes>
::testing::AssertionResult EachProbe(Ok ok, const char* problem, const Probes&... probes) {
    std::string failures;
    int index = 0;
    (
        [&](const auto& probe) {
            if (!ok(probe.Live()))
                failures += fmt::format("input {} {} ({} live); ", index, problem, probe.Live());
            ++index;
        }(probes),
        ...);
    if (failures.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << failures;
}

}  // namespace detail

template <typename... Probes>
::testing::AssertionResult NoneLive(const Probes&... probes) {
    return detail::EachProbe([](int live) { return live == 0; }, "is still subscribed", probes...);
}

template <typename... Probes>
::testing::AssertionResult AllSubscribed(const Probes&... probes) {
    return detail::EachProbe([](int live) { return live > 0; }, "is not subscribed", probes...);
}

template <typename End, typename... Probes>
void ExpectReleasesAll(End end, const Probes&... probes) {
    EXPECT_TRUE(AllSubscribed(probes...)) << "before the end";
    end();
    EXPECT_TRUE(NoneLive(probes...)) << "after the end";
}

}  // namespace Velmo::Common::Rx::Testing
