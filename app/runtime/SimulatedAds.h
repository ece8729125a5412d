// The ad network of desktop runs: the simulated one, set up from assets/config/ads.json and the
// VELMO_ADS_* variables, with its screen in the persistent scene so an ad outlives scene loads.
#pragma once

#include "platform/sim/ads/SimulatedAdNetwork.h"

#include <filesystem>

namespace Velmo::Engine {
class FrameLoop;
class Localization;
class Scene;
}  // namespace Velmo::Engine

class SimulatedAds {
public:
    // Settings that cannot be used are logged and replaced by their defaults.
    SimulatedAds(const std::filesystem::path& assets, Velmo::Engine::FrameLoop& loop);

    // Builds the ad screen in `persistent`, speaking the game's language. Headless, videos close
    // by themselves at their end.
    void AddScreen(Velmo::Engine::Scene& persistent, bool headless,
                   const Velmo::Engine::Localization& localization);
    Velmo::Platform::SimulatedAdNetwork& Network() { return _network; }

private:
    Velmo::Platform::SimulatedAdNetwork _network;
};
