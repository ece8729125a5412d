/*
 * Fetches configuration values over HTTP on a worker thread and serves them on the main thread.
 * Fetch starts a request unless one is running or the last values are fresh enough; the worker
 * downloads, parses and caches the body, then posts the outcome to the main-thread inbox, where
 * Deliver stores it and calls the waiting handlers. Fetched values stay apart until
 * ActivateFetched makes them the active set, so the getters don't change when a fetch ends.
 * Getters look in the active values first, then in the defaults.
 */
#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "game/config/TelemetryValue.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

namespace Telemetry::RemoteConfig::Desktop {

using Velmo::Engine::FrameLoop;
using Velmo::Engine::Log;
using Velmo::Engine::MainThreadInbox;
using Velmo::Platform::CurlHttpClient;
using Velmo::Platform::HttpRequest;
using Velmo::Platform::HttpResponse;

namespace {

// The cache file stores each value as an escaped JSON string, which can grow a text sixfold.
constexpr std::size_t CacheFileGrowth = 6;
constexpr std::size_t CacheFileSlack = 64 * 1024;

}  // namespace

// The cache's size limit follows the body limit, so a file written from a full-size body can be
// read back: with the default 524288 bytes it is 6 * 524288 + 65536 = 3211264. Values from an
// earlier run count as fetched but not active, and their time still counts for freshness.
TelemetryHttpBridge::TelemetryHttpBridge(RemoteConfigHttpSettings settings, MainThreadInbox* inbox)
    : _settings(std::move(settings)),
      _inbox(inbox),
      _cache(_settings.cacheFile, CacheFileGrowth * _settings.maxBodyBytes + CacheFileSlack),
      _fetched(_cache.Load()),
      _link(std::make_shared<Link>(Link{this})),
      _http(std::make_unique<CurlHttpClient>()) {
    if (_fetched) _lastFetchTime = _fetched->fetchedAt;
}

TelemetryHttpBridge::~TelemetryHttpBridge() {
    // Outcomes already posted, or posted while the worker winds down, find no owner and do
    // nothing. Stopping the transfer before the join spares a wait of up to the total timeout. The
    // join must finish before the members go, because the worker uses the HTTP client through a
    // plain pointer.
    _link->owner = nullptr;
    _http->Stop();
    if (_worker.joinable()) _worker.join();
}

void TelemetryHttpBridge::Configure(bool) {}

// Replaces the whole active set, so a key missing from the new values falls back to its default. A
// second call without a new fetch returns false and changes nothing. The fetch time stays, so
// activating does not make the values stale.
bool TelemetryHttpBridge::ActivateFetched() {
    if (!_fetched) return false;
    _active = std::move(_fetched->values);
    _fetched.reset();
    return true;
}

void TelemetryHttpBridge::Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) {
    // Queued before the check, so a call made during a running fetch shares its result; that
    // call's own expiration is not looked at.
    _fetchCompleted.push_back(std::move(onComplete));
    if (_fetchRunning) return;
    _fetchRunning = true;
    if (CacheIsFresh(cacheExpirationSeconds)) {
        // Fresh values take the same route as a worker's outcome. The empty success tells Deliver
        // to keep what it has and only report completion.
        Post(_inbox ? *_inbox : FrameLoop::Current().Inbox(), _link, Outcome::Success(std::nullopt));
        return;
    }
    StartRequest();
}

void TelemetryHttpBridge::Fetch(FetchCompletHandler onComplete) {
    Fetch(Velmo::Engine::IsDevelopmentBuild() ? 0 : DefaultCacheExpirationSeconds, std::move(onComplete));
}

bool TelemetryHttpBridge::GetBool(const std::string& key) const {
    return TelemetryValue::ToBool(Lookup(key));
}

std::vector<std::uint8_t> TelemetryHttpBridge::GetByteArray(const std::string& key) const {
    return TelemetryValue::ToBytes(Lookup(key));
}

double TelemetryHttpBridge::GetDouble(const std::string& key) const {
    return TelemetryValue::ToDouble(Lookup(key));
}

std::int64_t TelemetryHttpBridge::GetLong(const std::string& key) const {
    return TelemetryValue::ToLong(Lookup(key));
}

std::string TelemetryHttpBridge::GetString(const std::string& key) const {
    // An empty answer is logged and the default is tried again, so an active value of "" still
    // gives the default text here. The other getters convert what Lookup returns, and there an
    // active "" hides the default.
    std::string answer = Lookup(key);
    if (!answer.empty()) return answer;
    Log::Warning("Cannot retrieve GetString({0}) => {1}", key, answer);
    const auto fallback = _defaults.find(key);
    return fallback != _defaults.end() ? fallback->second : std::string();
}

