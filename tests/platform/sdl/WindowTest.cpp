// The real window under a virtual X server: velmo draws the gallery or the game, writes a
// screenshot, and the pixels are checked against where the scene model puts each element.
// Skipped, saying so, only when xvfb-run is not installed.
#include "app/autoplay/AutoplayDriver.h"
#include "app/runtime/GameRuntime.h"
#include "app/scenes/gallery/GalleryScene.h"
#include "engine/input/InputLog.h"
#include "engine/input/InputRecorder.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/PngFile.h"
#include "tests/platform/sdl/VelmoProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <thread>

using namespace Velmo::Engine;
using namespace VelmoTest;
using Velmo::Sdl::PngFile;
using Velmo::Sdl::RgbaImage;

namespace {

constexpr int ScreenshotFrames = 10;
using Rgb = std::array<int, 3>;

Rgb Bytes(const Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (_xvfbRun.empty())
            GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb): window not tested";
    }

    // Runs velmo in a window on a fresh virtual screen of 24-bit colour. Under the sanitizers,
    // leak checking is off for the windowed program only: the system's GL and D-Bus libraries
    // that SDL loads leak a few blocks even in an empty SDL program. Memory errors still fail.
    ProcessResult RunVelmo(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        arguments.insert(arguments.begin(), "--gallery");
        return RunGame(std::move(arguments), std::move(environment));
    }
    ProcessResult RunGame(const std::vector<std::string>& arguments,
                          std::vector<std::string> environment = {}) {
        std::vector<std::string> all{"-a",          "-s",         "-screen 0 1280x1024x24",
                                     VELMO_PROGRAM, "--data-dir", _data.Path().string()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        environment.push_back("ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
        return RunProcess(_xvfbRun, all, environment);
    }

    std::optional<RgbaImage> Screenshot(const std::vector<std::string>& extra = {}, bool gallery = true,
                                        std::int64_t frames = ScreenshotFrames,
                                        const std::vector<std::string>& environment = {}) {
        const auto file = _data.Path() / "shot.png";
        std::vector<std::string> arguments{"--screenshot", file.string(), "--after-frames",
                                           std::to_string(frames)};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        const auto result = gallery ? RunVelmo(arguments, environment) : RunGame(arguments, environment);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        std::string error;
        auto image = PngFile::Read(file, error);
        EXPECT_TRUE(image) << error << "\n" << result.output;
        return image;
    }

    static Rgb Pixel(const RgbaImage& image, Vector2 screen) {
        const int x = static_cast<int>(std::floor(screen.x));
        const int y = image.height - 1 - static_cast<int>(std::floor(screen.y));
        const std::uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    const std::filesystem::path _xvfbRun = FindXvfbRun();
    TempFolder _data;
};

// A point of an object's rectangle on screen, given as fractions of the rectangle.
Vector2 PointOf(GameObject& object, Vector2 fraction) {
    const auto* rect = object.GetComponent<RectTransform>();
    const Rect local = rect->LocalRect();
    return rect->LocalToScreen().Apply(local.Min() + Scale(local.Size(), fraction));
}

// The gallery as velmo builds it on a screen of the screenshot's size, after the same frames.
struct Model {
    GameRuntime runtime{std::filesystem::temp_directory_path()};
    Velmo::Headless::HeadlessRunner runner;

    explicit Model(const RgbaImage& shot) : runner({shot.width, shot.height}) {
        runtime.StartGallery();
        runtime.Loop().StepFrames(ScreenshotFrames);
    }
    GameObject& Find(std::string_view path) { return *runtime.Scenes().Active().Find(path); }
    Vector2 At(std::string_view path, Vector2 fraction) { return PointOf(Find(path), fraction); }
    Color ColorOf(std::string_view path) { return Find(path).GetComponent<Image>()->color; }
};

// A first launch of the game played headless on the window's screen: consent accepted and the
// board opened by the autoplay driver, its input recorded for the window to replay, then time for
// the board to start.
struct GameModel {
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    TempFolder data;
    GameRuntime runtime{data.Path()};
    Velmo::Headless::HeadlessRunner runner{{Width, Height}};
    InputRecorder recorder;
    std::int64_t frames = 0;

    GameModel() {
        runtime.Input().StartRecording(recorder);
        EXPECT_TRUE(runtime.Start());
        std::ostringstream lines;
        AutoplayDriver driver(runtime, lines);
        EXPECT_TRUE(driver.Run({.levels = 0}));
        runtime.Loop().StepFrames(60);
        runtime.Input().StopRecording();
        frames = runtime.Loop().GetScheduler().FrameCount();
    }
    GameScene& Game() { return *runtime.Game(); }
    static Vector2 At(const Component& component, Vector2 fraction) {
        return PointOf(component.Owner(), fraction);
    }
};

bool Near(const Rgb& a, const Rgb& b, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

std::string Text(const Rgb& c) {
    return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

}  // namespace

TEST_F(Window, TheScreenshotShowsTheGalleryWhereTheSceneModelPutsIt) {
    const auto shot = Screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width * 16, shot->height * 9) << "the phone-portrait window";
    Model model(*shot);

    // Left of the label, clear of the round corners.
    const Rgb play = Pixel(*shot, model.At(GalleryScene::PlayButtonPath, {0.1F, 0.5F}));
    const Rgb green = Bytes(model.ColorOf(GalleryScene::PlayButtonPath));
    EXPECT_TRUE(Near(play, green, 3)) << Text(play) << " instead of " << Text(green);

    const Rgb corner = Pixel(*shot, {2, 2});
    const Rgb background = Bytes(model.Find("Camera").GetComponent<Camera>()->backgroundColor);
    EXPECT_TRUE(Near(corner, background, 3)) << Text(corner) << " instead of " << Text(background);

    // A locked button is drawn faded over the panel.
    const Color grey = model.ColorOf(GalleryScene::LockedButtonPath);
    const Color panel = model.ColorOf("GalleryCanvas/Panel");
    const Color faded = Lerp(panel, Color{grey.r * 0.78F, grey.g * 0.78F, grey.b * 0.78F, 1}, 0.5F);
    const Rgb locked = Pixel(*shot, model.At(GalleryScene::LockedButtonPath, {0.1F, 0.5F}));
    EXPECT_TRUE(Near(locked, Bytes(faded), 4)) << Text(locked) << " instead of " << Text(Bytes(faded));

    // The title's letters: light pixels inside its rectangle.
    const Vector2 low = model.At(GalleryScene::TitlePath, {0, 0});
    const Vector2 high = model.At(GalleryScene::TitlePath, {1, 1});
    int light = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const Rgb c = Pixel(*shot, {static_cast<float>(x), static_cast<float>(y)});
            light += c[0] > 200 && c[1] > 200 && c[2] > 200 ? 1 : 0;
        }
    EXPECT_GT(light, 300) << "the title is written";
}

TEST_F(Window, AReplayedTapBurstsParticlesOverThePlayButton) {
    const auto plain = Screenshot();
    ASSERT_TRUE(plain);
    Model model(*plain);
    const Vector2 centre = model.At(GalleryScene::PlayButtonPath, {0.5F, 0.5F});
    const auto recording = _data.Path() / "tap.txt";
    ASSERT_EQ(SaveInputLog(recording,
                           {{2, InputEvent::PointerDown(0, centre)}, {2, InputEvent::PointerUp(0, centre)}}),
              "");
    const auto tapped = Screenshot({"--replay", recording.string()});
    ASSERT_TRUE(tapped);
    // Warm colours on and around the green button come only from the burst.
    const auto warm = [&](const RgbaImage& image) {
        const Vector2 low = model.At(GalleryScene::PlayButtonPath, {0, 0});
        const Vector2 high = model.At(GalleryScene::PlayButtonPath, {1, 1.6F});
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const Rgb c = Pixel(image, {static_cast<float>(x), static_cast<float>(y)});
                count += c[0] > 200 && c[1] > 100 && c[2] < 120 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(warm(*plain), 0);
    EXPECT_GT(warm(*tapped), 50);
}

TEST_F(Window, AMissingFontStopsTheWindowWithAClearError) {
    const auto result =
        RunVelmo({"--screenshot", (_data.Path() / "x.png").string()}, {"VELMO_FONT=/nonexistent/font.ttf"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("/nonexistent/font.ttf"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("fonts-dejavu-core"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(_data.Path() / "x.png"));
}

TEST_F(Window, TheLiveWindowPlaysAReplayUntilItsQuit) {
    const auto recording = _data.Path() / "quit.txt";
    ASSERT_EQ(SaveInputLog(recording, {{30, InputEvent::Quit()}}), "");
    const auto result = RunVelmo({"--replay", recording.string()});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::smatch drawn;
    ASSERT_TRUE(std::regex_search(result.output, drawn, std::regex(R"(window: (\d+) frames drawn)")))
        << result.output;
    // Frames 0 to 29 of the replay are drawn (frame 30 quits), perhaps with a redraw when the
    // window first shows.
    EXPECT_GE(std::stoi(drawn[1]), 30);
    EXPECT_LE(std::stoi(drawn[1]), 33);
}

TEST_F(Window, AFirstLaunchReplayedInTheWindowOpensTheBoardWhereTheHeadlessGamePutsIt) {
    GameModel model;
    const auto recording = _data.Path() / "first-launch.txt";
    ASSERT_EQ(SaveInputLog(recording, model.recorder.Inputs()), "");
    const auto shot = Screenshot({"--replay", recording.string()}, false, model.frames);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, GameModel::Width);
    ASSERT_EQ(shot->height, GameModel::Height);
    GameScene& game = model.Game();
    ASSERT_TRUE(game.board->IsInputEnabled()) << "the board has started";

    const Rgb hint = Pixel(*shot, GameModel::At(*game.hintButton, {0.1F, 0.5F}));
    const Rgb hintColour = Bytes(game.hintButton->Owner().GetComponent<Image>()->color);
    EXPECT_TRUE(Near(hint, hintColour, 3)) << Text(hint) << " instead of " << Text(hintColour);
    // Each cell's tile, off the lines through its centre and inside its round corners.
    for (CellBehaviour* cell : game.board->Hints()) {
        const Rgb tile = Pixel(*shot, GameModel::At(*cell, {0.25F, 0.25F}));
        const Rgb tileColour = Bytes(cell->Owner().GetComponent<Image>()->color);
        EXPECT_TRUE(Near(tile, tileColour, 3))
            << cell->Owner().Name() << ": " << Text(tile) << " instead of " << Text(tileColour);
    }
}

TEST_F(Window, OpensAtTheAskedSizeWithTheSimulatedNotchPaintedOverTheFrame) {
    const auto shot = Screenshot({"--window", "400x700", "--safe-area=40,20"}, false);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 400);
    ASSERT_EQ(shot->height, 700);
    const Rgb black{0, 0, 0};
    // Screen positions have their origin in the lower-left corner.
    for (const float x : {1.0F, 200.0F, 398.0F}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Pixel(*shot, {x, 700 - 1}), black) << "top of the notch";
        EXPECT_EQ(Pixel(*shot, {x, 700 - 39.5F}), black) << "bottom of the notch";
        EXPECT_NE(Pixel(*shot, {x, 700 - 40.5F}), black) << "the frame under the notch";
        EXPECT_EQ(Pixel(*shot, {x, 0.5F}), black) << "the gesture bar";
        EXPECT_EQ(Pixel(*shot, {x, 19.5F}), black) << "top of the gesture bar";
        EXPECT_NE(Pixel(*shot, {x, 20.5F}), black) << "the frame over the gesture bar";
    }
}

// On X11 the window's coordinates are pixels: the asked size and the notch are logical units, so
// at the desktop's scale they open at that many pixels each, and a scale that is no number is 1.
TEST_F(Window, TheAskedSizeAndTheNotchOpenAtTheDesktopsScale) {
    struct Case {
        const char* variable;
        int scale;
    };
    for (const Case& c : {Case{"GDK_SCALE=2", 2}, Case{"GDK_SCALE=big", 1}}) {
        SCOPED_TRACE(c.variable);
        const auto shot =
            Screenshot({"--window", "300x480", "--safe-area=40,20"}, false, ScreenshotFrames, {c.variable});
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width, 300 * c.scale);
        ASSERT_EQ(shot->height, 480 * c.scale);
        const Rgb black{0, 0, 0};
        const float top = static_cast<float>(shot->height);
        const float notch = 40.0F * static_cast<float>(c.scale);
        EXPECT_EQ(Pixel(*shot, {150, top - notch + 0.5F}), black) << "bottom of the notch";
        EXPECT_NE(Pixel(*shot, {150, top - notch - 0.5F}), black) << "the frame under the notch";
    }
}

namespace {

// The second launch needs no display of its own: the running game raises its window and the
// launch ends before it would open one.
TEST_F(Window, ASecondLaunchOnTheDataFolderRaisesTheRunningGameAndEndsSayingSo) {
    const auto recording = _data.Path() / "quit.txt";
    ASSERT_EQ(SaveInputLog(recording, {{240, InputEvent::Quit()}}), "");
    ProcessResult first;
    std::thread running([&] { first = RunGame({"--replay", recording.string()}); });
    const auto socket = _data.Path() / "velmo.raise";
    for (int tries = 0; tries < 2000 && !std::filesystem::exists(socket); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool listening = std::filesystem::exists(socket);
    const ProcessResult second = RunProcess(VELMO_PROGRAM, {"--data-dir", _data.Path().string()},
                                            {"DISPLAY=:65000", "WAYLAND_DISPLAY="});
    running.join();
    ASSERT_TRUE(listening) << first.output;
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("its window was raised"), std::string::npos) << second.output;
    EXPECT_NE(first.output.find("window: raised for a second launch"), std::string::npos) << first.output;
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket goes with the game";
}

}  // namespace
