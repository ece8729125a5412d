/*
 * Looks for a default route that is up: the table's header line is dropped, then rows are tested
 * until one matches. A table that is empty or cannot be opened gives false.
 */
#include "platform/analytics/ProcNetRoute.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Velmo::Platform {

namespace {

constexpr unsigned long RouteUp = 0x1;

bool IsDefaultUp(const std::string& line) {
    std::istringstream fields(line);
    std::string interface;
    std::string destination;
    std::string gateway;
    std::string flags;
    if (!(fields >> interface >> destination >> gateway >> flags)) return false;
    if (destination != "00000000") return false;
    try {
        // The flags are hexadecimal text: 0003 parses to 3 and 3 & 1 is 1, so that route is up.
        return (std::stoul(flags, nullptr, 16) & RouteUp) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool ProcNetRoute::HasRoute() {
    std::ifstream table(_table);
    return table && HasDefaultRoute(table);
}

bool ProcNetRoute::HasDefaultRoute(std::istream& table) {
    std::string line;
    if (!std::getline(table, line)) return false;
    while (std::getline(table, line))
        if (IsDefaultUp(line)) return true;
    return false;
}

}  // namespace Velmo::Platform
