// Each event's name and parameters, in order and with their types, as the builders make them.
#include "features/analytics/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Telemetry::Analytics::DoubleTelemetryParameter;
using Telemetry::Analytics::LongTelemetryParameter;
using Telemetry::Analytics::StringTelemetryParameter;
using Telemetry::Analytics::TelemetryEvent;
using Telemetry::Analytics::TelemetryParameter;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::CreditMovementReason;

// Fixes the parameter's type as text. The events send level_id as text and level_index as a
// number, and the expected lists have to keep the two apart.
TelemetryParameter S(const char* key, const char* value) {
    return StringTelemetryParameter{key, value};
}
// The counterpart for whole numbers. The 64-bit type is named here so that plain int literals can
// be used in the lists.
TelemetryParameter L(const char* key, std::int64_t value) {
    return LongTelemetryParameter{key, value};
}

// The seed is what the events send as level_id, so LevelOf(55, 3, 1, ...) is expected as level_id
// "55", level_index 3 and difficulty_index 1. The score matters to the end event alone and can be
// left out elsewhere.
LevelStartData LevelOf(std::int32_t seed, std::int32_t index, std::int32_t difficulty,
                       Level::LatticeType type, std::int32_t score = 0) {
    LevelStartData data;
    data.Level = {seed, index, difficulty, type};
    data.Score = score;
    return data;
}

TEST(AnalyticsEvents, ADailyPuzzleStartNamesItsLatticeType) {
    // Parameter order is part of the comparison. The start event puts level_id before
    // difficulty_index, while the end event below has them the other way round.
    const TelemetryEvent expected{"game_started",
                                  {L("level_index", 4), S("level_id", "123456"), L("difficulty_index", 2),
                                   S("lattice_type", "daily_puzzle")}};
    EXPECT_EQ(AnalyticsEvents::GameStarted(LevelOf(123456, 4, 2, Level::LatticeType::daily_puzzle)),
              expected);
}

TEST(AnalyticsEvents, AGameEndCarriesTheScoreBetweenTheIdAndTheLatticeType) {
    // A negative seed keeps its sign in the text form of the id.
    const TelemetryEvent expected{"game_ended",
                                  {L("level_index", 7), L("difficulty_index", 3), S("level_id", "-42"),
                                   L("score", 9), S("lattice_type", "hard")}};
    EXPECT_EQ(AnalyticsEvents::GameEnded(LevelOf(-42, 7, 3, Level::LatticeType::hard, 9)), expected);
}

