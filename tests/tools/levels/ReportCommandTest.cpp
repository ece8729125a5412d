/*
 * Runs the report command from its arguments to its output, with string streams in place of the
 * console. Event files come from the fixture, the level list from the source tree's assets, and
 * RunTool returns the exit code with both streams for the tests to check. The text tables are cut
 * into rows by LevelRows, while the HTML page is read back from disk and searched. The closing
 * test covers the rank correlation arithmetic directly.
 */
#include "tools/levels/LevelsTool.h"

#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/SolutionCounter.h"
#include "tools/levels/report/RankCorrelation.h"

#include "ReportFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

using namespace ReportFixture;

namespace {

// Passed with --dir so that the result does not depend on the directory the tests run in.
const std::string Assets = std::string(VELMO_SOURCE_DIR) + "/assets/levels";

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Each call gets a new tool and empty streams, so nothing carries over between runs. The input
// stream is empty: a command that tried to read from it would meet the end at once.
Outcome RunTool(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    LevelsTool tool(in, out, err);
    const int code = tool.Run(args);
    return {code, out.str(), err.str()};
}

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, so
// callers have to look for something that must be present.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The first four columns of each row of the --text levels table.
std::vector<std::string> LevelRows(const std::string& out) {
    std::vector<std::string> rows;
    // If the heading is absent, find returns npos and substr throws, which fails the test instead
    // of giving an empty table.
    std::istringstream lines(out.substr(out.find("\nlevels\n")));
    std::string line;
    // The cut begins at the newline before the heading, so the three reads drop an empty line, the
    // title and the column names. Rows then run up to the next blank line.
    std::getline(lines, line);
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream cells(line);
        std::string level, started, finished, left;
        cells >> level >> started >> finished >> left;
        rows.push_back(level + " " + started + " " + finished + " " + left);
    }
    return rows;
}

// Moving on by one character also counts overlapping matches: "aa" occurs twice in "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Player a finishes levels 0 and 1 and stops on 2; b finishes 0 and stops on 1. That makes the
// rows "0 2 2 0", "1 2 1 1" and "2 1 0 1". Level 1 has a single finish, which took 15 - 5 = 10 s.
std::vector<std::string> TwoPlayers() {
    return {Started("a", 0, 0),  Ended("a", 4, 0),   Started("a", 5, 1), Ended("a", 15, 1),
            Started("a", 16, 2), Started("b", 0, 0), Ended("b", 8, 0),   Started("b", 9, 1)};
}

}  // namespace

