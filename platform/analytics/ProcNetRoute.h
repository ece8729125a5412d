// The machine's network route from the kernel's routing table: there is one when a default route
// is up. Reads the table file at each question (no shell, no network access); a table that cannot
// be read means no route.
#pragma once

#include "core/services/INetworkRoute.h"

#include <filesystem>
#include <istream>
#include <utility>

namespace Velmo::Platform {

class ProcNetRoute final : public INetworkRoute {
public:
    explicit ProcNetRoute(std::filesystem::path table = "/proc/net/route") : _table(std::move(table)) {}

    bool HasRoute() override;

    // The table's text: a header line, then one route per line (interface, destination, gateway,
    // flags in hexadecimal...). A default route has destination 00000000 and the up flag.
    static bool HasDefaultRoute(std::istream& table);

private:
    std::filesystem::path _table;
};

}  // namespace Velmo::Platform
