/*
 * Runs the levels tool inside the test process, with string streams for its input and output, and
 * checks exit codes, printed text and messages. The command tests go through one helper that makes
 * a fresh tool for each run, so nothing carries over between runs except files written to a
 * temporary folder. Several tests compare two routes to the same result, such as different thread
 * counts, a file against flags, or joined parts against a whole count. The tests of building and
 * checking share a small plan, which keeps the screening short and the expected indices easy to
 * follow.
 */
#include "tools/levels/LevelsTool.h"

#include "game/levels/LevelAssetCheck.h"
#include "game/levels/LevelAssetJson.h"
#include "tools/levels/LevelListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Velmo::Common::LevelDesign;

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The exit code is simply what Run returns. A command that reads boards finds `input` where
// standard input would be, and an empty string acts as input that ends at once.
Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    LevelsTool tool(in, out, err);
    const int code = tool.Run(args);
    return {code, out.str(), err.str()};
}

// Clears what an earlier run left behind, since a test that stops at a failed assertion does not
// reach its own cleanup. Each test needs a name of its own, or it would delete the files of
// another.
std::filesystem::path TemporaryFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("velmo-levels-tool-test-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The group size of 4 is also what the screening test passes as --max-group; changing it here
// alone would make the file and the flags describe different items. The level index bounds stay
// unset, because the builder works them out from the schedule.
GameDesignDefinition::Item Item(IntPair size, IntPair holes, std::int32_t maxSolution) {
    GameDesignDefinition::Item item;
    item.size = size;
    item.emtpyCellBounds = holes;
    item.maxEmptyGroupSize = 4;
    item.maxSolution = maxSolution;
    return item;
}

// A small plan: two main items over five levels and one daily item over three.
std::pair<DesignPlan, DesignPlan> SmallPlans() {
    DesignPlan main;
    main.items = {Item({4, 4}, {1, 3}, 6), Item({5, 5}, {2, 5}, 10)};
    // Each entry is the item used by the level at that position: item 0 makes levels 0, 1 and 3,
    // item 1 makes levels 2 and 4.
    main.schedule = {0, 0, 1, 0, 1};
    // One base per item, in item order. They lie far apart so that a seed shows which item it was
    // found for.
    main.seedBases = {1, 500000};
    DesignPlan daily;
    daily.items = {Item({5, 6}, {3, 6}, 10)};
    daily.schedule = {0, 0, 0};
    daily.seedBases = {900000};
    return {main, daily};
}

}  // namespace

TEST(LevelsTool, BoardPrintsTheBoardOfASeed) {
    const auto result = RunTool({"board", "--seed", "0", "--size", "5x5", "--holes", "2,5"});
    EXPECT_EQ(result.code, 0);
    // The path runs from 1 to 20 and ends at 99, which makes 21 cells. The other four of the 25
    // are holes, written as 0, and lie within the 2 to 5 asked for.
    EXPECT_EQ(result.out, "0 6 7 20 99\n4 5 8 19 18\n3 2 9 10 17\n0 1 12 11 16\n0 0 13 14 15\n");
}

TEST(LevelsTool, BoardEnumeratesCandidatesSeparatedByABlankLine) {
    const auto result = RunTool({"board", "--seed", "1", "--size", "4x3", "--holes", "1,4", "--enumerate"});
    EXPECT_EQ(result.code, 0);
    // The size is given as columns by rows. All three boards follow the same walk, each ending one
    // cell later than the one before, which leaves 4, 3 and then 2 holes, all within 1 to 4.
    EXPECT_EQ(result.out,
              "3 2 1 0\n4 0 99 0\n5 6 7 0\n\n3 2 1 0\n4 0 8 99\n5 6 7 0\n\n3 2 1 0\n4 0 8 9\n5 6 7 99\n");
}

TEST(LevelsTool, FailingSeedSaysSoAndExitsOne) {
    const auto result = RunTool({"board", "--seed", "1", "--size", "3x3", "--holes", "0,1"});
    EXPECT_EQ(result.code, 1);
    // The failure goes to the error stream alone, so a reader of the boards never receives part of
    // one.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("seed 1: the walk dead-ends"), std::string::npos) << result.err;
}

