// Autoplay on level assets that break what the game relies on: it refuses empty lists at start
// and stops, with a message, on a level whose board cannot be played.
#include "app/autoplay/AutoplayRun.h"
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "features/board/api/BoardBehaviour.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <functional>
#include <sstream>
#include <string>

using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Velmo::Testing::ReadBytes;
using Velmo::Testing::TempDir;
using Velmo::Testing::WriteBytes;

namespace {

using Json = nlohmann::json;

// A copy of the shipped assets, with one level file changed, that the game reads instead.
class HostileAssets {
public:
    // `file` is a name under assets/levels. The whole tree is copied first, then that one file is
    // parsed, handed to `change` and written back, so it stays well-formed JSON and only its
    // content is hostile. The variable is set last, when the copy is complete, and a game started
    // while this object lives reads the copy.
    HostileAssets(const std::string& file, const std::function<void(Json&)>& change) {
        std::filesystem::copy(std::filesystem::path(VELMO_SOURCE_DIR) / "assets", _dir.Path() / "assets",
                              std::filesystem::copy_options::recursive);
        const auto path = _dir.Path() / "assets" / "levels" / file;
        Json json = Json::parse(ReadBytes(path));
        change(json);
        WriteBytes(path, json.dump());
        // The environment belongs to the whole process, so of two instances alive at once the
        // later one would decide for both; the tests hold one at a time.
        setenv("VELMO_ASSETS", (_dir.Path() / "assets").c_str(), 1);
    }
    // The body runs before _dir is destroyed, so the variable is gone before the directory it
    // names.
    ~HostileAssets() { unsetenv("VELMO_ASSETS"); }
    // A copy would clear the variable in its own destructor while the first object still needs it.
    HostileAssets(const HostileAssets&) = delete;
    HostileAssets& operator=(const HostileAssets&) = delete;

    // The data directory lies beside the copied assets, so each run starts from its own data and
    // not from what an earlier case saved.
    std::filesystem::path Data() const { return _dir.Path() / "data"; }

private:
    TempDir _dir;
};

struct Outcome {
    int code;
    std::string out;
};

// Taking the assets by reference makes a caller build them first, so VELMO_ASSETS is already set
// when the run starts. What the run writes to its stream is returned beside the exit code; log
// messages are not in it and are checked through a LogCapture.
Outcome Autoplay(const HostileAssets& assets, int levels) {
    AutoplayRunOptions options;
    options.dataDir = assets.Data();
    options.levels = levels;
    std::ostringstream out;
    const int code = RunAutoplay(options, out);
    return {code, out.str()};
}

// Code 2 stands for a refusal at start, apart from the 1 that the next test expects when a board
// cannot be played.
TEST(HostileLevels, AnEmptyLevelListIsRefusedAtStart) {
    for (const char* file : {"gameDesign.levels.json", "DailyPuzzle.levels.json"}) {
        // A new capture for each file, so the second check cannot pass on the message logged for
        // the first.
        LogCapture log;
        const HostileAssets assets(file, [](Json& json) { json["levels"] = Json::array(); });
        const auto outcome = Autoplay(assets, 2);
        EXPECT_EQ(outcome.code, 2) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(file) + ": the level list holds no level"))
            << log.AllText();
    }
}

// Two levels are asked for, yet each case must end at level index 0 with code 1 and nothing
// written to the stream.
TEST(HostileLevels, AutoplayStopsWithAMessageOnABoardThatCannotBePlayed) {
    const struct {
        const char* name;
        std::function<void(Json&)> change;
        // Cases that give no third value change the definition file; only "difficulty 999" names
        // the level list instead.
        const char* file = "gameDesign.definition.json";
    } cases[] = {
        {"no design item", [](Json& json) { json["items"] = Json::array(); }},
        {"difficulty 999", [](Json& json) { json["levels"][0]["difficultyIndex"] = 999; },
         "gameDesign.levels.json"},
        {"0x0",
         [](Json& json) {
             json["items"][0]["size"] = {{"x", 0}, {"y", 0}};
         }},
        {"-3x5",
         [](Json& json) {
             json["items"][0]["size"] = {{"x", -3}, {"y", 5}};
         }},
        {"1x1",
         [](Json& json) {
             json["items"][0]["size"] = {{"x", 1}, {"y", 1}};
             json["items"][0]["emtpyCellBounds"] = {{"x", 0}, {"y", 0}};
         }},
        {"256x256",
         [](Json& json) {
             json["items"][0]["size"] = {{"x", 256}, {"y", 256}};
         }},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const HostileAssets assets(c.file, c.change);
        const auto outcome = Autoplay(assets, 2);
        EXPECT_EQ(outcome.code, 1) << c.name;
        EXPECT_EQ(outcome.out, "") << c.name;
        // The text stops before the difficulty's value, because that differs between cases: one of
        // them sets it to 999.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "levelIndex: 0, difficultyIndex:")) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be played")) << c.name << "\n" << log.AllText();
    }
}

// The test owns the runtime and calls PlayAutoplay on it, where the other tests call RunAutoplay,
// so that the scene can still be inspected after the run has stopped with 1.
TEST(HostileLevels, TheGameShowsANoticeInPlaceOfABoardThatCannotBePlayed) {
    const HostileAssets assets("gameDesign.definition.json", [](Json& json) {
        json["items"][0]["size"] = {{"x", 1}, {"y", 1}};
        json["items"][0]["emtpyCellBounds"] = {{"x", 0}, {"y", 0}};
    });
    // Declared after `assets` and so destroyed before it: the variable and the copied files
    // outlast the runtime.
    GameRuntime runtime(assets.Data());
    AutoplayRunOptions options;
    std::ostringstream out;
    EXPECT_EQ(PlayAutoplay(runtime, options, out), 1);
    ASSERT_NE(runtime.Game(), nullptr);
    auto* notice = runtime.Game()->board->Owner().Find("UnplayableNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveInHierarchy());
    const auto* label = notice->GetComponent<Velmo::Engine::Label>();
    ASSERT_NE(label, nullptr);
    // In the player's language, whichever the machine gives.
    EXPECT_FALSE(label->Text().empty());
}

}  // namespace
