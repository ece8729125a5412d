/*
 * Checks how a default route is recognised in a table laid out like Linux's /proc/net/route. One
 * test feeds tables to the static HasDefaultRoute through string streams, the other goes through a
 * file and HasRoute. Tables need the header in front, because the first line is not read as a
 * route.
 */
#include "platform/analytics/ProcNetRoute.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using Velmo::Platform::ProcNetRoute;

namespace {

constexpr char Header[] =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

struct RouteCase {
    const char* name;
    std::string routes;
    bool hasRoute;
};

TEST(ProcNetRoute, OnlyADefaultRouteThatIsUpCounts) {
    // A default route has destination 00000000, and the lowest bit of the hexadecimal flags means
    // up: 0003 is up with a gateway, while 0002 has the gateway bit alone and does not count.
    // Garbled or short lines must be passed over without an error.
    const std::vector<RouteCase> cases{
        {"default route up", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"after a local route",
         "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
         "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
         true},
        {"local routes only", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},
        {"default route down", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"no routes", "", false},
        {"garbled flags", "eth0\t00000000\t010200C0\tzz\t0\n", false},
        {"short line", "eth0\t00000000\n", false},
    };
    for (const RouteCase& c : cases) {
        std::istringstream table(Header + c.routes);
        EXPECT_EQ(ProcNetRoute::HasDefaultRoute(table), c.hasRoute) << c.name;
    }
    // The same route that counts above is ignored when it stands in the header's place.
    std::istringstream headerOnlyRoute("eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n");
    EXPECT_FALSE(ProcNetRoute::HasDefaultRoute(headerOnlyRoute)) << "the first line is the header";
}

TEST(ProcNetRoute, ReadsItsTableFileAndAMissingOneMeansNoRoute) {
    Velmo::Testing::TempDir dir;
    const auto file = dir.Path() / "route";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(file) << Header << "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
    EXPECT_TRUE(ProcNetRoute(file).HasRoute());
    EXPECT_FALSE(ProcNetRoute(dir.Path() / "missing").HasRoute());
}

}  // namespace
