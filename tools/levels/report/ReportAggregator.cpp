/*
 * Folds analytics events into totals per player, level and day, then turns those into report rows.
 * Add checks a record completely before it changes any total, so a refused one leaves no trace;
 * Started and Ended then follow the tries at normal levels. The order of events matters: a finish
 * is timed from the start added last before it, and an ad goes to the level the player was last
 * seen on. Result only reads the totals.
 */
#include "tools/levels/report/ReportAggregator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

using Velmo::Common::Analytics::AnalyticsRecord;

namespace {

constexpr std::int64_t MsPerDay = 24 * 60 * 60 * 1000;
// Level indexes past this are no level of the game; they would only blow up the tables.
constexpr std::int64_t MaxLevelIndex = 10'000'000;
// The move registration's code for a step taken back.
constexpr unsigned char BackMove = 1;

// The caller must make sure that the range lies within the text. Signs and spaces are refused, as
// only 0 to 9 pass.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "2026-12-25T11:40:00.123Z", the sinks' form, as ms since the epoch.
std::optional<std::int64_t> TimeMs(std::string_view text) {
    // The length is tested first, which keeps every index here and in the Digits calls inside the
    // text.
    if (text.size() != 24 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != '.' || text[23] != 'Z')
        return std::nullopt;
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    const auto ms = Digits(text, 20, 3);
    if (!year || !month || !day || !hour || !minute || !second || !ms) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    // date.ok() refuses days the calendar lacks, such as 30 February. Second 60 passes for leap
    // seconds and gives the same time as second 0 of the next minute.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
    const auto days = std::chrono::sys_days{date}.time_since_epoch().count();
    // For "1970-01-02T01:02:03.004Z", days is 1: (24 + 1) * 60 + 2 = 1502 minutes, or 90,120,000
    // ms, plus 3,000 and 4 makes 90,123,004.
    return ((static_cast<std::int64_t>(days) * 24 + *hour) * 60 + *minute) * 60'000 +
           static_cast<std::int64_t>(*second) * 1000 + *ms;
}

std::string DayText(std::int32_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::int64_t> Integer(const nlohmann::ordered_json& parameters, const char* key) {
    const auto found = parameters.find(key);
    if (found == parameters.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int64_t>();
}

std::optional<std::string> Text(const nlohmann::ordered_json& parameters, const char* key) {
    const auto found = parameters.find(key);
    if (found == parameters.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<std::int32_t> LevelIndex(const nlohmann::ordered_json& parameters) {
    const auto index = Integer(parameters, "level_index");
    // The range is checked on the 64-bit value, so the narrowing below cannot change it.
    if (!index || *index < 0 || *index > MaxLevelIndex) return std::nullopt;
    return static_cast<std::int32_t>(*index);
}

// Steps back among the moves of one Base64 chunk of "user_learn"; nullopt when it is not Base64.
std::optional<std::int64_t> BackSteps(std::string_view chunk) {
    std::int64_t steps = 0;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : chunk) {
        if (c == '=') break;
        int value = -1;
        if (c >= 'A' && c <= 'Z') value = c - 'A';
        if (c >= 'a' && c <= 'z') value = c - 'a' + 26;
        if (c >= '0' && c <= '9') value = c - '0' + 52;
        if (c == '+') value = 62;
        if (c == '/') value = 63;
        if (value < 0) return std::nullopt;
        // Each character adds six bits, and once eight or more are held the oldest eight form a
        // byte. "AQ==" gives 0 and 16: after 12 bits, held drops to 4 and 16 >> 4 is 1, one step
        // back. Used bits stay in the word, but the mask hides them until they are shifted out.
        bits = (bits << 6U) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            if (((bits >> held) & 0xFFU) == BackMove) ++steps;
        }
    }
    return steps;
}

std::optional<double> Ratio(std::int64_t count, std::int64_t finishes) {
    if (finishes == 0) return std::nullopt;
    return static_cast<double>(count) / static_cast<double>(finishes);
}

// Nearest rank of a sorted list.
double Percentile(const std::vector<std::int64_t>& sorted, double p) {
    // Takes an actual entry, without averaging: at p = 0.5, five values give ceil(2.5) = 3, the
    // third smallest, and four give the second. The list must not be empty; the result is in
    // seconds, from milliseconds.
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return static_cast<double>(sorted[std::max<std::size_t>(rank, 1) - 1]) / 1000.0;
}

}  // namespace

bool ReportAggregator::Add(const AnalyticsRecord& record, std::string_view source) {
    const auto timeMs = TimeMs(record.time);
    if (!timeMs) return false;
    const auto& p = record.parameters;
    const bool levelEvent = record.name == "game_started" || record.name == "game_ended";
    std::optional<std::int32_t> level;
    std::optional<std::string> lattice;
    if (levelEvent || record.name == "user_learn") {
        level = LevelIndex(p);
        lattice = Text(p, "lattice_type");
        if (!level || !lattice) return false;
    }
    std::optional<std::int64_t> amount;
    std::optional<std::string> reason;
    if (record.name == "virtual_currency") {
        amount = Integer(p, "amount");
        reason = Text(p, "reason");
        level = LevelIndex(p);
        if (!amount || !reason || !level) return false;
        // Unlike the level, the lattice is optional here: without it the credits still count for
        // the day, but a hint is not added to a level.
        lattice = Text(p, "lattice_type");
    }
    std::optional<std::string> adType;
    if (record.name == "advertisement_display") {
        adType = Text(p, "ad_type");
        if (!adType) return false;
    }
    std::int64_t backSteps = 0;
    if (record.name == "user_learn") {
        for (const auto& [key, value] : p.items()) {
            // The moves may be spread over several parameters with this prefix. One that is not a
            // Base64 string refuses the whole event.
            if (key.rfind("moves_", 0) != 0) continue;
            const auto steps = value.is_string() ? BackSteps(value.get<std::string>()) : std::nullopt;
            if (!steps) return false;
            backSteps += *steps;
        }
    }

    ++_events;
    // Events without a user id count as one player per source.
    Player& player = _players[record.userId.empty() ? "file " + std::string(source) : record.userId];
    // Rounds down to the earlier day also before 1970, where plain division would round towards
    // zero: -1 ms becomes -86,400,000 / 86,400,000 = -1, not 0.
    const auto day = static_cast<std::int32_t>((*timeMs >= 0 ? *timeMs : *timeMs - MsPerDay + 1) / MsPerDay);
    DayTotals& today = _days[day];
    // The player's days stay sorted and unique, so a player adds one to a day's active players
    // however many events arrive and in whatever order.
    const auto known = std::lower_bound(player.days.begin(), player.days.end(), day);
    if (known == player.days.end() || *known != day) {
        player.days.insert(known, day);
        ++today.activePlayers;
    }
    const bool normal = lattice == "normal";
    // These events passed the level check above, so the level is set whenever it is read here.
    if (record.name == "game_started" && normal) Started(player, *level, *timeMs);
    if (record.name == "game_ended" && normal) Ended(player, *level, *timeMs);
    if (record.name == "game_ended" && lattice == "daily_puzzle") ++today.dailyPuzzles;
    if (record.name == "user_learn" && normal) {
        _levels[*level].backSteps += backSteps;
        _levels[*level].movesRecorded = true;
    }
    // Both sums are kept positive: an amount of -20 adds 20 to creditsSpent.
    if (record.name == "virtual_currency") {
        (*amount >= 0 ? today.creditsEarned : today.creditsSpent) += *amount >= 0 ? *amount : -*amount;
        if (*reason == "DailyBonus") ++today.dailyBonuses;
        if (*reason == "Hint" && normal) ++_levels[*level].hints;
    }
    // An ad is credited to the level the player last started or ended, so one shown after a finish
    // still belongs to that level. While currentLevel is negative, it counts for none.
    if (adType && player.currentLevel >= 0) {
        if (*adType == "interstitial") ++_levels[player.currentLevel].interstitials;
        if (*adType == "rewardedvideo") ++_levels[player.currentLevel].videos;
    }
    return true;
}

void ReportAggregator::Started(Player& player, std::int32_t level, std::int64_t timeMs) {
    PlayerLevel& mine = player.levels[level];
    LevelTotals& totals = _levels[level];
    // started counts players and starts counts tries: one player trying three times adds 1 and 3.
    if (!mine.started) ++totals.started;
    mine.started = true;
    ++totals.starts;
    // A new start replaces the old one, so a finish time covers the last try only.
    mine.tryStartMs = timeMs;
    // Keeps the start with the latest timestamp, which need not be the one added last; on equal
    // times the later addition wins.
    if (player.lastStartLevel < 0 || timeMs >= player.lastStartMs) {
        player.lastStartMs = timeMs;
        player.lastStartLevel = level;
    }
    player.currentLevel = level;
}

void ReportAggregator::Ended(Player& player, std::int32_t level, std::int64_t timeMs) {
    PlayerLevel& mine = player.levels[level];
    LevelTotals& totals = _levels[level];
    player.currentLevel = level;
    // Only a player's first finish counts, so replays change neither the finishes nor the times.
    // currentLevel is set before this, as ads after a replay still need it.
    if (mine.finished) return;
    mine.finished = true;
    ++totals.finished;
    // An end with no known start, or stamped before it, is still a finish but yields no time.
    if (mine.tryStartMs >= 0 && timeMs >= mine.tryStartMs)
        totals.finishMs.push_back(timeMs - mine.tryStartMs);
}

ReportData ReportAggregator::Result() const {
    std::map<std::int32_t, std::int64_t> left;
    for (const auto& [id, player] : _players) {
        if (player.lastStartLevel < 0) continue;
        // A player has left at a level when it is their latest start and they never finished it.
        // at() finds the entry because Started creates it before it sets lastStartLevel.
        if (!player.levels.at(player.lastStartLevel).finished) ++left[player.lastStartLevel];
    }
    ReportData data;
    data.players = static_cast<std::int64_t>(_players.size());
    data.events = _events;
    for (const auto& [index, totals] : _levels) {
        ReportLevelRow row;
        row.levelIndex = index;
        row.started = totals.started;
        row.finished = totals.finished;
        if (const auto found = left.find(index); found != left.end()) row.left = found->second;
        if (!totals.finishMs.empty()) {
            auto sorted = totals.finishMs;
            std::sort(sorted.begin(), sorted.end());
            row.medianSeconds = Percentile(sorted, 0.5);
            row.p90Seconds = Percentile(sorted, 0.9);
        }
        // Divides the tries of all players, including those who never finished: 12 starts and 4
        // finishes give 3.
        row.triesPerFinish = Ratio(totals.starts, totals.finished);
        row.hintsPerFinish = Ratio(totals.hints, totals.finished);
        // Stays unset when no moves were recorded for the level, which keeps "not known" apart
        // from zero steps back.
        if (totals.movesRecorded) row.backStepsPerFinish = Ratio(totals.backSteps, totals.finished);
        row.interstitials = totals.interstitials;
        row.videos = totals.videos;
        data.levels.push_back(row);
    }
    for (const auto& [day, totals] : _days) {
        data.days.push_back({DayText(day), totals.activePlayers, totals.dailyBonuses, totals.dailyPuzzles,
                             totals.creditsEarned, totals.creditsSpent});
    }
    return data;
}