void TelemetryHttpBridge::SetDefaults(const TelemetryDefaults& defaults) {
    _defaults = defaults;
}

void TelemetryHttpBridge::OnFetchCompleted(const std::string&) {
    Log::Info("Remote config fetch succeeded");
    RaiseFetchCompleted(true);
}

void TelemetryHttpBridge::OnFetchFailed(const std::string& reason) {
    Log::Warning("Remote config fetch failed: {0}", reason);
    RaiseFetchCompleted(false);
}

bool TelemetryHttpBridge::CacheIsFresh(std::int64_t cacheExpirationSeconds) const {
    if (!_lastFetchTime) return false;
    const std::int64_t age = FetchedValues::Now() - *_lastFetchTime;
    // A negative age means the clock was set back, and counts as stale. With an expiration of
    // 3600, an age of 3599 is fresh and 3600 is not; an expiration of 0 always fetches.
    return age >= 0 && age < cacheExpirationSeconds;
}

void TelemetryHttpBridge::StartRequest() {
    MainThreadInbox& inbox = _inbox ? *_inbox : FrameLoop::Current().Inbox();
    // Assigning to a std::thread that is still joinable ends the program. The wait is short, as
    // the previous worker had already posted its outcome before a new fetch could start.
    if (_worker.joinable()) _worker.join();
    try {
        // The worker gets copies of the settings and the cache and never touches the bridge
        // itself; only the posted task reaches it, through the link.
        _worker = std::thread([&inbox, link = _link, http = _http.get(), settings = _settings,
                               cache = _cache] { Post(inbox, link, Request(*http, settings, cache)); });
    } catch (const std::system_error& error) {
        Post(inbox, _link, Outcome::Failure(fmt::format("cannot start the fetch worker: {}", error.what())));
    }
}

void TelemetryHttpBridge::Post(MainThreadInbox& inbox, std::shared_ptr<Link> link, Outcome outcome) {
    inbox.Post([link = std::move(link), outcome = std::move(outcome)]() mutable {
        if (link->owner) link->owner->Deliver(std::move(outcome));
    });
}

void TelemetryHttpBridge::Deliver(Outcome outcome) {
    // Cleared before the handlers run, so that a handler can call Fetch and start a new request.
    _fetchRunning = false;
    if (!outcome.succeeded) {
        OnFetchFailed(outcome.reason);
        return;
    }
    if (outcome.fetched) {
        _lastFetchTime = outcome.fetched->fetchedAt;
        _fetched = std::move(outcome.fetched);
    }
    OnFetchCompleted({});
}

void TelemetryHttpBridge::RaiseFetchCompleted(bool succeeded) {
    // The list is emptied first: each handler runs once, and one added by a handler waits for the
    // next fetch instead of changing the list during the loop.
    auto handlers = std::exchange(_fetchCompleted, {});
    for (auto& handler : handlers) {
        if (handler) handler(succeeded);
    }
}

std::string TelemetryHttpBridge::Lookup(const std::string& key) const {
    if (const auto active = _active.find(key); active != _active.end()) return active->second;
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end()) return fallback->second;
    return {};
}

TelemetryHttpBridge::Outcome TelemetryHttpBridge::Request(CurlHttpClient& http,
                                                          const RemoteConfigHttpSettings& settings,
                                                          const FetchedValuesCache& cache) {
    HttpRequest request;
    request.url = settings.url;
    request.connectTimeout = settings.connectTimeout;
    request.totalTimeout = settings.totalTimeout;
    request.maxBodyBytes = settings.maxBodyBytes;
    const HttpResponse response = http.Run(request);
    if (!response.completed) return Outcome::Failure(response.error);
    if (response.status < 200 || response.status >= 300)
        return Outcome::Failure(fmt::format("HTTP {}", response.status));
    std::string error;
    auto values = FetchedValues::ParseBody(response.body, error);
    if (!values) return Outcome::Failure(error);
    FetchedValues fetched{std::move(*values), FetchedValues::Now()};
    // The result is not checked: if the file can't be written, the values are still delivered, but
    // may be missing after a restart.
    cache.Save(fetched);
    return Outcome::Success(std::move(fetched));
}

}  // namespace Telemetry::RemoteConfig::Desktop
