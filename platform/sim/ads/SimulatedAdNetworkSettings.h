// How the simulated ad network behaves: how often it fills a request, how long a load takes, how
// often and with which codes it fails, how long a video lasts, the networks it names, and the seed
// of its own random generator. Read from assets/config/ads.json, each field overridable by a
// VELMO_ADS_* variable (VELMO_ADS_FILL_RATE, VELMO_ADS_LOAD_LATENCY_MS...).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Platform {

struct SimulatedAdNetworkSettings {
    // Share of the loads that are filled, 0 to 1.
    double fillRate = 0.9;
    std::chrono::milliseconds loadLatency{1500};
    // Share of the loads and shows that fail with one of errorCodes, 0 to 1.
    double errorRate = 0.05;
    std::vector<std::string> errorCodes{"NETWORK_ERROR", "INTERNAL_ERROR", "TIMEOUT"};
    // The error of a load that was not filled.
    std::string noFillCode = "NO_FILL";
    std::chrono::milliseconds videoLength{5000};
    // The automatic banner size, as a share of the screen height, above 0 and at most 0.5.
    double bannerHeightFraction = 0.07;
    std::vector<std::string> networks{"SimNet", "Sandbox Exchange", "Demo Mediation"};
    std::uint64_t seed = 7;
};

}  // namespace Velmo::Platform