TEST(LevelsTool, BadArgumentsGetAMessageAndTheirExitCode) {
    struct Case {
        std::vector<std::string> args;
        int code;  // 2: a usage error, 1: input that will not do
        const char* expected;
    };
    // Several cases sit right at a limit: groups 0/3 and 4/3 lie on either side of the valid 1 to
    // 3, and a modulus of 1 and one of 2^63 + 1 are both refused. Reading /dev/zero would never
    // end, so that file has to be turned down for its kind and not for its content.
    const Case cases[] = {
        {{}, 2, "a command is missing: board, count"},
        {{"board", "--seed", "1", "--size", "5by5", "--holes", "2,5"},
         2,
         "--size wants two whole numbers joined by 'x'"},
        {{"board", "--seed", "1", "--size", "5x5", "--holes", "2"},
         2,
         "--holes wants two whole numbers joined by ','"},
        {{"board", "--seed", "x", "--size", "5x5", "--holes", "2,5"}, 2, "--seed wants a whole number"},
        {{"board", "--seed", "1", "--size", "0x5", "--holes", "2,5"}, 2, "--size wants 1 to"},
        {{"board", "--size", "5x5", "--holes", "2,5"}, 2, "--seed is required"},
        {{"board", "--seed", "1", "--size", "3x3", "--holes", "5,2"},
         2,
         "--holes wants the fewest holes from 0"},
        {{"board", "--seed", "1", "--size", "3x3", "--holes", "-1,2"}, 2, "got '-1,2'"},
        {{"screen", "--size", "0x0", "--holes", "0,1", "--from", "0", "--to", "10"}, 2, "got '0x0'"},
        {{"screen", "--size", "3x3", "--holes", "5,2", "--from", "0", "--to", "10"}, 2, "got '5,2'"},
        {{"count", "--max", "-3"}, 2, "--max wants a whole number from 0 up"},
        {{"count", "--full", "4x4", "--start", "9,9"}, 2, "--start wants a cell of the 4x4 board"},
        {{"count", "--start", "0,0"}, 2, "--start goes with --full"},
        {{"count", "--method", "guess"}, 2, "--method wants frontier or backtrack"},
        {{"count", "--full", "4x4", "--memory", "0"}, 2, "--memory wants 1 to"},
        {{"count", "--full", "4x4", "--threads", "0"}, 2, "--threads wants 1 to 1024 threads"},
        {{"screen", "--from", "0", "--to", "10"},
         2,
         "screen wants --definition and --item, or --size and --holes"},
        {{"count", "--full", "4x4", "--modulus", "1"}, 2, "--modulus"},
        {{"count", "--full", "4x4", "--modulus", "9223372036854775809"}, 2, "--modulus"},
        {{"count", "--full", "4x4", "--residues", "0/3"}, 2, "--residues wants K/N with 1 <= K <= N"},
        {{"count", "--full", "4x4", "--residues", "4/3"}, 2, "--residues wants K/N with 1 <= K <= N"},
        {{"count", "--full", "4x4", "--residues", "1-3"},
         2,
         "--residues wants two whole numbers joined by '/'"},
        {{"count", "--full", "4x4", "--residues", "1/3", "--max", "5"}, 2, "--max"},
        {{"count", "--full", "4x4", "--join", "a.txt"}, 2, "--join"},
        {{"count", "--join", "/nonexistent/a.txt"}, 1, "/nonexistent/a.txt: cannot be opened"},
        {{"count", "--join", "/dev/zero"}, 1, "/dev/zero is not a regular file"},
        {{"screen", "--definition", "/nonexistent/defs.json", "--item", "0", "--from", "0", "--to", "10"},
         1,
         "/nonexistent/defs.json: cannot be opened"},
        {{"screen", "--definition", "/dev/zero", "--item", "0", "--from", "0", "--to", "10"},
         1,
         "/dev/zero is not a regular file (it is a character device)"},
        {{"screen", "--size", "5x5", "--holes", "2,5", "--from", "10", "--to", "0"},
         1,
         "is not a range of 32-bit seeds"},
        {{"check", "--dir", "/nonexistent"}, 1, "gameDesign.levels.json: cannot be opened"},
    };
    // The expectations do not stop the loop, so one run reports each case that fails. The expected
    // text is printed along with the result because all cases share the same two checks.
    for (const auto& c : cases) {
        const auto result = RunTool(c.args);
        EXPECT_EQ(result.code, c.code) << c.expected << "\n" << result.err;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << c.expected << "\n" << result.err;
    }
}

