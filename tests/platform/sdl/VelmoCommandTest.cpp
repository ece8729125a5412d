// The velmo program's command line, run headless (no display needed).
#include "app/runtime/GameRuntime.h"
#include "app/scenes/gallery/GalleryScene.h"
#include "engine/input/InputLog.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessRunner.h"
#include "tests/platform/sdl/VelmoProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

using namespace Velmo::Engine;
using namespace VelmoTest;

namespace {

// Puts --gallery ahead of the given arguments. Tests that need the program without the gallery,
// such as the autoplay ones, call RunProcess directly.
ProcessResult RunVelmo(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment = {}) {
    std::vector<std::string> all{"--gallery"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProcess(VELMO_PROGRAM, all, environment);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Where the gallery's play button sits on the headless screen.
Vector2 PlayButtonCentre() {
    // Builds the gallery in the test's own process and asks its layout, so the tap follows the
    // button if the scene changes. It hits only as long as the program lays the gallery out on a
    // screen of the same size.
    GameRuntime runtime(std::filesystem::temp_directory_path());
    Velmo::Headless::HeadlessRunner runner;
    runtime.StartGallery();
    const auto* rect =
        runtime.Scenes().Active().Find(GalleryScene::PlayButtonPath)->GetComponent<RectTransform>();
    // The centre is in the button's own coordinates until LocalToScreen turns it into a screen
    // position, which is what pointer events carry.
    return rect->LocalToScreen().Apply(rect->LocalRect().Center());
}

}  // namespace

TEST(VelmoCommand, RunsTheAskedFramesHeadlessAndExitsCleanly) {
    TempFolder data;
    const auto result = RunVelmo({"--headless", "--frames", "30", "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // 30 frames in 0.500 s means that engine time advances by 1/60 s a frame.
    EXPECT_TRUE(Contains(result.output, "headless: 30 frames, 0.500 s of engine time")) << result.output;
}

TEST(VelmoCommand, WithoutADisplayRunsHeadless) {
    TempFolder data;
    // --headless is left out on purpose: the two empty variables alone must lead to the headless
    // run.
    const auto result =
        RunVelmo({"--frames", "5", "--data-dir", data.Path().string()}, {"DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(Contains(result.output, "no display: running headless")) << result.output;
    EXPECT_TRUE(Contains(result.output, "headless: 5 frames")) << result.output;
}

// SDL would otherwise fall back on its off-screen driver and play in a window nobody sees.
TEST(VelmoCommand, ADisplayThatCannotBeOpenedIsAClearErrorNotAnInvisibleRun) {
    const TempFolder data;
    // SDL_VIDEODRIVER is emptied so that a driver chosen in the surroundings of the test run does
    // not decide the outcome. DISPLAY names a display, so this is not the case above where none is
    // set.
    const auto result = RunProcess(VELMO_PROGRAM, {"--frames", "5", "--data-dir", data.Path().string()},
                                   {"DISPLAY=:65000", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    // A display that fails gives exit code 1, while arguments the program refuses give 2.
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_TRUE(Contains(result.output, "cannot open the display :65000")) << result.output;
    EXPECT_TRUE(Contains(result.output, "--headless")) << result.output;
    EXPECT_FALSE(Contains(result.output, "window: 540x960")) << result.output;
}

TEST(VelmoCommand, CreatesTheDataFolder) {
    TempFolder data;
    // Neither of the two levels exists yet, so the program has to create the parent as well.
    const auto folder = data.Path() / "nested" / "velmo";
    EXPECT_EQ(RunVelmo({"--headless", "--frames", "1", "--data-dir", folder.string()}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(VelmoCommand, AReplayedTapPlaysItsSoundAndAReplayedQuitEndsTheRun) {
    TempFolder data;
    const Vector2 play = PlayButtonCentre();
    const auto recording = data.Path() / "tap.txt";
    // Each entry is a frame number and its event. The press and release share frame 3 and keep
    // their order in the list. SaveInputLog returns an error text, which is empty on success.
    ASSERT_EQ(SaveInputLog(recording, {{3, InputEvent::PointerDown(0, play)},
                                       {3, InputEvent::PointerUp(0, play)},
                                       {20, InputEvent::Quit()}}),
              "");
    // No --frames is given, so it is the recorded quit that ends the run.
    const auto result =
        RunVelmo({"--headless", "--replay", recording.string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Frames count from 0, so a quit on frame 20 ends the run after 21 frames.
    EXPECT_TRUE(Contains(result.output, "headless: 21 frames")) << result.output;
    EXPECT_TRUE(Contains(result.output, "2 sounds played (titleApparition, buttonPlay), quit requested"))
        << result.output;
}

TEST(VelmoCommand, RecordsWhatItHandledToAFile) {
    TempFolder data;
    const auto recording = data.Path() / "session.txt";
    const auto result = RunVelmo(
        {"--headless", "--frames", "3", "--record", recording.string(), "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // Nothing is pressed in this run, yet the file must still be written in a form that
    // LoadInputLog accepts.
    const auto read = LoadInputLog(recording);
    EXPECT_TRUE(read.Ok()) << read.error;
    EXPECT_TRUE(Contains(result.output, "recorded 0 events to")) << result.output;
}

TEST(VelmoCommand, RefusesWhatItCannotUseWithAClearMessage) {
    TempFolder data;
    const auto garbled = data.Path() / "garbled.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program starts. The file exists, so it is its content that gets refused; a missing one is
    // tried further down.
    std::ofstream(garbled) << "velmo-input 1\n3 dance 0 1 2\n";
    // An ordinary file standing where the data folder should be.
    const auto aFile = data.Path() / "a-file";
    std::ofstream(aFile) << "x";
    const std::string dir = data.Path().string();
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // Each case has one thing wrong. In the last two, 20000 is above the limit of 10000, and a
    // band of 400 is more than a third of the 960 high window, which is 320. The recording case
    // shows that a path which cannot be written is refused before the frames run, not after.
    const Case cases[] = {
        {{"--headless", "--replay", garbled.string(), "--data-dir", dir}, 2, "cannot replay"},
        {{"--headless", "--screenshot", (data.Path() / "x.png").string(), "--data-dir", dir},
         2,
         "--screenshot needs a window"},
        {{"--headless", "--data-dir", aFile.string()}, 2, "cannot use the data folder"},
        {{"--headless", "--frames", "2", "--record", (data.Path() / "missing" / "r.txt").string(),
          "--data-dir", dir},
         2,
         "cannot save the recording"},
        {{"--window", "540x20000", "--data-dir", dir},
         2,
         "--window wants sides from 100 to 10000, got '540x20000'"},
        {{"--window", "540x960", "--safe-area=400,0", "--data-dir", dir},
         2,
         "--safe-area wants bands from 0 to a third"},
    };
    for (const Case& c : cases) {
        const auto result = RunVelmo(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.message << "\n" << result.output;
        EXPECT_TRUE(Contains(result.output, c.message)) << result.output;
        // The summary of a headless run starts with this word and colon, so its absence shows that
        // no run was completed.
        EXPECT_FALSE(Contains(result.output, "headless:")) << "it must not run: " << c.message;
    }
    // Naming the type of the first element fixes it for the whole list. These cases pin down the
    // exit code but not the wording of the message.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--after-frames", "5"},
                                                      {"--frames", "0"},
                                                      {"--frames", "many"},
                                                      {"--replay", (data.Path() / "none.txt").string()},
                                                      {"--bogus"}}) {
        const auto result = RunVelmo(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.front() << "\n" << result.output;
        EXPECT_FALSE(Contains(result.output, "headless:")) << "it must not run: " << arguments.front();
    }
}

TEST(VelmoCommand, TellsItsVersion) {
    const auto result = RunVelmo({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(Contains(result.output, std::string("velmo ") + VELMO_VERSION)) << result.output;
}

TEST(VelmoCommand, AutoplayPlaysLevelsAndASecondRunGoesOnFromTheSavedProgress) {
    TempFolder data;
    // Both runs share this data folder, which is how the second one finds the progress of the
    // first. Each plays two levels: 0 and 1, then 2 and 3.
    const std::vector<std::string> arguments{"--headless", "--autoplay", "2", "--data-dir",
                                             data.Path().string()};
    const auto first = RunProcess(VELMO_PROGRAM, arguments, {});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The word after the number keeps level 1 from matching level 10.
    EXPECT_TRUE(Contains(first.output, "level 0 seed ")) << first.output;
    EXPECT_TRUE(Contains(first.output, "level 1 seed ")) << first.output;
    const auto second = RunProcess(VELMO_PROGRAM, arguments, {});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(Contains(second.output, "level 0 seed ")) << second.output;
    EXPECT_TRUE(Contains(second.output, "level 2 seed ")) << second.output;
    EXPECT_TRUE(Contains(second.output, "level 3 seed ")) << second.output;
}

TEST(VelmoCommand, AutoplayNeedsHeadlessAndTheFrameReportNeedsAutoplay) {
    TempFolder data;
    const auto windowed =
        RunProcess(VELMO_PROGRAM, {"--autoplay", "1", "--data-dir", data.Path().string()}, {"DISPLAY=:99"});
    EXPECT_EQ(windowed.exitCode, 2) << windowed.output;
    const auto report = RunProcess(VELMO_PROGRAM, {"--headless", "--frame-report"}, {});
    EXPECT_NE(report.exitCode, 0) << report.output;
}

TEST(VelmoCommand, PrintsThePendingRemindersOfTheSavedGameWithoutMakingAFolder) {
    TempFolder data;
    // One level is played first so that the folder holds a saved game to list reminders from.
    ASSERT_EQ(
        RunProcess(VELMO_PROGRAM, {"--headless", "--autoplay", "1", "--data-dir", data.Path().string()}, {})
            .exitCode,
        0);
    const auto listed = RunProcess(VELMO_PROGRAM, {"--reminders", "--data-dir", data.Path().string()}, {});
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    // The configured reminders of the default configuration, in due order, decoded.
    const std::regex lines(
        "1 \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Your next puzzle is waiting\\. One path, every cell!\n"
        "2 [-0-9]+ [:0-9]+ Your brain misses the paths\\. Come back for a quick level!\n"
        "3 [-0-9]+ [:0-9]+ New boards are ready for you\\. Can you fill them all\\?\n");
    // A search and not a full match, so other output may surround the three lines. They must
    // follow each other directly, and only the first has its date and time checked digit by digit.
    EXPECT_TRUE(std::regex_search(listed.output, lines)) << listed.output;

    // This folder is never created. Listing from it must succeed with nothing to show and must
    // leave the disk as it was.
    const auto missing = data.Path() / "never-played";
    const auto none = RunProcess(VELMO_PROGRAM, {"--reminders", "--data-dir", missing.string()}, {});
    EXPECT_EQ(none.exitCode, 0) << none.output;
    EXPECT_TRUE(Contains(none.output, "no pending reminders")) << none.output;
    EXPECT_FALSE(std::filesystem::exists(missing));
}
