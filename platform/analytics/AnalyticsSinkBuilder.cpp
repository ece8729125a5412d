/*
 * Turns the configured sink name into a pair of sinks, one local and one for upload. Names are
 * compared exactly, and each branch logs what was chosen. Apart from "off" and "log", every
 * outcome includes the local file, so a mistaken setting still leaves events recorded on the
 * machine.
 */
#include "platform/analytics/AnalyticsSinkBuilder.h"

#include "engine/log/Log.h"
#include "platform/analytics/HttpAnalyticsSink.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "platform/analytics/LogAnalyticsSink.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Velmo::Platform {

using Engine::Log;

namespace {

bool HasWebScheme(const std::string& url) {
    const auto separator = url.find("://");
    if (separator == std::string::npos) return false;
    std::string scheme = url.substr(0, separator);
    // The unsigned char parameter matters, since std::tolower is undefined for negative values
    // other than EOF.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

std::unique_ptr<IAnalyticsSink> FileSink(const std::filesystem::path& dataDir) {
    Log::Info("Analytics: events in {0}", JsonLinesAnalyticsSink::FileName);
    return std::make_unique<JsonLinesAnalyticsSink>(dataDir);
}

}  // namespace

AnalyticsSinks AnalyticsSinkBuilder::Build(const Common::ApplicationConfig& config,
                                           const std::filesystem::path& dataDir,
                                           const AnalyticsRetryClock& clock) {
    const std::string& sink = config.analyticsSink;
    // An unset name means the file.
    if (sink.empty() || sink == "file") return {FileSink(dataDir), nullptr};
    if (sink == "off") {
        Log::Info("Analytics: off");
        return {};
    }
    if (sink == "log") {
        Log::Info("Analytics: events in the log");
        return {std::make_unique<LogAnalyticsSink>(), nullptr};
    }
    if (sink == "http") {
        if (!HasWebScheme(config.analyticsUrl.Reveal())) {
            Log::Error("Analytics: analyticsUrl is not an http:// or https:// address");
            return {FileSink(dataDir), nullptr};
        }
        Log::Info("Analytics: events uploaded over HTTP, as the player shares them");
        AnalyticsHttpSettings settings;
        settings.url = config.analyticsUrl.Reveal();
        settings.key = config.analyticsKey.Reveal();
        // The default sharing has both flags false, so the upload holds its queue until Share is
        // called, which AnalyticsService does on attaching it.
        return {FileSink(dataDir),
                std::make_unique<HttpAnalyticsSink>(dataDir, std::move(settings), clock, AnalyticsSharing{})};
    }
    Log::Error("Analytics: unknown analyticsSink \"{0}\" (file, http, log or off)", sink);
    return {FileSink(dataDir), nullptr};
}

}  // namespace Velmo::Platform