TEST(LevelsTool, TellsItsVersionWithoutACommand) {
    // An empty argument list is a usage error, so the version has to be answered before a command
    // is demanded.
    const auto result = RunTool({"--version"});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, std::string("velmo-levels ") + VELMO_VERSION + "\n");
}

TEST(LevelsTool, ReadsTheGamesLevelListsWithoutDir) {
    const auto result = RunTool({"check"});
    EXPECT_EQ(result.code, 0) << result.err;
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // numbers after it are left open, and adding levels does not break the test.
    EXPECT_EQ(result.out.rfind("ok: ", 0), 0U) << result.out;
}

TEST(LevelsTool, CountReadsBoardsAndPrintsTheirSolutions) {
    const std::string boards = "1 2 3\n6 5 4\n7 8 99\n\n0 1 2\n5 4 3\n99 7 6\n";
    // From a corner of the full 3 x 3 square: 8 paths; the square without a corner from (1, 0): 4.
    EXPECT_EQ(RunTool({"count"}, boards).out, "8\n4\n");
    // The second method must agree with the first on the same boards.
    EXPECT_EQ(RunTool({"count", "--method", "backtrack"}, boards).out, "8\n4\n");
    // A path and its reverse count once here. On the full 3 x 3 square each of the four corners
    // and the centre starts 8 paths and the other cells start none, so 40 directed paths make 20.
    EXPECT_EQ(RunTool({"count", "--any-start"}, boards).out, "20\n12\n");
    // The bound applies to each board by itself: 8 is past 5 and is cut short, while 4 is still
    // printed exactly.
    EXPECT_EQ(RunTool({"count", "--max", "5"}, boards).out, "more than 5\n4\n");
    EXPECT_EQ(RunTool({"count", "--full", "4x4", "--any-start"}).out, "276\n");
    EXPECT_EQ(RunTool({"count", "--full", "4x4"}).out, "52\n");
    // Coloured like a chessboard, the square has five cells of the corners' colour and four of the
    // other. A path through all nine must start on the larger colour, and (1, 0) is not on it.
    EXPECT_EQ(RunTool({"count", "--full", "3x3", "--start", "1,0"}).out, "0\n");
    EXPECT_EQ(RunTool({"count", "--full", "7x7", "--any-start", "--threads", "3"}).out, "13535280\n");
}

TEST(LevelsTool, CountPrintsResiduesAndJoinsThemIntoTheExactCount) {
    // The full count in the test above is 13535280, whose remainder by 1000 is 280.
    EXPECT_EQ(RunTool({"count", "--full", "7x7", "--any-start", "--modulus", "1000"}).out, "280\n");
    const std::string boards = "1 2 3\n6 5 4\n7 8 99\n\n0 1 2\n5 4 3\n99 7 6\n";
    // The counts of these two boards are 8 and 4, which leave 2 and 1 when divided by 3.
    EXPECT_EQ(RunTool({"count", "--modulus", "3"}, boards).out, "2\n1\n");
    const auto folder = TemporaryFolder("residues");
    // A count past 2^128 split into three groups of its residues, with holes read from
    // standard input (two boards), and the two boards counted whole for comparison.
    const std::string holes =
        "1 1 1 1 1 1\n1 0 1 1 1 1\n1 1 1 1 0 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n";
    std::string input;
    // Builds a board 6 wide and 130 high. With every cell a 1 there is no single start cell, so
    // the runs below need --any-start, which only asks which cells are holes.
    for (int row = 0; row < 130; ++row) input += "1 1 1 1 1 1\n";
    input += "\n" + holes;
    std::vector<std::string> files;
    for (int k = 1; k <= 3; ++k) {
        const auto part = RunTool({"count", "--any-start", "--residues", std::to_string(k) + "/3"}, input);
        ASSERT_EQ(part.code, 0) << part.err;
        // The holed board needs one residue only.
        EXPECT_EQ(part.out.find("board=2 size=6x6 start=any") != std::string::npos, k == 1) << part.out;
        files.push_back((folder / ("part" + std::to_string(k))).string());
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // join reads it.
        std::ofstream(files.back()) << part.out;
    }
    const auto whole = RunTool({"count", "--any-start"}, input);
    ASSERT_EQ(whole.code, 0) << whole.err;
    // The position of the first line break is the number of digits in the first count. 2^128 has
    // 39 digits, so a number with more is certainly above it.
    EXPECT_GT(whole.out.find('\n'), 39U) << "the first count is not above 2^128";
    // The parts are handed over as 3, 1, 2 to show that their order does not matter.
    auto joined = RunTool({"count", "--join", files[2], files[0], files[1]});
    EXPECT_EQ(joined.code, 0) << joined.err;
    EXPECT_EQ(joined.out, whole.out);
    // A group left out.
    const auto missing = RunTool({"count", "--join", files[0], files[1]});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("a residue group is missing"), std::string::npos) << missing.err;
    // The residues of another board.
    const auto other = (folder / "other").string();
    // One row more than the first board, but the same group, 3 of 3. No group is missing, so the
    // difference in shape is what the join must notice.
    std::ofstream(other) << RunTool({"count", "--full", "6x131", "--any-start", "--residues", "3/3"}).out;
    const auto mixed = RunTool({"count", "--join", files[0], files[1], other});
    EXPECT_EQ(mixed.code, 1);
    EXPECT_NE(mixed.err.find("board 1: the files describe different boards"), std::string::npos) << mixed.err;
    const auto garbled = (folder / "garbled").string();
    // The line begins like a real one but carries no residue.
    std::ofstream(garbled) << "board=1 size=6x6 start=any\n";
    const auto bad = RunTool({"count", "--join", garbled});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find(garbled + ": line 1: expected board=N"), std::string::npos) << bad.err;
}