TEST(ReportCommand, TextPrintsARowALevelFromIndexZeroWithStartedFinishedAndLeft) {
    const auto events = File("text", TwoPlayers());
    const auto result = RunTool({"report", "--text", "--dir", Assets, events.string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(LevelRows(result.out), (std::vector<std::string>{"0 2 2 0", "1 2 1 1", "2 1 0 1"}));
    EXPECT_NE(result.out.find("2 players, 8 events"), std::string::npos) << result.out;
}

TEST(ReportCommand, BoardsComeFromTheLevelListWithTheirSolutionsFromThePlayersStart) {
    Velmo::Common::LevelDesign::LevelAssetSet assets;
    std::string error;
    ASSERT_TRUE(assets.Load(Assets, error)) << error;
    const auto& level = assets.main.levels[1];
    std::optional<Board> board;
    // Rebuilds the board from the level's seed and difficulty, so the expected size and solution
    // count follow the asset files instead of being fixed numbers. ASSERT guards the dereference
    // of board below.
    ASSERT_TRUE(BoardGeneration::GetBoardArray(
        level.seed, assets.mainDefinition.items[static_cast<std::size_t>(level.difficultyIndex)], board));
    const auto reference = BacktrackingSolutionCounter::Count(*board, SolutionCounter::PlayerStart(*board));

    const auto events = File("boards", TwoPlayers());
    const auto result = RunTool({"report", "--text", "--dir", Assets, events.string()});
    ASSERT_EQ(result.code, 0) << result.err;
    // Matches one whole line for level 1: size, a number left open, the solution count from the
    // player's start, and the 10.0 s of the only finish.
    const std::regex row(fmt::format(R"(\n +1 +{}x{} +\d+ +{} +10\.0\n)", board->Width(), board->Height(),
                                     ToString(reference.paths)));
    EXPECT_TRUE(std::regex_search(result.out, row)) << result.out;
}

TEST(ReportCommand, PageIsSelfContainedWithOneChartPerSection) {
    const auto events = File("page", TwoPlayers());
    // Placed beside the events file, so the fixture clears an old page when it recreates the
    // folder, and a stale report cannot satisfy the checks.
    const auto page = events.parent_path() / "report.html";
    const auto result = RunTool({"report", "--dir", Assets, events.string(), "-o", page.string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const auto html = Read(page);
    // Each of these strings would load or link to something outside the page. They would also be
    // absent from an empty file, so the section checks below are what prove that a page was
    // written.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "@font-face", "https:"})
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    for (const char* section : {"levels", "days", "boards"}) {
        const auto from = html.find(fmt::format("<section id=\"{}\">", section));
        // ASSERT is needed because substr would throw when given npos as its start.
        ASSERT_NE(from, std::string::npos) << section;
        const auto to = html.find("</section>", from);
        const auto inside = html.substr(from, to - from);
        EXPECT_EQ(Occurrences(inside, "<svg "), 1) << section;
    }
    EXPECT_NE(html.find(R"(data-level="1" data-started="2" data-finished="1" data-left="1")"),
              std::string::npos);
}

TEST(ReportCommand, DamagedLinesGiveOneWarningNamingTheFirst) {
    auto lines = TwoPlayers();
    // Inserting before index 2 makes this the third line of the file, hence the ":3" in the
    // warning. The line added at the end is valid JSON but has no level, and it raises the count
    // to 2 without a second warning.
    lines.insert(lines.begin() + 2, "not json");
    lines.push_back(R"({"time":"2027-01-05T10:00:00.000Z","name":"game_ended","parameters":{}})");
    const auto events = File("warning", lines);
    const auto result = RunTool({"report", "--text", "--dir", Assets, events.string()});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, fmt::format("warning: skipped 2 damaged or foreign lines; the first is {}:3\n",
                                      events.string()));
    EXPECT_EQ(LevelRows(result.out), (std::vector<std::string>{"0 2 2 0", "1 2 1 1", "2 1 0 1"}));
}

// The two files need different names, because the fixture empties the folder of a name it is given
// again. Totals run across files: a finished level 0 and b left it, so the joint row is "0 2 1 1".
// One unreadable path fails the whole run, even after a good file.
TEST(ReportCommand, ManyFilesAddUpAndAFileMissingIsAnError) {
    const auto first = File("many_a", {Started("a", 0, 0), Ended("a", 1, 0)});
    const auto second = File("many_b", {Started("b", 0, 0)});
    const auto both = RunTool({"report", "--text", "--dir", Assets, first.string(), second.string()});
    ASSERT_EQ(both.code, 0) << both.err;
    EXPECT_EQ(LevelRows(both.out), (std::vector<std::string>{"0 2 1 1"}));

    const auto missing =
        RunTool({"report", "--text", "--dir", Assets, first.string(), "/nonexistent/events.jsonl"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("/nonexistent/events.jsonl"), std::string::npos) << missing.err;
}

TEST(ReportCommand, NeitherPageNorTextIsAUsageError) {
    const auto events = File("usage", TwoPlayers());
    const auto result = RunTool({"report", "--dir", Assets, events.string()});
    EXPECT_NE(result.code, 0);
    EXPECT_NE(result.err.find("--text"), std::string::npos) << result.err;
}

TEST(RankCorrelation, GivesTiesTheirMeanRank) {
    // The two 30s would hold ranks 3 and 4, so both get 3.5.
    EXPECT_EQ(RankCorrelation::Ranks({10, 30, 20, 30}), (std::vector<double>{1, 3.5, 2, 3.5}));
    // The second list has ranks 1, 2, 3.5, 5, 3.5. Around the mean of 3, the products with the
    // first list's ranks sum to 8 and the squares to 10 and 9.5, which gives 8 / sqrt(95).
    EXPECT_NEAR(*RankCorrelation::Spearman({1, 2, 3, 4, 5}, {5, 6, 7, 8, 7}), 8 / std::sqrt(95.0), 1e-12);
    EXPECT_DOUBLE_EQ(*RankCorrelation::Spearman({1, 2, 3}, {1, 10, 100}), 1.0);
    EXPECT_DOUBLE_EQ(*RankCorrelation::Spearman({1, 2, 3}, {9, 4, 1}), -1.0);
    // Two pairs are too few for a result, and a constant list has no spread to divide by; both
    // give nullopt rather than a number.
    EXPECT_EQ(RankCorrelation::Spearman({1, 2}, {1, 2}), std::nullopt);
    EXPECT_EQ(RankCorrelation::Spearman({1, 2, 3}, {4, 4, 4}), std::nullopt);
}
