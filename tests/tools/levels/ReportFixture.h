// Events lines for the report's tests, written as the game's events.jsonl sink writes them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ReportFixture {

// "2027-01-05T10:00:00.000Z" plus `seconds`.
std::string Time(double seconds, int day = 5);
std::string Line(const std::string& player, double seconds, const std::string& name,
                 const std::string& parameters, int day = 5);
std::string Started(const std::string& player, double seconds, int level,
                    const std::string& lattice = "normal");
std::string Ended(const std::string& player, double seconds, int level,
                  const std::string& lattice = "normal");
std::string Credits(const std::string& player, double seconds, const std::string& reason, int level,
                    int amount, int day = 5);
std::string Ad(const std::string& player, double seconds, const std::string& adType);
// A move registration of `moves`, one byte each (1 is a step back), Base64 in one chunk.
std::string Moves(const std::string& player, double seconds, int level,
                  const std::vector<unsigned char>& moves);

// Writes the lines, each with its line break, to a new file of a folder of its own.
std::filesystem::path File(const std::string& name, const std::vector<std::string>& lines);

}  // namespace ReportFixture