TEST(LevelsTool, CountStopsPastMaxAndFailsPastItsMemory) {
    const auto bounded = RunTool({"count", "--full", "20x20", "--max", "1000"});
    EXPECT_EQ(bounded.code, 0) << bounded.err;
    // Passing the bound is an answer, so the exit code is 0; running out of memory gives none and
    // exits with 2.
    EXPECT_EQ(bounded.out, "more than 1000\n");
    const auto large = RunTool({"count", "--full", "20x20", "--memory", "8"});
    EXPECT_EQ(large.code, 2);
    // The whole error text is compared, so a stray progress line would fail the test as well.
    EXPECT_EQ(large.err, "error: board 1: too large to count in 8 MB\n");
}

TEST(LevelsTool, CountRejectsMalformedBoards) {
    // The start is a 1 that occurs exactly once. The board with 2, 3, 4 and 99 has none and the
    // one with 1 1 has two, and both get the same message. Boards are numbered from 1, and the
    // fifth input shows that a good first board does not hide a bad second one.
    const std::pair<const char*, const char*> cases[] = {
        {"1 2\n3\n", "standard input: line 2: row has 1 cells"},
        {"", "no board in the input"},
        {"1 a\n", "'a' is not a cell value"},
        {"2 3\n4 99\n", "board 1: no start cell"},
        {"1 2\n\n1 1\n", "board 2: no start cell"},
    };
    for (const auto& [input, expected] : cases) {
        const auto result = RunTool({"count"}, input);
        EXPECT_EQ(result.code, 1) << input;
        EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
    }
    const auto wide = RunTool({"count", "--full", "40x40", "--any-start"});
    EXPECT_EQ(wide.code, 1);
    EXPECT_NE(wide.err.find("too wide to count"), std::string::npos) << wide.err;
}

TEST(LevelsTool, ScreenOutputIsTheSameBytesForAnyThreadCount) {
    const std::vector<std::string> base = {
        "screen",         "--size", "6x6",    "--holes", "4,9",  "--max-group", "4",
        "--max-solution", "20",     "--from", "-500",    "--to", "12000",       "--details"};
    auto one = base;
    one.insert(one.end(), {"--threads", "1"});
    auto eight = base;
    eight.insert(eight.end(), {"--threads", "8"});
    const auto a = RunTool(one);
    const auto b = RunTool(eight);
    EXPECT_EQ(a.code, 0);
    // Makes sure there is real output to compare, since two empty results would also be equal.
    EXPECT_GT(std::count(a.out.begin(), a.out.end(), '\n'), 20);
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find(" solutions "), std::string::npos);
    // From -500 to 12000 is 12500 seeds, so the upper end is not screened itself.
    EXPECT_NE(a.err.find("screened 12500 seeds"), std::string::npos) << a.err;
}

