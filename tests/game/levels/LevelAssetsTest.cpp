/*
 * Checks level data from two sides, its JSON text and the rules it must keep. The text tests send
 * level lists and definitions through LevelAssetJson, LevelListReader and LevelAssetSet, then
 * compare whole values or look for the part of the error that names the faulty place. The rule
 * tests start from ValidAssets, a small set that passes, change it and expect LevelAssetCheck to
 * name the change. Tests that touch the disk each use a folder of their own under the system's
 * temporary directory, so they share no files.
 */
#include "game/levels/LevelAssetCheck.h"
#include "game/levels/LevelAssetJson.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/LevelListReader.h"

#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Velmo::Common::LevelDesign;
using LatticeType = Level::LatticeType;

namespace {

// 25 cells less 2 to 5 holes leave paths of 20 to 23 cells, far below the 99-cell bound. Two tests
// lean on single fields: ignoreKnownEnd must be true for the malformed-definition test to find its
// text, and maxSolution must be high enough for the unchanged set to pass screening.
GameDesignDefinition::Item SmallItem() {
    auto item = DesignItem({5, 5}, {2, 5});
    item.levelIndexBounds = {0, 2};
    item.maxEmptyGroupSize = 3;
    item.maxSolution = 1000;
    item.ignoreKnownEnd = true;
    return item;
}

// Seeds 0 and 10 generate 5 x 5 boards with 2 to 5 holes; seed 1 does not.
LevelAssetSet ValidAssets() {
    // Each levelIndex equals the level's position in its list, and difficultyIndex picks an item
    // of the definition that goes with the list. The daily level uses difficulty 1, so the daily
    // definition needs its second item. If a seed, size or hole bound changes here, the set may
    // stop being valid and the tests that break one thing may then see a different problem first.
    LevelAssetSet assets;
    assets.mainDefinition.items = {SmallItem()};
    assets.dailyDefinition.items = {SmallItem(), SmallItem()};
    assets.main.levels = {{0, 0, 0, LatticeType::normal}, {10, 1, 0, LatticeType::normal}};
    assets.daily.levels = {{10, 0, 1, LatticeType::daily_puzzle}};
    return assets;
}

// Uses the default options; nullopt means that no problem was found. Tests that need a pool size
// or screening call FirstProblem themselves.
std::optional<std::string> Problem(const LevelAssetSet& assets) {
    return LevelAssetCheck::FirstProblem(assets, {});
}

// Clears what an earlier run left behind but does not create the folder. The round trip leaves
// that to Save, the missing-file test needs the folder to be absent, and the FIFO test creates it
// itself.
std::filesystem::path TemporaryFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / ("velmo-levels-test-" + name);
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

TEST(LevelAssets, SaveAndLoadRoundTripEveryField) {
    auto assets = ValidAssets();
    // A reference into the daily items, read again after loading. It stays valid because only the
    // main level list grows in between.
    auto& item = assets.dailyDefinition.items[1];
    item.ignoreSimplePath = true;
    item.ignoreEmptyCheck = true;
    item.ignoreResolutionTest = true;
    item.minInnerCount = -3;
    // The two ends of the 32-bit range show that no bound is narrowed or clamped on its way
    // through the text.
    item.levelIndexBounds = {INT32_MIN, INT32_MAX};
    assets.main.levels.push_back({-7, 2, 0, LatticeType::hard});
    const auto folder = TemporaryFolder("roundtrip");
    std::string error;
    ASSERT_TRUE(assets.Save(folder, error)) << error;
    LevelAssetSet loaded;
    ASSERT_TRUE(loaded.Load(folder, error)) << error;
    EXPECT_EQ(loaded.main, assets.main);
    EXPECT_EQ(loaded.daily, assets.daily);
    // Stops the test here on a wrong size, since the next lines index into the items.
    ASSERT_EQ(loaded.dailyDefinition.items.size(), 2U);
    EXPECT_TRUE(loaded.dailyDefinition.items[1].SameFields(item));
    EXPECT_TRUE(loaded.mainDefinition.items[0].SameFields(assets.mainDefinition.items[0]));
    std::filesystem::remove_all(folder);
}

// Pins the exact text: entries indented by four spaces with no blanks inside, a comma after each
// entry but the last, and a newline at the end of the file.
TEST(LevelAssets, LevelListIsOneLevelPerLine) {
    GameDesign design;
    design.levels = {{5, 0, 1, LatticeType::normal}, {6, 1, 0, LatticeType::daily_puzzle}};
    EXPECT_EQ(LevelAssetJson::Format(design),
              "{\n  \"levels\": [\n"
              "    {\"seed\":5,\"levelIndex\":0,\"difficultyIndex\":1,\"latticeType\":\"normal\"},\n"
              "    {\"seed\":6,\"levelIndex\":1,\"difficultyIndex\":0,\"latticeType\":\"daily_puzzle\"}\n"
              "  ]\n}\n");
}

// The tool's own form is streamed and any other is read whole: both give the same levels.
TEST(LevelAssets, EveryFormOfAListReadsTheSameLevels) {
    GameDesign expected;
    expected.levels = {{-5, 0, 1, LatticeType::normal}, {2147483647, 1, 0, LatticeType::daily_puzzle}};
    // The null entry stands for the tool's own text, which is only formatted below. The others are
    // a compact list with its members in another order, a list with unknown members to be skipped,
    // and one that gives "seed" twice, where the later value, -5, must win over 9.
    const char* const texts[] = {
        nullptr,
        "{\"levels\":[{\"latticeType\":\"normal\",\"difficultyIndex\":1,\"levelIndex\":0,\"seed\":-5},"
        "{\"difficultyIndex\":0,\"seed\":2147483647,\"latticeType\":\"daily_puzzle\",\"levelIndex\":1}]}",
        "{\"note\": true, \"levels\": [{\"seed\": -5, \"levelIndex\": 0, \"difficultyIndex\": 1, "
        "\"latticeType\": \"normal\", \"extra\": [1, {}]}, {\"seed\": 2147483647, \"levelIndex\": 1, "
        "\"difficultyIndex\": 0, \"latticeType\": \"daily_puzzle\"}]}",
        "{\"levels\": [{\"seed\": 9, \"seed\": -5, \"levelIndex\": 0, \"difficultyIndex\": 1, "
        "\"latticeType\": \"normal\"}, {\"seed\": 2147483647, \"levelIndex\": 1, \"difficultyIndex\": 0, "
        "\"latticeType\": \"daily_puzzle\"}], \"levels2\": null}",
    };
    const std::string formatted = LevelAssetJson::Format(expected);
    // Asks the streaming reader directly. ParseGameDesign alone could not show this, because
    // reading the text whole would give the same levels.
    EXPECT_EQ(LevelListReader::Read(formatted), expected) << "the tool's form is streamed";
    for (const char* text : texts) {
        GameDesign design;
        std::string error;
        const std::string_view input = text != nullptr ? std::string_view(text) : std::string_view(formatted);
        ASSERT_TRUE(LevelAssetJson::ParseGameDesign(input, "list.json", design, error)) << input << error;
        EXPECT_EQ(design, expected) << input;
    }
}

TEST(LevelAssets, MalformedLevelListsNameTheSourceAndTheEntry) {
    // Each pair is an input and a part of the message it must give. The integer cases sit right
    // outside the 32-bit range: 2147483648 is one above the largest value and -2147483649 one
    // below the smallest.
    const std::pair<const char*, const char*> cases[] = {
        {"", "list.json: invalid JSON"},
        {"{\"levels\": [", "list.json: invalid JSON: parse error at line 1"},
        {"[]", "list.json: (root): expected an object"},
        {"{}", "list.json: (root): missing field \"levels\""},
        {"{\"levels\": 3}", "list.json: levels: expected a list"},
        {"{\"levels\": [7]}", "list.json: levels[0]: expected an object"},
        {"{\"levels\": [{\"seed\": 1, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": "
         "\"normal\"}, "
         "{\"seed\": 2, \"levelIndex\": 1, \"difficultyIndex\": 0}]}",
         "list.json: levels[1]: missing field \"latticeType\""},
        {"{\"levels\": [{\"seed\": 1.5, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": "
         "\"normal\"}]}",
         "levels[0].seed: expected a 32-bit integer, found 1.5"},
        {"{\"levels\": [{\"seed\": 2147483648, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": "
         "\"normal\"}]}",
         "levels[0].seed: expected a 32-bit integer"},
        {"{\"levels\": [{\"seed\": -2147483649, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": "
         "\"normal\"}]}",
         "levels[0].seed: expected a 32-bit integer"},
        {"{\"levels\": [{\"seed\": 1, \"levelIndex\": \"0\", \"difficultyIndex\": 0, \"latticeType\": "
         "\"normal\"}]}",
         "levels[0].levelIndex: expected a 32-bit integer, found \"0\""},
        {"{\"levels\": [{\"seed\": 1, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": "
         "\"weekly\"}]}",
         "levels[0].latticeType: \"weekly\" is not a lattice type"},
        {"{\"levels\": [{\"seed\": 1, \"levelIndex\": 0, \"difficultyIndex\": 0, \"latticeType\": 1}]}",
         "levels[0].latticeType: 1 is not a lattice type"},
    };
    for (const auto& [text, expected] : cases) {
        GameDesign design;
        // The list starts with a level that is in none of the inputs, so a parser that clears it
        // or fills it halfway before failing is noticed.
        design.levels = {{1, 2, 3, LatticeType::easy}};
        const auto before = design;
        std::string error;
        EXPECT_FALSE(LevelAssetJson::ParseGameDesign(text, "list.json", design, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        EXPECT_EQ(design, before) << "a failed parse leaves the list as it was";
    }
}

TEST(LevelAssets, MalformedDefinitionsNameTheItemAndField) {
    // The path in the message grows with the depth of the fault: the item when a whole field is
    // missing, the field when one of its members is missing or it has the wrong kind.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"items\": [{}]}", "defs.json: items[0]: missing field \"levelIndexBounds\""},
        {"{\"items\": [{\"levelIndexBounds\": {\"x\": 0}}]}",
         "items[0].levelIndexBounds: missing field \"y\""},
        {"{\"items\": [{\"levelIndexBounds\": [0, 1]}]}", "items[0].levelIndexBounds: expected an object"},
    };
    for (const auto& [text, expected] : cases) {
        GameDesignDefinition definition;
        std::string error;
        EXPECT_FALSE(LevelAssetJson::ParseGameDesignDefinition(text, "defs.json", definition, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
    GameDesignDefinition definition{{SmallItem()}};
    auto text = LevelAssetJson::Format(definition);
    // 21 is the length of "ignoreKnownEnd":true with its quotes: 16 for the quoted name, 1 for the
    // colon and 4 for the value. If the formatter put a blank after the colon, find would give
    // npos and replace would throw.
    text.replace(text.find("\"ignoreKnownEnd\":true"), 21, "\"ignoreKnownEnd\":1");
    std::string error;
    EXPECT_FALSE(LevelAssetJson::ParseGameDesignDefinition(text, "defs.json", definition, error));
    EXPECT_NE(error.find("items[0].ignoreKnownEnd: expected true or false, found 1"), std::string::npos)
        << error;
}

TEST(LevelAssets, MissingFileIsNamed) {
    // The folder does not exist, so Load fails on a file it cannot open and must say which one.
    const auto folder = TemporaryFolder("missing");
    LevelAssetSet assets;
    std::string error;
    EXPECT_FALSE(assets.Load(folder, error));
    EXPECT_NE(error.find("gameDesign.levels.json: cannot be opened"), std::string::npos) << error;
}

TEST(LevelAssets, AListThatIsNoRegularFileIsNamedUnread) {
    const auto folder = TemporaryFolder("fifo");
    std::filesystem::create_directories(folder);
    const auto fifo = folder / "gameDesign.levels.json";
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does. Load therefore has to look at the kind of file before it opens it, or this test
    // would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LevelAssetSet assets;
    std::string error;
    EXPECT_FALSE(assets.Load(folder, error));
    EXPECT_NE(error.find(fifo.string() + " is not a regular file (it is a FIFO)"), std::string::npos)
        << error;
}

TEST(LevelAssetCheck, ValidAssetsPass) {
    EXPECT_EQ(Problem(ValidAssets()), std::nullopt);
}

TEST(LevelAssetCheck, NamesTheFirstBrokenInvariant) {
    // One way to break the valid set, with a part of the message expected for it. The name is
    // printed when the case fails.
    struct Case {
        const char* name;
        std::function<void(LevelAssetSet&)> breakIt;
        const char* expected;
    };
    // FirstProblem reports one problem, so each change must be the first it meets. Some cases
    // expect only the file and the entry, others the whole sentence with its numbers.
    const Case cases[] = {
        {"position", [](LevelAssetSet& a) { a.main.levels[1].levelIndex = 5; },
         "gameDesign.levels.json: levels[1] (seed: 10, levelIndex: 5, difficultyIndex: 0): levelIndex is 5, "
         "its position 1"},
        {"main difficulty", [](LevelAssetSet& a) { a.main.levels[0].difficultyIndex = 1; },
         "gameDesign.levels.json: levels[0] (seed: 0, levelIndex: 0, difficultyIndex: 1): difficultyIndex is "
         "outside the 1 design items"},
        {"negative difficulty", [](LevelAssetSet& a) { a.daily.levels[0].difficultyIndex = -1; },
         "DailyPuzzle.levels.json: levels[0]"},
        {"failing seed", [](LevelAssetSet& a) { a.main.levels[1].seed = 1; },
         "levels[1] (seed: 1, levelIndex: 1, difficultyIndex: 0): the seed does not generate a board"},
        {"daily kind in main list",
         [](LevelAssetSet& a) { a.main.levels[0].latticeType = LatticeType::daily_puzzle; },
         "levels[0] (seed: 0, levelIndex: 0, difficultyIndex: 0): latticeType daily_puzzle does not belong"},
        {"main kind in daily list",
         [](LevelAssetSet& a) { a.daily.levels[0].latticeType = LatticeType::normal; },
         "DailyPuzzle.levels.json: levels[0]"},
        {"99-cell bound",
         [](LevelAssetSet& a) {
             // The longest path comes from the fewest holes: 11 x 10 cells less 2 holes give the
             // 108 in the message.
             a.mainDefinition.items[0].size = {11, 10};
         },
         "gameDesign.definition.json: items[0] (levelIndexBounds: (0, 2), size: (11, 10), emtpyCellBounds: "
         "(2, 5)): "
         "paths of up to 108 cells exceed the 99-cell bound"},
        {"100 cells",
         [](LevelAssetSet& a) {
             // With no holes required the path may fill all 100 cells, one more than the bound
             // allows.
             a.mainDefinition.items[0] = DesignItem({10, 10}, {0, 4});
         },
         "paths of up to 100 cells exceed the 99-cell bound"},
        {"hole bounds",
         [](LevelAssetSet& a) {
             // The lower bound lies above the upper one, so no hole count fits.
             a.dailyDefinition.items[1].emtpyCellBounds = {6, 5};
         },
         "DailyPuzzle.definition.json: items[1]"},
        {"one-cell path",
         [](LevelAssetSet& a) {
             // The upper limit for holes is the cell count less 2, so a path keeps at least two
             // cells. For a single cell that is 1 - 2 = -1, and no bounds can satisfy it.
             a.mainDefinition.items[0] = DesignItem({1, 1}, {0, 0});
         },
         "emtpyCellBounds must satisfy 0 <= x <= y <= -1 (the board's 1 cells"},
        {"holes leave one cell",
         [](LevelAssetSet& a) {
             // 9 cells less 2 give the limit of 7; with 8 holes one cell would be left.
             a.mainDefinition.items[0] = DesignItem({3, 3}, {0, 8});
         },
         "emtpyCellBounds must satisfy 0 <= x <= y <= 7"},
        {"negative size",
         [](LevelAssetSet& a) {
             // The size has to be refused by itself, before a cell count is worked out from it and
             // blamed instead.
             a.mainDefinition.items[0].size = {-3, 5};
         },
         "size must be at least 1 x 1"},
        {"empty size",
         [](LevelAssetSet& a) {
             a.mainDefinition.items[0].size = {0, 5};
         },
         "size must be at least 1 x 1"},
        {"empty main list", [](LevelAssetSet& a) { a.main.levels.clear(); },
         "gameDesign.levels.json: no level"},
        {"no items", [](LevelAssetSet& a) { a.dailyDefinition.items.clear(); },
         "DailyPuzzle.definition.json: no design item"},
    };
    for (const auto& c : cases) {
        // A fresh set for each case, so that one change cannot hide or cause the next problem.
        auto assets = ValidAssets();
        c.breakIt(assets);
        const auto problem = Problem(assets);
        // Ends the test when nothing was found, because the next line reads through the optional.
        ASSERT_TRUE(problem) << c.name;
        EXPECT_NE(problem->find(c.expected), std::string::npos) << c.name << ": " << *problem;
    }
    // 98 path cells pass the 99-cell bound but not a smaller pool.
    auto assets = ValidAssets();
    // 10 x 10 cells less at least 2 holes give paths of up to 98 cells: within the bound of 99,
    // over the pool of 90 set below.
    assets.mainDefinition.items[0].size = {10, 10};
    assets.mainDefinition.items[0].emtpyCellBounds = {2, 60};
    // One level has to stay, since an empty main list is a problem of its own.
    assets.main.levels.resize(1);
    LevelAssetCheck::Options options;
    options.cellPool = 90;
    const auto problem = LevelAssetCheck::FirstProblem(assets, options);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("exceed the pool of 90 cells"), std::string::npos) << *problem;
}

TEST(LevelAssetCheck, ScreeningModeRejectsLevelsTheirItemWouldNotAccept) {
    auto assets = ValidAssets();
    LevelAssetCheck::Options options;
    options.screen = true;
    // The unchanged set must pass with screening on; otherwise the rejection below would not show
    // that maxSolution caused it.
    EXPECT_EQ(LevelAssetCheck::FirstProblem(assets, options), std::nullopt);
    // Main level 0 has difficultyIndex 0, so it is judged by this item. With no solutions allowed,
    // the message must give the solutions as the reason.
    assets.mainDefinition.items[0].maxSolution = 0;
    const auto problem = LevelAssetCheck::FirstProblem(assets, options);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find(
                  "levels[0] (seed: 0, levelIndex: 0, difficultyIndex: 0): screening rejects it: solutions"),
              std::string::npos)
        << *problem;
}
