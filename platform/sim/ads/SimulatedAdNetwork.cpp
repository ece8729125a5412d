/*
 * Imitates an ad SDK: loads finish after a set latency with a random result, ads appear on an
 * IAdScreen, and handlers hear of it through events. Work goes through Later to the worker, which
 * the loop's system advances each frame, so the handlers run on the worker's thread. State is
 * shared by both threads under its mutex, while screen calls stay on the main thread. An
 * interstitial reloads by itself after a failed load, a failed show or a close; a rewarded ad has
 * to be fetched again, and a banner appears once it is both wanted and loaded.
 */
#include "platform/sim/ads/SimulatedAdNetwork.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <utility>

namespace Velmo::Platform {

using Engine::Duration;

// What the main thread and the worker's jobs share; `mutex` guards the fields, the random
// generator included. The "ready" and "loaded" flags tell what a load delivered, bannerWanted what
// the caller asked for.
struct SimulatedAdNetwork::State {
    mutable std::mutex mutex;
    std::mt19937_64 random;
    std::optional<bool> consent;
    bool androidKey = false;
    bool iosKey = false;
    bool interstitialStarted = false;
    bool interstitialReady = false;
    bool rewardedFetching = false;
    bool rewardedReady = false;
    bool bannerLoading = false;
    bool bannerLoaded = false;
    bool bannerWanted = false;
    bool bannerOnScreen = false;
    AdNetworkNames names;
};

namespace {

// A draw in [0, 1) from the top 53 bits, the same on every standard library.
double Uniform(std::mt19937_64& random) {
    // The largest result is 1 - 2^-53, so a rate of 1 always passes a "less than" test and a rate
    // of 0 never does.
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

const std::string& Pick(std::mt19937_64& random, const std::vector<std::string>& names) {
    // `names` must not be empty: the index is a remainder by its size.
    return names[random() % names.size()];
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdNetworkSettings settings, Engine::FrameLoop& loop)
    : _settings(std::move(settings)),
      _loop(loop),
      _state(std::make_unique<State>()),
      _alive(std::make_shared<SimulatedAdNetwork*>(this)) {
    _state->random.seed(_settings.seed);
    // Jobs run before the next wake is set, because they may have added jobs of their own.
    _system = _loop.AddSystem([this] {
        _worker.AdvanceTo(_loop.GetScheduler().Now());
        WakeForNextJob();
        return false;
    });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // The worker goes first: once it has stopped, no job can use this object while the rest is
    // taken apart.
    _worker.Stop();
    _loop.RemoveSystem(_system);
    _loop.GetScheduler().Cancel(_wake);
}

void SimulatedAdNetwork::Later(Duration delay, AdNetworkWorker::Job job) {
    _worker.After(delay, std::move(job));
    // The worker's own jobs add theirs while the loop's system waits for them; it wakes for them.
    if (std::this_thread::get_id() == _mainThread) WakeForNextJob();
}

void SimulatedAdNetwork::WakeForNextJob() {
    auto& scheduler = _loop.GetScheduler();
    // One wake is kept at a time, for the earliest job. With the scheduler at 10 s and a job due
    // at 11.5 s, it is set 1.5 s ahead.
    scheduler.Cancel(_wake);
    _wake = 0;
    // The frame at that time runs the job: the system advances the worker in every frame.
    if (const auto due = _worker.NextDue()) _wake = scheduler.After(*due - scheduler.Now(), [] {});
}

void SimulatedAdNetwork::SetScreen(IAdScreen* screen) {
    // Null is allowed: showing an ad then fails with NoScreenCode, and toasts and the banner's
    // drawing are skipped.
    _screen = screen;
}

void SimulatedAdNetwork::SetConsent(bool accepted) {
    {
        std::lock_guard lock(_state->mutex);
        _state->consent = accepted;
    }
    Engine::Log::Info("Ad network consent: {}", accepted ? "accepted" : "declined");
}

void SimulatedAdNetwork::SetAndroidAppKey(const std::string& key) {
    std::lock_guard lock(_state->mutex);
    // Only whether a key was given is kept, not its text.
    _state->androidKey = !key.empty();
}

void SimulatedAdNetwork::SetIosAppKey(const std::string& key) {
    std::lock_guard lock(_state->mutex);
    _state->iosKey = !key.empty();
}

void SimulatedAdNetwork::InterstitialInit() {
    {
        std::lock_guard lock(_state->mutex);
        // Later calls do nothing, so only one chain of loads is started here.
        if (_state->interstitialStarted) return;
        _state->interstitialStarted = true;
    }
    CacheInterstitial();
}

bool SimulatedAdNetwork::InterstitialIsReady() {
    std::lock_guard lock(_state->mutex);
    return _state->interstitialReady;
}

void SimulatedAdNetwork::InterstitialShow() {
    std::string network;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->interstitialReady) {
            // Raised later, not here: this only queues a job, so it may be done while the state's
            // mutex is held.
            RaiseLater(AdNetworkEvent::InterstitialError, NotReadyCode);
            return;
        }
        // The ad is used up before the show can fail, which is why the failure below starts
        // another load.
        _state->interstitialReady = false;
        network = _state->names.interstitialNextExpected;
    }
    // The lock is released by now, as DrawShowError takes the same mutex. A missing screen makes
    // no random draw.
    auto error = _screen == nullptr ? std::optional<std::string>(NoScreenCode) : DrawShowError();
    if (error) {
        RaiseLater(AdNetworkEvent::InterstitialError, *error);
        CacheInterstitial();
        return;
    }
    {
        std::lock_guard lock(_state->mutex);
        _state->names.interstitialLastDisplayed = network;
    }
    // The screen may keep the callbacks longer than this object lives; a weak pointer turns late
    // calls into nothing.
    std::weak_ptr<SimulatedAdNetwork*> alive = _alive;
    IAdScreen::VideoCallbacks callbacks;
    callbacks.closed = [alive] {
        if (auto network = alive.lock()) (*network)->OnInterstitialClosed();
    };
    callbacks.clicked = [alive] {
        if (auto network = alive.lock()) (*network)->RaiseLater(AdNetworkEvent::InterstitialClicked);
    };
    _screen->PlayVideo(AdFormat::Interstitial, network, _settings.videoLength, std::move(callbacks));
    // Queued after PlayVideo, so when AdScreen ends an earlier video in that call, its hidden
    // event is queued ahead of this one.
    RaiseLater(AdNetworkEvent::InterstitialShown);
}

void SimulatedAdNetwork::RewardedFetch() {
    {
        std::lock_guard lock(_state->mutex);
        // An ad that is already there is announced again without a load; a fetch during a running
        // one adds nothing, and both callers share its single event.
        if (_state->rewardedReady) {
            RaiseLater(AdNetworkEvent::RewardedFetched);
            return;
        }
        if (_state->rewardedFetching) return;
        _state->rewardedFetching = true;
    }
    Later(_settings.loadLatency, [this] {
        // Drawn before the lock is taken, since DrawLoad locks the same mutex.
        const Draw draw = DrawLoad();
        {
            std::lock_guard lock(_state->mutex);
            // The state is settled before the event is raised, so a handler that asks
            // RewardedIsReady or fetches again sees this load as finished.
            _state->rewardedFetching = false;
            _state->rewardedReady = draw.outcome == Outcome::Filled;
            if (_state->rewardedReady) _state->names.rewardedNextExpected = draw.network;
        }
        if (draw.outcome == Outcome::Filled)
            Raise(AdNetworkEvent::RewardedFetched);
        else
            Raise(AdNetworkEvent::RewardedFetchError, draw.code);
    });
}

bool SimulatedAdNetwork::RewardedIsReady() {
    std::lock_guard lock(_state->mutex);
    return _state->rewardedReady;
}

void SimulatedAdNetwork::RewardedShow() {
    std::string network;
    {
        std::lock_guard lock(_state->mutex);
        if (!_state->rewardedReady) {
            RaiseLater(AdNetworkEvent::RewardedError, NotReadyCode);
            return;
        }
        // No new load follows, whether the show succeeds or fails; the caller has to call
        // RewardedFetch for the next ad.
        _state->rewardedReady = false;
        network = _state->names.rewardedNextExpected;
    }
    auto error = _screen == nullptr ? std::optional<std::string>(NoScreenCode) : DrawShowError();
    if (error) {
        RaiseLater(AdNetworkEvent::RewardedError, *error);
        return;
    }
    {
        std::lock_guard lock(_state->mutex);
        _state->names.rewardedLastDisplayed = network;
    }
    std::weak_ptr<SimulatedAdNetwork*> alive = _alive;
    _screen->PlayVideo(AdFormat::Rewarded, network, _settings.videoLength, RewardedCallbacks());
    RaiseLater(AdNetworkEvent::RewardedShown);
}

IAdScreen::VideoCallbacks SimulatedAdNetwork::RewardedCallbacks() {
    std::weak_ptr<SimulatedAdNetwork*> alive = _alive;
    const auto raise = [alive](AdNetworkEvent event) {
        return [alive, event] {
            if (auto network = alive.lock()) (*network)->RaiseLater(event);
        };
    };
    // In the order of the fields: ended, closed, clicked. A video closed early therefore raises
    // RewardedHidden without RewardedCompleted.
    return {raise(AdNetworkEvent::RewardedCompleted), raise(AdNetworkEvent::RewardedHidden),
            raise(AdNetworkEvent::RewardedClicked)};
}

void SimulatedAdNetwork::BannerLoad(BannerSize /*size*/, BannerPosition /*position*/) {
    {
        std::lock_guard lock(_state->mutex);
        if (_state->bannerLoading) return;
        _state->bannerLoading = true;
    }
    Later(_settings.loadLatency, [this] {
        const Draw draw = DrawLoad();
        {
            std::lock_guard lock(_state->mutex);
            _state->bannerLoading = false;
            // A failed load leaves an earlier banner loaded, so it can still be shown.
            if (draw.outcome == Outcome::Filled) {
                _state->bannerLoaded = true;
                _state->names.bannerExpected = draw.network;
            }
        }
        if (draw.outcome != Outcome::Filled) {
            Raise(AdNetworkEvent::BannerError, draw.code);
            return;
        }
        Raise(AdNetworkEvent::BannerLoaded);
        // This job is on the worker's thread and the screen belongs to the main one, so the
        // showing is posted there.
        OnMainThread([network = draw.network](SimulatedAdNetwork& self) { self.OnBannerLoaded(network); });
    });
}

void SimulatedAdNetwork::BannerShow(BannerSize /*size*/, BannerPosition /*position*/) {
    std::string network;
    {
        std::lock_guard lock(_state->mutex);
        // Remembered even when nothing is loaded yet; OnBannerLoaded then shows the banner when
        // its load arrives.
        _state->bannerWanted = true;
        if (!_state->bannerLoaded) return;
        network = _state->names.bannerExpected;
    }
    OnBannerLoaded(network);
}

void SimulatedAdNetwork::BannerHide() {
    {
        std::lock_guard lock(_state->mutex);
        // bannerLoaded stays as it is, so the next BannerShow brings the banner back without a
        // load.
        _state->bannerWanted = false;
        _state->bannerOnScreen = false;
        _state->names.bannerCurrent.clear();
    }
    if (_screen != nullptr) _screen->HideBanner();
}

int SimulatedAdNetwork::BannerHeight() {
    std::lock_guard lock(_state->mutex);
    if (!_state->bannerOnScreen) return 0;
    // Called with the mutex held, so BannerReservedHeight must not lock it.
    return BannerReservedHeight();
}

int SimulatedAdNetwork::BannerReservedHeight() {
    // Rounded to the nearest pixel: a screen 1920 high and a fraction of 0.08 give 153.6, so 154.
    return static_cast<int>(std::lround(Engine::Screen::Height() * _settings.bannerHeightFraction));
}

AdNetworkNames SimulatedAdNetwork::NetworkNames() {
    std::lock_guard lock(_state->mutex);
    return _state->names;
}

void SimulatedAdNetwork::NativeLog(std::string_view text) {
    Engine::Log::Info("{}", text);
}

void SimulatedAdNetwork::NativeToast(std::string_view text) {
    if (_screen != nullptr) _screen->Toast(std::string(text));
}

IAdNetworkSdk::HandlerId SimulatedAdNetwork::AddHandler(AdNetworkEvent event, Handler handler) {
    std::lock_guard lock(_handlersMutex);
    // Ids only count up, so removing an old id cannot hit a newer handler.
    const HandlerId id = _nextHandler++;
    _handlers.emplace(id, std::make_pair(event, std::move(handler)));
    return id;
}

void SimulatedAdNetwork::RemoveHandler(HandlerId id) {
    std::lock_guard lock(_handlersMutex);
    _handlers.erase(id);
}

std::optional<bool> SimulatedAdNetwork::Consent() const {
    std::lock_guard lock(_state->mutex);
    return _state->consent;
}

bool SimulatedAdNetwork::HasAndroidAppKey() const {
    std::lock_guard lock(_state->mutex);
    return _state->androidKey;
}

bool SimulatedAdNetwork::HasIosAppKey() const {
    std::lock_guard lock(_state->mutex);
    return _state->iosKey;
}

std::size_t SimulatedAdNetwork::HandlerCount() const {
    std::lock_guard lock(_handlersMutex);
    return _handlers.size();
}

SimulatedAdNetwork::Draw SimulatedAdNetwork::DrawLoad() {
    std::lock_guard lock(_state->mutex);
    auto& random = _state->random;
    // The fill rate applies to what the error rate lets through: with 0.1 and 0.9, a tenth fails,
    // 9 % is not filled and 81 % is filled. The number and order of draws decide what a given seed
    // produces, so changing them changes the whole run.
    if (Uniform(random) < _settings.errorRate)
        return {Outcome::Failed, Pick(random, _settings.errorCodes), {}};
    if (Uniform(random) >= _settings.fillRate) return {Outcome::NotFilled, _settings.noFillCode, {}};
    return {Outcome::Filled, {}, Pick(random, _settings.networks)};
}

std::optional<std::string> SimulatedAdNetwork::DrawShowError() {
    std::lock_guard lock(_state->mutex);
    if (Uniform(_state->random) >= _settings.errorRate) return std::nullopt;
    return Pick(_state->random, _settings.errorCodes);
}

void SimulatedAdNetwork::Raise(AdNetworkEvent event, const std::string& code) {
    // Held while the handlers run, so a handler removed on the main thread is never called after.
    std::lock_guard lock(_handlersMutex);
    for (const auto& [id, handler] : _handlers)
        if (handler.first == event) handler.second(code);
}

void SimulatedAdNetwork::RaiseLater(AdNetworkEvent event, std::string code) {
    // With no delay the job runs in the next AdvanceTo, or in the current one when a job queued
    // it, so the caller has returned before a handler hears of it.
    Later(Duration{0}, [this, event, code = std::move(code)] { Raise(event, code); });
}

void SimulatedAdNetwork::CacheInterstitial() {
    Later(_settings.loadLatency, [this] {
        const Draw draw = DrawLoad();
        if (draw.outcome != Outcome::Filled) {
            Raise(AdNetworkEvent::InterstitialLoadFailed, draw.code);
            // Caching goes on by itself, as the SDK's does.
            CacheInterstitial();
            return;
        }
        {
            std::lock_guard lock(_state->mutex);
            // Set before the event and unlocked again by then, so a handler can call
            // InterstitialIsReady and get true.
            _state->interstitialReady = true;
            _state->names.interstitialNextExpected = draw.network;
        }
        Raise(AdNetworkEvent::InterstitialCached);
    });
}

void SimulatedAdNetwork::OnInterstitialClosed() {
    RaiseLater(AdNetworkEvent::InterstitialHidden);
    CacheInterstitial();
}

void SimulatedAdNetwork::OnBannerLoaded(const std::string& network) {
    {
        std::lock_guard lock(_state->mutex);
        // Checked again because BannerHide may have run between the posting of this call and now.
        if (!_state->bannerWanted || !_state->bannerLoaded) return;
        _state->bannerOnScreen = true;
        _state->names.bannerCurrent = network;
    }
    if (_screen != nullptr) _screen->ShowBanner(_settings.bannerHeightFraction, network);
    RaiseLater(AdNetworkEvent::BannerShown);
}

void SimulatedAdNetwork::OnMainThread(std::function<void(SimulatedAdNetwork&)> action) {
    // The action may wait in the inbox after this object is gone; it is then dropped.
    std::weak_ptr<SimulatedAdNetwork*> alive = _alive;
    _loop.Inbox().Post([alive, action = std::move(action)] {
        if (auto network = alive.lock()) action(**network);
    });
}

}  // namespace Velmo::Platform