TEST(LevelsTool, ScreenTakesTheItemFromADefinitionFile) {
    const auto folder = TemporaryFolder("screen");
    GameDesignDefinition definition;
    definition.items = {Item({4, 4}, {1, 3}, 6), Item({6, 6}, {4, 9}, 20)};
    std::ofstream(folder / "defs.json") << LevelAssetJson::Format(definition);
    // Items are numbered from 0, so item 1 is the 6 x 6 one. The flags in the next run spell out
    // the same item, and the thread counts differ on purpose, because they must not show in the
    // output.
    const auto fromFile = RunTool({"screen", "--definition", (folder / "defs.json").string(), "--item", "1",
                                   "--from", "0", "--to", "3000", "--threads", "2"});
    const auto fromFlags = RunTool({"screen", "--size", "6x6", "--holes", "4,9", "--max-group", "4",
                                    "--max-solution", "20", "--from", "0", "--to", "3000", "--threads", "3"});
    EXPECT_EQ(fromFile.code, 0);
    EXPECT_FALSE(fromFile.out.empty());
    EXPECT_EQ(fromFile.out, fromFlags.out);
    // The file holds two items, so 2 is the first number past the end. It counts as a usage error,
    // unlike the broken file below, which exits with 1.
    const auto badItem = RunTool({"screen", "--definition", (folder / "defs.json").string(), "--item", "2",
                                  "--from", "0", "--to", "10"});
    EXPECT_EQ(badItem.code, 2);
    EXPECT_NE(badItem.err.find("--item wants an item of "), std::string::npos) << badItem.err;
    EXPECT_NE(badItem.err.find("0 to 1, got '2'"), std::string::npos) << badItem.err;
    // The size has the wrong type too, but the missing field is what gets reported.
    std::ofstream(folder / "broken.json") << "{\"items\": [{\"size\": 3}]}";
    const auto broken = RunTool({"screen", "--definition", (folder / "broken.json").string(), "--item", "0",
                                 "--from", "0", "--to", "10"});
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("broken.json: items[0]: missing field \"levelIndexBounds\""), std::string::npos)
        << broken.err;
    std::filesystem::remove_all(folder);
}

TEST(LevelsTool, BuiltAssetsFollowThePlanAndPassTheCheck) {
    const auto [main, daily] = SmallPlans();
    const auto assets = LevelListBuilder::Build(main, daily, 4, [](const std::string&) {});
    // Asserted rather than expected, because the checks below index into both lists.
    ASSERT_EQ(assets.main.levels.size(), 5U);
    ASSERT_EQ(assets.daily.levels.size(), 3U);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(assets.main.levels[i].levelIndex, static_cast<std::int32_t>(i));
        EXPECT_EQ(assets.main.levels[i].difficultyIndex, main.schedule[i]);
        EXPECT_EQ(assets.main.levels[i].latticeType, Level::LatticeType::normal);
    }
    EXPECT_EQ(assets.daily.levels[2].latticeType, Level::LatticeType::daily_puzzle);
    // Seeds of one item rise in list order and start at the item's base.
    EXPECT_GE(assets.main.levels[0].seed, 1);
    // Levels 0, 1 and 3 are the ones made from item 0; level 2 comes from item 1 and has its own
    // base.
    EXPECT_LT(assets.main.levels[0].seed, assets.main.levels[1].seed);
    EXPECT_LT(assets.main.levels[1].seed, assets.main.levels[3].seed);
    EXPECT_GE(assets.main.levels[2].seed, 500000);
    // The bounds are the first and last level that use the item, both included. Item 0 serves
    // levels 0, 1 and 3, which gives 0 to 3, and the range of item 1 may overlap it.
    EXPECT_EQ(assets.mainDefinition.items[0].levelIndexBounds, (IntPair{0, 3}));
    EXPECT_EQ(assets.mainDefinition.items[1].levelIndexBounds, (IntPair{2, 4}));
    LevelAssetCheck::Options options;
    options.screen = true;
    // An empty result means that no problem was found, with the screening repeated as part of the
    // check.
    EXPECT_EQ(LevelAssetCheck::FirstProblem(assets, options), std::nullopt);
    // The same plan gives the same assets whatever the thread count.
    const auto again = LevelListBuilder::Build(main, daily, 1, [](const std::string&) {});
    EXPECT_EQ(again.main, assets.main);
    EXPECT_EQ(again.daily, assets.daily);
}

TEST(LevelsTool, BuildRefusesAFolderItCannotWriteBeforeScreening) {
    const auto folder = TemporaryFolder("build");
    // A plain file stands where a parent folder is needed. That stops the creation for any user,
    // whereas a folder without write permission would not stop an administrator.
    std::ofstream(folder / "file") << "not a folder";
    const auto result = RunTool({"build", "--dir", (folder / "file" / "levels").string()});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.err.find("error: "), 0U) << result.err;
    EXPECT_NE(result.err.find("cannot be created"), std::string::npos) << result.err;
    // Exactly one line of errors means the tool gave up before reporting any progress of the
    // screening.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    std::filesystem::remove_all(folder);
}

