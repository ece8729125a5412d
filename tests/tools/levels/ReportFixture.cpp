/*
 * Builds event lines in the game's JSON format and writes them to temporary files for the report
 * tests. The helpers for single events format their own parameters object and hand it to Line,
 * which adds the time, the user properties and the player. File then stores a list of such lines,
 * in the order given, as one log.
 */
#include "ReportFixture.h"

#include <fmt/format.h>

#include <fstream>

namespace ReportFixture {

// Seconds count from 10:00 on the given day of January 2027, so 3661.5 becomes 11:01:01.500.
// Adding 0.5 rounds to the nearest millisecond before the cast truncates. Values must be
// non-negative and stay under 14 hours, or the hour would reach 24.
std::string Time(double seconds, int day) {
    const auto ms = static_cast<long long>(seconds * 1000 + 0.5);
    return fmt::format("2027-01-{:02}T{:02}:{:02}:{:02}.{:03}Z", day, 10 + ms / 3'600'000, ms / 60'000 % 60,
                       ms / 1000 % 60, ms % 1000);
}

// Doubled braces are fmt's escape for literal ones. The parameters go in unchanged and must be a
// complete JSON object; player and name are not escaped, so they must not contain quotes.
std::string Line(const std::string& player, double seconds, const std::string& name,
                 const std::string& parameters, int day) {
    return fmt::format(
        R"({{"time":"{}","name":"{}","parameters":{},"user_properties":{{"difficulty_max":"0",)"
        R"("environment":"prod","experiment":"","game_language":"en","gdpr":"Yes"}},"user_id":"{}"}})",
        Time(seconds, day), name, parameters, player);
}

// The level_id is 100 + level, so level 2 carries "102" and a mix-up of id and index would show in
// the rows.
std::string Started(const std::string& player, double seconds, int level, const std::string& lattice) {
    return Line(
        player, seconds, "game_started",
        fmt::format(R"({{"level_index":{},"level_id":"{}","difficulty_index":0,"lattice_type":"{}"}})", level,
                    100 + level, lattice));
}

std::string Ended(const std::string& player, double seconds, int level, const std::string& lattice) {
    return Line(
        player, seconds, "game_ended",
        fmt::format(
            R"({{"level_index":{},"difficulty_index":0,"level_id":"{}","score":0,"lattice_type":"{}"}})",
            level, 100 + level, lattice));
}

// The sign of amount tells earning from spending; total_amount stays at 100 whatever the amount.
std::string Credits(const std::string& player, double seconds, const std::string& reason, int level,
                    int amount, int day) {
    return Line(player, seconds, "virtual_currency",
                fmt::format(R"({{"reason":"{}","currency":"Coins","level_index":{},"difficulty_index":0,)"
                            R"("lattice_type":"normal","amount":{},"object_id":"","total_amount":100}})",
                            reason, level, amount),
                day);
}

std::string Ad(const std::string& player, double seconds, const std::string& adType) {
    return Line(player, seconds, "advertisement_display",
                fmt::format(R"({{"connexion":"WIFI","ad_type":"{}","ad_network":"SimNet"}})", adType));
}

// Packs the moves as base64, three bytes into four characters, with '=' for the missing bytes of a
// short last group. For {1, 4} the bits are 0x010400, which gives the indices 0, 16, 16 and the
// text "AQQ=". An empty list gives an empty string.
std::string Moves(const std::string& player, double seconds, int level,
                  const std::vector<unsigned char>& moves) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string chunk;
    for (std::size_t i = 0; i < moves.size(); i += 3) {
        const unsigned a = moves[i];
        const unsigned b = i + 1 < moves.size() ? moves[i + 1] : 0;
        const unsigned c = i + 2 < moves.size() ? moves[i + 2] : 0;
        const unsigned bits = (a << 16U) | (b << 8U) | c;
        chunk += Alphabet[(bits >> 18U) & 63U];
        chunk += Alphabet[(bits >> 12U) & 63U];
        chunk += i + 1 < moves.size() ? Alphabet[(bits >> 6U) & 63U] : '=';
        chunk += i + 2 < moves.size() ? Alphabet[bits & 63U] : '=';
    }
    return Line(
        player, seconds, "user_learn",
        fmt::format(R"({{"level_index":{},"level_id":"{}","difficulty_index":0,"lattice_type":"normal",)"
                    R"("moves_0":"{}"}})",
                    level, 100 + level, chunk));
}

std::filesystem::path File(const std::string& name, const std::vector<std::string>& lines) {
    const auto folder = std::filesystem::temp_directory_path() / ("velmo-report-test-" + name);
    // Clears what an earlier run left behind. It also means that a second call with the same name
    // deletes the first file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "events.jsonl";
    std::ofstream file(path, std::ios::binary);
    for (const auto& line : lines) file << line << '\n';
    return path;
}

}  // namespace ReportFixture
