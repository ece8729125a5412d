// The simulated ad network's settings: the file, then the VELMO_ADS_* variables; what cannot be
// used keeps the value it had and is reported.
#include "platform/sim/ads/SimulatedAdNetworkSettingsLoader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using namespace std::chrono_literals;
using Velmo::Platform::SimulatedAdNetworkSettings;
using Velmo::Platform::SimulatedAdNetworkSettingsLoader;

namespace {

// Stands in for the process environment, so the tests neither read nor change real variables. The
// returned function owns the map, which is moved into it, and can outlive this call. A name that
// is not in the map gives nullopt, which means "not set".
auto Variables(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(SimulatedAdNetworkSettings, TheShippedFileReadsWithoutAnError) {
    const auto loaded = SimulatedAdNetworkSettingsLoader::Load(
        std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "config" / "ads.json", Variables({}));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
}

TEST(SimulatedAdNetworkSettings, VariablesOverrideTheFile) {
    // Fill rate and seed stand in both sources and the variable wins: 0.5 becomes 0.25 and 3
    // becomes 99. Latency and networks come from the file alone, video length and error codes from
    // variables alone, so one source does not reset what the other has set.
    const auto loaded = SimulatedAdNetworkSettingsLoader::Parse(
        R"({"fillRate": 0.5, "loadLatencyMs": 200, "networks": ["A"], "seed": 3})", "ads.json",
        Variables({{"VELMO_ADS_FILL_RATE", "0.25"},
                   {"VELMO_ADS_VIDEO_LENGTH_MS", "1200"},
                   {"VELMO_ADS_ERROR_CODES", "X1,X2"},
                   {"VELMO_ADS_SEED", "99"}}));
    EXPECT_TRUE(loaded.errors.empty());
    EXPECT_DOUBLE_EQ(loaded.settings.fillRate, 0.25);
    EXPECT_EQ(loaded.settings.loadLatency, 200ms);
    EXPECT_EQ(loaded.settings.videoLength, 1200ms);
    EXPECT_EQ(loaded.settings.errorCodes, (std::vector<std::string>{"X1", "X2"}));
    EXPECT_EQ(loaded.settings.networks, std::vector<std::string>{"A"});
    EXPECT_EQ(loaded.settings.seed, 99U);
}

TEST(SimulatedAdNetworkSettings, ValuesThatCannotBeUsedKeepTheirDefaultAndAreEachReported) {
    const SimulatedAdNetworkSettings defaults;
    struct Case {
        const char* file;
        std::map<std::string, std::string> variables;
    };
    // Each case holds exactly one unusable value. Lists are refused whole: "A,,B" has an empty
    // name in the middle, and neither A nor B is taken over. The length 99999999999 lies far above
    // the largest 32-bit number, 2147483647. NaN needs its own cases because every ordered
    // comparison with it is false, so a range check asking only "below 0 or above 1" would let it
    // pass.
    const std::vector<Case> cases{
        {R"({"fillRate": 1.5})", {}},
        {R"({"fillRate": "most"})", {}},
        {R"({"loadLatencyMs": -5})", {}},
        {R"({"videoLengthMs": 99999999999})", {}},
        {R"({"errorCodes": []})", {}},
        {R"({"networks": ["A", ""]})", {}},
        {R"({"bannerHeightFraction": 0})", {}},
        {R"({"seed": -1})", {}},
        {"{}", {{"VELMO_ADS_ERROR_RATE", "often"}}},
        {"{}", {{"VELMO_ADS_LOAD_LATENCY_MS", "1.5"}}},
        {"{}", {{"VELMO_ADS_NETWORKS", "A,,B"}}},
        {"{}", {{"VELMO_ADS_FILL_RATE", "nan"}}},
        {"{}", {{"VELMO_ADS_ERROR_RATE", "-nan"}}},
        {"{}", {{"VELMO_ADS_BANNER_HEIGHT_FRACTION", "nan"}}},
    };
    for (const auto& c : cases) {
        const auto loaded =
            SimulatedAdNetworkSettingsLoader::Parse(c.file, "ads.json", Variables(c.variables));
        // One bad value must give one report, neither silence nor a second message that follows
        // from the first. The checks below go through all settings, so a refused value may not
        // disturb a neighbour either.
        EXPECT_EQ(loaded.errors.size(), 1U) << c.file;
        EXPECT_DOUBLE_EQ(loaded.settings.fillRate, defaults.fillRate) << c.file;
        EXPECT_DOUBLE_EQ(loaded.settings.errorRate, defaults.errorRate) << c.file;
        EXPECT_EQ(loaded.settings.loadLatency, defaults.loadLatency) << c.file;
        EXPECT_EQ(loaded.settings.videoLength, defaults.videoLength) << c.file;
        EXPECT_EQ(loaded.settings.errorCodes, defaults.errorCodes) << c.file;
        EXPECT_EQ(loaded.settings.networks, defaults.networks) << c.file;
        EXPECT_EQ(loaded.settings.seed, defaults.seed) << c.file;
        EXPECT_DOUBLE_EQ(loaded.settings.bannerHeightFraction, defaults.bannerHeightFraction) << c.file;
    }
}

TEST(SimulatedAdNetworkSettings, AMissingOrBrokenFileGivesTheDefaultsAndSaysSo) {
    Velmo::Testing::TempDir dir;
    const auto missing = SimulatedAdNetworkSettingsLoader::Load(dir.Path() / "ads.json", Variables({}));
    // A file that cannot be read and one that cannot be parsed both end in a single error, and the
    // wording tells them apart.
    ASSERT_EQ(missing.errors.size(), 1U);
    EXPECT_NE(missing.errors.front().find("cannot be read"), std::string::npos);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(dir.Path() / "broken.json") << "{ not json";
    const auto broken = SimulatedAdNetworkSettingsLoader::Load(dir.Path() / "broken.json", Variables({}));
    ASSERT_EQ(broken.errors.size(), 1U);
    EXPECT_NE(broken.errors.front().find("not a JSON object"), std::string::npos);
    EXPECT_DOUBLE_EQ(broken.settings.fillRate, SimulatedAdNetworkSettings{}.fillRate);
}

}  // namespace