TEST(LevelsTool, CheckNamesTheFirstBadEntry) {
    const auto [main, daily] = SmallPlans();
    auto assets = LevelListBuilder::Build(main, daily, 4, [](const std::string&) {});
    const auto folder = TemporaryFolder("check");
    std::string error;
    ASSERT_TRUE(assets.Save(folder, error)) << error;
    const auto good = RunTool({"check", "--dir", folder.string(), "--screen"});
    EXPECT_EQ(good.code, 0) << good.err;
    EXPECT_EQ(good.out, "ok: 5 main levels over 2 design items, 3 daily puzzles over 1 design items\n");
    // An entry's index must equal its place in the list, so a 9 at place 3 is the first bad entry.
    assets.main.levels[3].levelIndex = 9;
    ASSERT_TRUE(assets.Save(folder, error)) << error;
    const auto bad = RunTool({"check", "--dir", folder.string()});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("gameDesign.levels.json: levels[3]"), std::string::npos) << bad.err;
    // The bad main entry is still on disk, yet the cut-off daily file is what gets reported: the
    // files must all parse before entries are checked.
    std::ofstream(folder / "DailyPuzzle.levels.json") << "{\"levels\": [1, 2";
    const auto broken = RunTool({"check", "--dir", folder.string()});
    EXPECT_EQ(broken.code, 1);
    EXPECT_NE(broken.err.find("DailyPuzzle.levels.json: invalid JSON"), std::string::npos) << broken.err;
    std::filesystem::remove_all(folder);
}

TEST(LevelsTool, CodePrintsACodeThatDecodesBackAndRefusesTypos) {
    const std::string assets = std::string(VELMO_SOURCE_DIR) + "/assets/levels";
    const auto encoded = RunTool({"code", "--seed", "500000235", "--item", "2"});
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    // Drops the line break, so that the code can be passed back as an argument.
    const std::string code = encoded.out.substr(0, encoded.out.size() - 1);
    const auto decoded = RunTool({"code", "--dir", assets, code});
    EXPECT_EQ(decoded.code, 0) << decoded.err;
    EXPECT_EQ(decoded.out, code + ": main item 2 seed 500000235\n");

    std::string typo = code;
    // Picks a digit that is sure to differ: a 7 becomes 8 and anything else becomes 7. Always
    // writing a 7 could leave the code unchanged.
    typo[3] = typo[3] == '7' ? '8' : '7';
    const auto refused = RunTool({"code", "--dir", assets, code, typo});
    EXPECT_EQ(refused.code, 1);
    // The good code in the same run is still printed; the mistyped one only adds its message and
    // turns the exit code to 1.
    EXPECT_EQ(refused.out, decoded.out);
    EXPECT_NE(refused.err.find(typo + ": the code is mistyped"), std::string::npos) << refused.err;
}

TEST(LevelsTool, CodeRefusesAnItemTheDefinitionLacks) {
    const std::string assets = std::string(VELMO_SOURCE_DIR) + "/assets/levels";
    // Encoding accepts 255 without looking at a definition. Whether the item exists is decided on
    // decoding, against the lists in --dir.
    const auto encoded = RunTool({"code", "--seed", "1", "--item", "255", "--daily"});
    ASSERT_EQ(encoded.code, 0) << encoded.err;
    const auto decoded = RunTool({"code", "--dir", assets, encoded.out.substr(0, encoded.out.size() - 1)});
    EXPECT_EQ(decoded.code, 1);
    EXPECT_NE(decoded.err.find("the daily definition has no design item 255"), std::string::npos)
        << decoded.err;
}

TEST(LevelsTool, CodeListsEveryShippedLevel) {
    const auto listed =
        RunTool({"code", "--list", "--dir", std::string(VELMO_SOURCE_DIR) + "/assets/levels"});
    ASSERT_EQ(listed.code, 0) << listed.err;
    EXPECT_EQ(listed.out.rfind("main 0 ", 0), 0U) << listed.out;
    // The leading line break ties the match to the start of a line, and shows that the daily
    // levels come after main ones.
    EXPECT_NE(listed.out.find("\ndaily 0 "), std::string::npos);
}
