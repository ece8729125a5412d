/*
 * Turns level data, credit movements, ad outcomes and recorded moves into telemetry events, each a
 * name with an ordered list of parameters. The functions keep no state and send nothing; the
 * caller gets the finished events. The ad events share the list builders below, which start from
 * connexion and ad type and append what each format adds. Names come from the constants of
 * AnalyticsEventsController, except "user_learn" and its numbered "moves_" keys, which are written
 * out here.
 */
#include "features/analytics/AnalyticsEvents.h"

#include "features/analytics/AnalyticsEventsController.h"

#include <fmt/format.h>

using Telemetry::Analytics::TelemetryEvent;
using Telemetry::Analytics::TelemetryParameter;
using Telemetry::Analytics::TelemetryParameterBuilder;
using Velmo::Common::LevelDesign::LevelStartData;
using C = AnalyticsEventsController;

namespace {

std::string LevelIdText(const LevelStartData& level) {
    return std::to_string(level.LevelId());
}

std::string LatticeName(const LevelStartData& level) {
    return Velmo::Common::LevelDesign::ToString(level.LatticeType());
}

// The common start of the ad lists. The format builders append to the returned vector, so
// connexion and ad type stay first.
std::vector<TelemetryParameter> AdParameters(Connexion connexion, std::string_view adType) {
    return {TelemetryParameterBuilder::Build(C::Connexion, AnalyticsEvents::ConnexionName(connexion)),
            TelemetryParameterBuilder::Build(C::AdType, adType)};
}

std::vector<TelemetryParameter> InterstitialParameters(Connexion connexion, std::string_view network) {
    auto parameters = AdParameters(connexion, C::Interstitial);
    parameters.push_back(TelemetryParameterBuilder::Build(C::PostScreen, C::PostGame));
    parameters.push_back(TelemetryParameterBuilder::Build(C::AdNetwork, network));
    return parameters;
}

std::vector<TelemetryParameter> BannerParameters(Connexion connexion, std::string_view network) {
    auto parameters = AdParameters(connexion, C::Banner);
    parameters.push_back(TelemetryParameterBuilder::Build(C::AdNetwork, network));
    return parameters;
}

std::vector<TelemetryParameter> RewardedParameters(const RewardedOutcome& outcome, Connexion connexion,
                                                   std::string_view network) {
    auto parameters = AdParameters(connexion, C::RewardedVideo);
    parameters.push_back(TelemetryParameterBuilder::Build(C::VideoType, outcome.source));
    parameters.push_back(TelemetryParameterBuilder::Build(C::AdNetwork, network));
    return parameters;
}

}  // namespace

TelemetryEvent AnalyticsEvents::GameStarted(const LevelStartData& level) {
    return {C::GameStarted,
            {TelemetryParameterBuilder::Build(C::LevelIndex, level.LevelIndex()),
             TelemetryParameterBuilder::Build(C::LevelId, LevelIdText(level)),
             TelemetryParameterBuilder::Build(C::DifficultyIndex, level.DifficultyIndex()),
             TelemetryParameterBuilder::Build(C::LatticeType, LatticeName(level))}};
}

// Unlike GameStarted, the difficulty index comes before the level id here, and the score before
// the lattice type; keep each order when editing one of them.
TelemetryEvent AnalyticsEvents::GameEnded(const LevelStartData& level) {
    return {C::GameEnded,
            {TelemetryParameterBuilder::Build(C::LevelIndex, level.LevelIndex()),
             TelemetryParameterBuilder::Build(C::DifficultyIndex, level.DifficultyIndex()),
             TelemetryParameterBuilder::Build(C::LevelId, LevelIdText(level)),
             TelemetryParameterBuilder::Build(C::Score, level.Score),
             TelemetryParameterBuilder::Build(C::LatticeType, LatticeName(level))}};
}

TelemetryEvent AnalyticsEvents::VirtualCurrency(const Velmo::Common::User::CreditMovement& movement) {
    TelemetryEvent event{
        C::VirtualCurrency,
        {TelemetryParameterBuilder::Build(C::Reason, Velmo::Common::User::ToString(movement.reason)),
         TelemetryParameterBuilder::Build(C::Currency, C::Coins),
         TelemetryParameterBuilder::Build(C::LevelIndex, movement.levelIndex),
         TelemetryParameterBuilder::Build(C::DifficultyIndex, movement.difficultyIndex)}};
    // Without a lattice type the entry is left out, not sent empty. The rest is appended after
    // this test to keep the order: the amount is the sixth parameter with a lattice type and the
    // fifth without.
    if (movement.latticeType)
        event.parameters.push_back(TelemetryParameterBuilder::Build(C::LatticeType, *movement.latticeType));
    event.parameters.push_back(TelemetryParameterBuilder::Build(C::Amount, movement.amount));
    event.parameters.push_back(TelemetryParameterBuilder::Build(C::ObjectId, movement.objectId));
    event.parameters.push_back(TelemetryParameterBuilder::Build(C::TotalAmount, movement.newStock));
    // The event takes the time of the movement itself, not the time at which it is built.
    event.utcTicks = movement.utcTicks;
    return event;
}

std::string_view AnalyticsEvents::ConnexionName(Connexion connexion) {
    switch (connexion) {
        case Connexion::Carrier:
            return "3G";
        case Connexion::LocalArea:
            return "WIFI";
        // Leaves the switch for the return below, which also answers for a value outside the enum.
        case Connexion::None:
            break;
    }
    return "None";
}

