// The ad mediation SDK as a simulation: loads that take the configured latency and are filled,
// not filled or failed at the configured rates, videos of the configured length shown by an ad
// screen, and every event raised on its own worker thread. Its draws come from its own generator,
// seeded from its settings; the boards' generator is never touched. It keeps the app keys and
// never writes them anywhere.
#pragma once

#include "core/services/IAdNetworkSdk.h"
#include "platform/sim/ads/AdNetworkWorker.h"
#include "platform/sim/ads/IAdScreen.h"
#include "platform/sim/ads/SimulatedAdNetworkSettings.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace Velmo::Engine {
class FrameLoop;
}

namespace Velmo::Platform {

class SimulatedAdNetwork final : public IAdNetworkSdk {
public:
    // The error of a show asked for while nothing was ready.
    static constexpr const char* NotReadyCode = "NOT_READY";
    // The error of a show asked for while no ad screen is attached.
    static constexpr const char* NoScreenCode = "NO_SCREEN";

    // Follows `loop`'s time from its next frame on, and keeps it stepping while a load is under way.
    SimulatedAdNetwork(SimulatedAdNetworkSettings settings, Engine::FrameLoop& loop);
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Where videos, the banner and toasts appear; null: nowhere (shows fail). Main thread.
    void SetScreen(IAdScreen* screen);

    void SetConsent(bool accepted) override;
    void SetAndroidAppKey(const std::string& key) override;
    void SetIosAppKey(const std::string& key) override;
    void InterstitialInit() override;
    bool InterstitialIsReady() override;
    void InterstitialShow() override;
    void RewardedFetch() override;
    bool RewardedIsReady() override;
    void RewardedShow() override;
    void BannerLoad(BannerSize size, BannerPosition position) override;
    void BannerShow(BannerSize size, BannerPosition position) override;
    void BannerHide() override;
    int BannerHeight() override;
    int BannerReservedHeight() override;
    AdNetworkNames NetworkNames() override;
    void NativeLog(std::string_view text) override;
    void NativeToast(std::string_view text) override;
    HandlerId AddHandler(AdNetworkEvent event, Handler handler) override;
    void RemoveHandler(HandlerId id) override;

    // What it was told, for whoever checks it: consent (none before it was told), whether keys are set.
    std::optional<bool> Consent() const;
    bool HasAndroidAppKey() const;
    bool HasIosAppKey() const;
    std::size_t HandlerCount() const;

private:
    enum class Outcome { Filled, NotFilled, Failed };
    struct Draw {
        Outcome outcome;
        std::string code;
        std::string network;
    };
    struct State;

    Draw DrawLoad();
    std::optional<std::string> DrawShowError();
    void Raise(AdNetworkEvent event, const std::string& code = {});
    void RaiseLater(AdNetworkEvent event, std::string code = {});
    // A job for the worker; asked on the main thread, the loop also wakes when it falls due.
    void Later(Engine::Duration delay, AdNetworkWorker::Job job);
    // Keeps one engine timer at the worker's next job, so the loop sleeps until then.
    void WakeForNextJob();
    void CacheInterstitial();
    void OnInterstitialClosed();
    IAdScreen::VideoCallbacks RewardedCallbacks();
    void OnBannerLoaded(const std::string& network);
    // Runs `action` on the main thread unless the network is gone by then.
    void OnMainThread(std::function<void(SimulatedAdNetwork&)> action);

    const SimulatedAdNetworkSettings _settings;
    Engine::FrameLoop& _loop;
    std::uint64_t _system = 0;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::uint64_t _wake = 0;
    IAdScreen* _screen = nullptr;
    std::unique_ptr<State> _state;
    mutable std::mutex _handlersMutex;
    std::map<HandlerId, std::pair<AdNetworkEvent, Handler>> _handlers;
    HandlerId _nextHandler = 1;
    // Lets main-thread tasks and screen callbacks posted earlier see that the network is gone.
    std::shared_ptr<SimulatedAdNetwork*> _alive;
    // Last: it stops before anything its jobs use is destroyed.
    AdNetworkWorker _worker;
};

}  // namespace Velmo::Platform
