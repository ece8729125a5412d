// An ad SDK for the adapter's tests that raises each event from a thread of its own, as the real
// one does, and counts the calls the game makes.
#pragma once

#include "core/services/IAdNetworkSdk.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The mutex covers the handler map and the next id, which the raising thread and the test's thread
// both use. The recorded calls and counters below are written without it, so they are meant for
// calls made from one thread.
class ThreadedSdk final : public Velmo::Platform::IAdNetworkSdk {
public:
    using Event = Velmo::Platform::AdNetworkEvent;

    // Raises `event` on a new thread and returns once it has been raised.
    void RaiseFromThread(Event event, const std::string& code = {}) {
        // The join makes every matching handler finish before the caller goes on. The lock is held
        // while they run, in ascending id and so in order of registration. A handler must
        // therefore not add, remove or count handlers, because the mutex is not recursive.
        std::thread([this, event, code] {
            std::lock_guard lock(_mutex);
            for (const auto& [id, handler] : _handlers)
                if (handler.first == event) handler.second(code);
        }).join();
    }
    // Counts the registrations still in place for one event, which lets a test see that a disposed
    // subscription has removed its own.
    std::size_t Handlers(Event event) const {
        std::lock_guard lock(_mutex);
        std::size_t count = 0;
        for (const auto& [id, handler] : _handlers) count += handler.first == event ? 1 : 0;
        return count;
    }

    // The value and the step are kept apart: `consent` holds what was passed, while `calls` places
    // it among the key and init calls so that their order can be compared.
    void SetConsent(bool accepted) override {
        consent.push_back(accepted);
        calls.emplace_back(accepted ? "consent accepted" : "consent declined");
    }
    void SetAndroidAppKey(const std::string& key) override {
        androidKey = key;
        calls.emplace_back("android key");
    }
    void SetIosAppKey(const std::string& key) override {
        iosKey = key;
        calls.emplace_back("ios key");
    }
    void InterstitialInit() override {
        ++interstitialInits;
        calls.emplace_back("interstitial init");
    }
    bool InterstitialIsReady() override { return interstitialReady; }
    void InterstitialShow() override { ++interstitialShows; }
    void RewardedFetch() override { ++rewardedFetches; }
    bool RewardedIsReady() override { return false; }
    void RewardedShow() override {}
    void BannerLoad(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override { ++bannerLoads; }
    void BannerShow(Velmo::Platform::BannerSize, Velmo::Platform::BannerPosition) override { ++bannerShows; }
    void BannerHide() override { ++bannerHides; }
    int BannerHeight() override { return bannerHeight; }
    int BannerReservedHeight() override { return bannerReserved; }
    Velmo::Platform::AdNetworkNames NetworkNames() override { return {}; }
    // The view is copied into a string of its own, so the text stays readable after the caller's
    // buffer is gone.
    void NativeLog(std::string_view text) override { logged.emplace_back(text); }
    void NativeToast(std::string_view text) override { toasts.emplace_back(text); }
    HandlerId AddHandler(Event event, Handler handler) override {
        std::lock_guard lock(_mutex);
        // Ids start at 1 and only grow, so 0 is not handed out and a removed id is not given to a
        // later handler.
        _handlers.emplace(_next, std::make_pair(event, std::move(handler)));
        return _next++;
    }
    void RemoveHandler(HandlerId id) override {
        std::lock_guard lock(_mutex);
        // Waits for a raise in progress, since that holds the same lock; once this returns the
        // handler will not be called again. An unknown id is ignored.
        _handlers.erase(id);
    }

    // The start-up calls, in order.
    std::vector<std::string> calls;
    std::vector<bool> consent;
    std::string androidKey;
    std::string iosKey;
    int interstitialInits = 0;
    bool interstitialReady = false;
    int interstitialShows = 0;
    int rewardedFetches = 0;
    int bannerLoads = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    int bannerHeight = 0;
    int bannerReserved = 0;
    std::vector<std::string> logged;
    std::vector<std::string> toasts;

private:
    // Mutable so that the const count can lock it.
    mutable std::mutex _mutex;
    std::map<HandlerId, std::pair<Event, Handler>> _handlers;
    HandlerId _next = 1;
};