TelemetryEvent AnalyticsEvents::InterstitialDisplay(Connexion connexion, std::string_view network) {
    return {C::AdvertisementDisplay, InterstitialParameters(connexion, network)};
}

TelemetryEvent AnalyticsEvents::InterstitialDisplayFailed(Connexion connexion, std::string_view network) {
    return {C::AdvertisementDisplayFailed, InterstitialParameters(connexion, network)};
}

TelemetryEvent AnalyticsEvents::BannerDisplay(Connexion connexion, std::string_view network) {
    return {C::AdvertisementDisplay, BannerParameters(connexion, network)};
}

TelemetryEvent AnalyticsEvents::BannerDisplayFailed(Connexion connexion, std::string_view network) {
    return {C::AdvertisementDisplayFailed, BannerParameters(connexion, network)};
}

// Tests the three flags one by one, so the events come out as display, failure, ended. An outcome
// with wasShown, hasReward and amount 5 gives a display event, then an ended event that carries a
// reward count of 5; with no flag set the vector is empty.
std::vector<TelemetryEvent> AnalyticsEvents::Rewarded(const RewardedOutcome& outcome, Connexion connexion,
                                                      std::string_view network) {
    std::vector<TelemetryEvent> events;
    const auto parameters = RewardedParameters(outcome, connexion, network);
    if (outcome.wasShown) events.push_back({C::AdvertisementDisplay, parameters});
    if (outcome.isError) events.push_back({C::AdvertisementDisplayFailed, parameters});
    if (outcome.hasReward) {
        // Works on its own copy of the parameters, so the reward count appears in the ended event
        // alone.
        TelemetryEvent ended{C::AdvertisementDisplayEnded, parameters};
        ended.parameters.push_back(TelemetryParameterBuilder::Build(C::RewardCount, outcome.amount));
        events.push_back(std::move(ended));
    }
    return events;
}

TelemetryEvent AnalyticsEvents::UserLearn(const LevelStartData& level, const MLConfig& config,
                                          const std::vector<GameAction>& moves) {
    TelemetryEvent event{"user_learn",
                         {TelemetryParameterBuilder::Build(C::LevelIndex, level.LevelIndex()),
                          TelemetryParameterBuilder::Build(C::LevelId, LevelIdText(level)),
                          TelemetryParameterBuilder::Build(C::DifficultyIndex, level.DifficultyIndex()),
                          TelemetryParameterBuilder::Build(C::LatticeType, LatticeName(level))}};
    // A chunk of no moves could never fill: the moves are left out rather than written past it.
    const std::size_t n =
        config.maxParamsLength > 0 ? 2 * static_cast<std::size_t>(config.maxParamsLength) : 0;
    // With a limit of zero or less, the event still goes out with its four level parameters.
    if (n == 0) return event;
    // One buffer serves all chunks: j counts the moves in it and i numbers the chunk. With
    // maxParamsLength 3, n is 6, so 14 moves become moves_0 and moves_1 with six each and moves_2
    // with two.
    std::vector<std::uint8_t> buffer(n);
    std::size_t i = 0;
    std::size_t j = 0;
    // Captures by reference and reads i and j when called, so it must run before either is changed
    // for the next chunk.
    const auto addChunk = [&] {
        event.parameters.push_back(
            TelemetryParameterBuilder::Build(fmt::format("moves_{0}", i), Base64(buffer.data(), j)));
    };
    for (const GameAction move : moves) {
        buffer[j++] = static_cast<std::uint8_t>(move);
        if (j < n) continue;
        addChunk();
        ++i;
        j = 0;
        // Tested only after a full chunk has been added, which is why a maxParams of 0 still sends
        // moves_0. The moves after the last allowed chunk are dropped. j is already 0 here;
        // otherwise the line after the loop would add the same chunk again.
        if (static_cast<std::int64_t>(i) >= config.maxParams) break;
    }
    // Sends the shorter last chunk. When the moves fill the chunks exactly, j is 0 and no empty
    // parameter is added.
    if (j > 0) addChunk();
    return event;
}

// Joins three bytes into a 24-bit number and writes it as four characters of six bits each. A
// count of 0 returns an empty string without reading the pointer.
std::string AnalyticsEvents::Base64(const std::uint8_t* bytes, std::size_t count) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups of four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((count + 2) / 3 * 4);
    for (std::size_t at = 0; at < count; at += 3) {
        const std::uint32_t b0 = bytes[at];
        // Bytes past the end count as zero and are not read, so a last group of one or two bytes
        // stays within the input.
        const std::uint32_t b1 = at + 1 < count ? bytes[at + 1] : 0;
        const std::uint32_t b2 = at + 2 < count ? bytes[at + 2] : 0;
        const std::uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
        text += Alphabet[(triple >> 18) & 63];
        text += Alphabet[(triple >> 12) & 63];
        // Padding stands in for the characters that hold no input bits. The moves Back and Up,
        // bytes 1 and 2, give the indices 0, 16 and 8 and then one pad: "AQI=".
        text += at + 1 < count ? Alphabet[(triple >> 6) & 63] : '=';
        text += at + 2 < count ? Alphabet[triple & 63] : '=';
    }
    return text;
}
