/*
 * Sets up the simulated ad network in two steps: its settings are loaded while the network is
 * constructed, and its screen is added by a later call, once there is a scene to hold it.
 */
#include "app/runtime/SimulatedAds.h"

#include "engine/log/Log.h"
#include "platform/sim/ads/AdScreen.h"
#include "platform/sim/ads/SimulatedAdNetworkSettingsLoader.h"

namespace {

Velmo::Platform::SimulatedAdNetworkSettings LoadSettings(const std::filesystem::path& assets) {
    auto loaded = Velmo::Platform::SimulatedAdNetworkSettingsLoader::Load(assets / "config" / "ads.json");
    // Errors do not stop the run: each is logged, and the settings returned beside them are used.
    for (const auto& error : loaded.errors) Velmo::Engine::Log::Warning("ad network settings: {}", error);
    return loaded.settings;
}

}  // namespace

SimulatedAds::SimulatedAds(const std::filesystem::path& assets, Velmo::Engine::FrameLoop& loop)
    : _network(LoadSettings(assets), loop) {}

void SimulatedAds::AddScreen(Velmo::Engine::Scene& persistent, bool headless,
                             const Velmo::Engine::Localization& localization) {
    _network.SetScreen(&Velmo::Platform::AdScreen::AddTo(persistent, headless, localization));
}