TEST(AnalyticsEvents, CurrencyEventsNameTheLatticeTypeOnlyWhenTheMovementHasOne) {
    struct Case {
        CreditMovement movement;
        TelemetryEvent expected;
    };
    // The first case spends 20 from a balance of 100, so the amount is -20 and the total 80. A
    // movement without a lattice type leaves that parameter out altogether, whereas an empty
    // object id is still sent as an empty text, as the DailyBonus case shows.
    const std::vector<Case> cases{
        {{-20, CreditMovementReason::Hint, "100000001", 80, 1, 1, "normal"},
         {"virtual_currency",
          {S("reason", "Hint"), S("currency", "Coins"), L("level_index", 1), L("difficulty_index", 1),
           S("lattice_type", "normal"), L("amount", -20), S("object_id", "100000001"),
           L("total_amount", 80)}}},
        {{25, CreditMovementReason::RewardedVideo, "CreditsButton", 125, 0, 0, std::nullopt},
         {"virtual_currency",
          {S("reason", "RewardedVideo"), S("currency", "Coins"), L("level_index", 0),
           L("difficulty_index", 0), L("amount", 25), S("object_id", "CreditsButton"),
           L("total_amount", 125)}}},
        {{10, CreditMovementReason::DailyBonus, "", 135, 0, 0, std::nullopt},
         {"virtual_currency",
          {S("reason", "DailyBonus"), S("currency", "Coins"), L("level_index", 0), L("difficulty_index", 0),
           L("amount", 10), S("object_id", ""), L("total_amount", 135)}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsEvents::VirtualCurrency(c.movement).parameters, c.expected.parameters);
}

TEST(AnalyticsEvents, ACurrencyEventHappenedWhenItsMovementDid) {
    CreditMovement movement{25, CreditMovementReason::RewardedVideo, "Regular", 125, 0, 0, std::nullopt};
    // The value itself has no meaning for the test. It only has to come out of the builder
    // unchanged.
    movement.utcTicks = 638'400'000'000'000'000;
    EXPECT_EQ(AnalyticsEvents::VirtualCurrency(movement).utcTicks, movement.utcTicks);
    // An event built from a level carries no time of its own, so the optional stays empty.
    EXPECT_FALSE(AnalyticsEvents::GameEnded({}).utcTicks.has_value()) << "logged when it happens";
}

TEST(AnalyticsEvents, InterstitialAndBannerEventsCarryTheirAdParameters) {
    // Interstitial events name the screen they follow in post_screen and banner events have no
    // such parameter. The connexion is sent as a fixed text: LocalArea as WIFI, Carrier as 3G and
    // None as None.
    EXPECT_EQ(AnalyticsEvents::InterstitialDisplay(Connexion::LocalArea, "NetA"),
              (TelemetryEvent{"advertisement_display",
                              {S("connexion", "WIFI"), S("ad_type", "interstitial"),
                               S("post_screen", "PostGame"), S("ad_network", "NetA")}}));
    EXPECT_EQ(AnalyticsEvents::InterstitialDisplayFailed(Connexion::Carrier, "NetB"),
              (TelemetryEvent{"advertisement_display_failed",
                              {S("connexion", "3G"), S("ad_type", "interstitial"),
                               S("post_screen", "PostGame"), S("ad_network", "NetB")}}));
    EXPECT_EQ(AnalyticsEvents::BannerDisplay(Connexion::None, "NetC"),
              (TelemetryEvent{"advertisement_display",
                              {S("connexion", "None"), S("ad_type", "banner"), S("ad_network", "NetC")}}));
    // The parameters were compared for the shown banner, so here the name is enough to tell
    // failure from display.
    EXPECT_EQ(AnalyticsEvents::BannerDisplayFailed(Connexion::None, "NetC").name,
              "advertisement_display_failed");
}

TEST(AnalyticsEvents, ARewardedOutcomeGivesNoneOneOrTwoEvents) {
    const std::vector<TelemetryParameter> ad{S("connexion", "WIFI"), S("ad_type", "rewardedvideo"),
                                             S("video_type", "HintButton"), S("ad_network", "NetR")};
    // The ended event repeats the ad's parameters and adds the reward at the end. The other two
    // events carry the ad's parameters alone.
    auto ended = ad;
    ended.push_back(L("reward_count", 30));
    struct Case {
        RewardedOutcome outcome;
        std::vector<TelemetryEvent> expected;
    };
    // The three flags stand for displayed, failed and ended with a reward, in that order. Each
    // flag that is set adds its own event, with the display always first: displayed and then
    // failed gives two events, failed alone gives one, and no flag gives an empty list.
    const std::vector<Case> cases{
        {{true, false, true, 30, "HintButton"},
         {{"advertisement_display", ad}, {"advertisement_display_ended", ended}}},
        {{true, false, false, 0, "HintButton"}, {{"advertisement_display", ad}}},
        {{true, true, false, 0, "HintButton"},
         {{"advertisement_display", ad}, {"advertisement_display_failed", ad}}},
        {{false, true, false, 0, "HintButton"}, {{"advertisement_display_failed", ad}}},
        {{false, false, false, 0, "HintButton"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnalyticsEvents::Rewarded(c.outcome, Connexion::LocalArea, "NetR"), c.expected);
}

TEST(AnalyticsEvents, TextFormsFollowTheBridgeFormats) {
    // One parameter of each type. The double is a whole number on purpose: it has to print as 1.0,
    // so that it can still be told from the long -3.
    const TelemetryEvent event{"e", {S("a", "x"), L("b", -3), DoubleTelemetryParameter{"c", 1.0}}};
    EXPECT_EQ(event.ToString(), "e { \"a\":\"x\", \"b\":-3, \"c\":1.0 }");
    // The joined form has the same pairs as ToString, without the name and braces and with exactly
    // the separator passed in, so no space is added after the comma.
    EXPECT_EQ(event.JoinedParameters(","), "\"a\":\"x\",\"b\":-3,\"c\":1.0");
    EXPECT_EQ(Telemetry::Analytics::FormatTelemetryDouble(0.25), "0.25");
    EXPECT_EQ(Telemetry::Analytics::FormatTelemetryDouble(-2), "-2.0");
    // A value with no finite decimal form is written with sixteen digits, not cut to a few places.
    EXPECT_EQ(Telemetry::Analytics::FormatTelemetryDouble(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(Telemetry::Analytics::TelemetryParameterBuilder::Build("k", 2.5),
              TelemetryParameter(DoubleTelemetryParameter{"k", 2.5}));
    // The argument's type picks the parameter's type: an int64 2 becomes a long, where the 2.5
    // above became a double. The cast is written out because a bare 2 would be an int.
    EXPECT_EQ(Telemetry::Analytics::TelemetryParameterBuilder::Build("k", std::int64_t{2}), L("k", 2));
    EXPECT_EQ(Telemetry::Analytics::TelemetryParameterBuilder::Build("k", "v"), S("k", "v"));
}

TEST(AnalyticsEvents, Base64IsTheStandardEncodingWithPadding) {
    // The lengths cover the three ways a text can end. One byte left over gives two padding signs,
    // two bytes give one and a full group of three gives none, and an empty text stays empty.
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [text, encoded] : vectors)
        EXPECT_EQ(AnalyticsEvents::Base64(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  encoded);
}

// Runs through the codes 1 to 6 and starts again, so move 0 has code 1, move 5 has code 6 and move
// 6 has code 1 again. Code 0 is never produced.
std::vector<GameAction> Moves(std::size_t count) {
    std::vector<GameAction> moves;
    for (std::size_t i = 0; i < count; ++i) moves.push_back(static_cast<GameAction>(1 + i % 6));
    return moves;
}

// One byte per move, then Base64 over the whole slice. The caller must keep from + count within
// the list, since nothing is checked here.
std::string Packed(const std::vector<GameAction>& moves, std::size_t from, std::size_t count) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = from; i < from + count; ++i) bytes.push_back(static_cast<std::uint8_t>(moves[i]));
    return AnalyticsEvents::Base64(bytes.data(), bytes.size());
}

TEST(AnalyticsEvents, UserLearnPacksTheMovesInChunksAfterTheLevel) {
    const auto level = LevelOf(55, 3, 1, Level::LatticeType::normal);
    // The level's parameters come first in every case, whatever happens to the moves.
    const std::vector<TelemetryParameter> head{L("level_index", 3), S("level_id", "55"),
                                               L("difficulty_index", 1), S("lattice_type", "normal")};
    // Fourteen moves do not divide evenly by six, so the last chunk is a short one.
    const auto moves = Moves(14);
    struct Case {
        MLConfig config;
        std::vector<TelemetryParameter> chunks;
    };
    // A chunk holds twice maxParamsLength moves: a length of 3 splits the 14 moves into 6, 6 and
    // 2, and a length of 7 takes them all at once. maxParams limits the number of chunks and the
    // moves beyond it are dropped, so a limit of 1 sends the first 6. A limit of 0 still sends
    // that first chunk.
    const std::vector<Case> cases{
        {{true, 20, 3},
         {S("moves_0", Packed(moves, 0, 6).c_str()), S("moves_1", Packed(moves, 6, 6).c_str()),
          S("moves_2", Packed(moves, 12, 2).c_str())}},
        {{true, 1, 3}, {S("moves_0", Packed(moves, 0, 6).c_str())}},
        {{true, 0, 3}, {S("moves_0", Packed(moves, 0, 6).c_str())}},
        {{true, 2, 7}, {S("moves_0", Packed(moves, 0, 14).c_str())}},
        // A chunk of no moves would never fill: the moves are left out.
        {{true, 20, 0}, {}},
        {{true, 20, -4}, {}},
    };
    for (const auto& c : cases) {
        auto parameters = head;
        parameters.insert(parameters.end(), c.chunks.begin(), c.chunks.end());
        EXPECT_EQ(AnalyticsEvents::UserLearn(level, c.config, moves),
                  (TelemetryEvent{"user_learn", parameters}))
            << "maxParams " << c.config.maxParams << " maxParamsLength " << c.config.maxParamsLength;
    }
    // The chunks above are built with the same Base64 function as the events, from whatever codes
    // the enum has. This fixed text ties the codes themselves down, so renumbering GameAction
    // fails here.
    EXPECT_EQ(Packed(std::vector<GameAction>{GameAction::Right, GameAction::Right, GameAction::Back}, 0, 3),
              "BQUB");
}

}  // namespace
