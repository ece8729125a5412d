// velmo: the game. Opens a window where a display exists and runs headless otherwise; can record
// the player's input, replay a recording, and write a screenshot after a number of frames.
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ScreenDescription.h"
#include "app/console/DebugConsole.h"
#include "app/runtime/GameClock.h"
#include "app/runtime/GameRuntime.h"
#include "app/runtime/ProgressTransfer.h"
#include "app/runtime/ReminderList.h"
#include "app/runtime/StatisticsReport.h"
#include "engine/input/InputLog.h"
#include "engine/input/InputRecorder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/RaiseChannel.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/levels/LevelCode.h"
#include "platform/analytics/EventsSummary.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/StopSignals.h"
#include "platform/notifications/ChildProcess.h"
#include "platform/notifications/ClosedGameDelivery.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "platform/sdl/SdlOpenAddress.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

using namespace Velmo;
using Engine::Log;

namespace {

// Exit code for input the game refuses (a bad recording, an unusable data folder).
constexpr int BadInput = 2;
constexpr int DefaultHeadlessFrames = 600;
// Counts of frames and levels: a billion frames is half a year of play at 60 frames a second.
constexpr std::int64_t MaxCount = 1'000'000'000;

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path screenshot;
    std::int64_t afterFrames = 1;
    std::filesystem::path record;
    std::filesystem::path replay;
    bool gallery = false;
    std::optional<int> autoplay;
    bool frameReport = false;
    bool keyboard = false;
    bool describe = false;
    std::optional<int> level;
    bool console = false;
    std::optional<std::string> window;
    std::optional<std::string> safeArea;
    bool reminders = false;
    bool deliverReminders = false;
    bool stats = false;
    bool json = false;
    std::optional<std::string> clock;
    bool events = false;
    std::filesystem::path exportFile;
    std::filesystem::path importFile;
    std::optional<std::string> open;
};

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The data folder, created if missing; empty (with the error logged) when it cannot be used.
std::filesystem::path PrepareDataDir(const std::optional<std::filesystem::path>& chosen) {
    if (chosen && chosen->empty()) {
        Log::Error("--data-dir names no folder: give a folder, or leave the flag out for the default one");
        return {};
    }
    const std::filesystem::path dir = chosen ? *chosen : Engine::DefaultDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        Log::Error("cannot use the data folder {}: {}", dir.string(),
                   error ? error.message() : "it is not a folder");
        return {};
    }
    return dir;
}

// This program with the data folder of this run, if one was chosen, then `extra`; empty when the
// program cannot be found again.
std::vector<std::string> VelmoCommand(const Options& options, const std::filesystem::path& dataDir,
                                      std::vector<std::string> extra = {}) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    std::vector<std::string> command{program.string()};
    command.insert(command.end(), extra.begin(), extra.end());
    // Absolute: the user manager runs it from another folder.
    if (options.dataDir)
        command.insert(command.end(), {"--data-dir", std::filesystem::absolute(dataDir).string()});
    return command;
}

bool StartScene(GameRuntime& runtime, const Options& options) {
    if (options.gallery) {
        runtime.StartGallery();
        return true;
    }
    return runtime.Start();
}

int RunHeadless(GameRuntime& runtime, const Options& options) {
    Headless::HeadlessRunner runner;
    if (options.autoplay) {
        AutoplayRunOptions autoplay;
        autoplay.levels = *options.autoplay;
        autoplay.frameReport = options.frameReport;
        autoplay.keyboard = options.keyboard;
        autoplay.stopRequested = [] { return Headless::StopSignals::Raised() != 0; };
        const int result = PlayAutoplay(runtime, autoplay, std::cout);
        if (options.describe) std::cout << DescribeScreen(runtime);
        return result;
    }
    if (!StartScene(runtime, options)) return 1;
    runner.Run(runtime.Loop(), runtime.Input(), options.frames.value_or(DefaultHeadlessFrames));
    if (options.describe) std::cout << DescribeScreen(runtime);
    return 0;
}

// The window's shape from --window and --safe-area; none, with the reason logged, for a bad value.
std::optional<Sdl::WindowShape> ChosenWindowShape(const Options& options) {
    std::string error;
    std::optional<Sdl::WindowShape> shape =
        options.window ? Sdl::WindowShape::WithSize(*options.window, error) : Sdl::WindowShape{};
    if (shape && options.safeArea && !shape->SetNotch(*options.safeArea, error)) shape.reset();
    if (!shape) Log::Error("{}", error);
    return shape;
}

// Where the window was when the game last closed: read before the game opens its store, so the
// window opens there. Only reads; a text that is not a placement is logged and forgotten.
std::optional<Sdl::WindowPlacement> RememberedPlacement(const std::filesystem::path& dataDir) {
    if (!std::filesystem::exists(dataDir / Engine::SqliteSettingsStore::FileName)) return std::nullopt;
    const Engine::SqliteSettingsStore store(dataDir);
    if (!store.HasKey(Sdl::WindowPlacement::StoreKey)) return std::nullopt;
    const std::string text = store.GetString(Sdl::WindowPlacement::StoreKey);
    auto placement = Sdl::WindowPlacement::FromText(text);
    if (!placement)
        Log::Warning("window: the remembered placement \"{}\" is not one: the window opens centred", text);
    return placement;
}

void RememberPlacement(GameRuntime& runtime, const Sdl::SdlFrontEnd& frontEnd) {
    Engine::ISettingsStore* store = runtime.Store();
    if (store == nullptr) return;
    store->SetString(Sdl::WindowPlacement::StoreKey, frontEnd.Placement().ToText());
    store->Save();
}

int RunWindow(GameRuntime& runtime, const Options& options, const Sdl::WindowShape& shape) {
    Sdl::SdlWindowSettings settings;
    settings.shape = shape;
    settings.frames = options.screenshot.empty() ? options.frames.value_or(0) : options.afterFrames;
    settings.sizeAsked = options.window.has_value() || settings.frames > 0;
    // Screenshots and frame runs show the same window every time, and leave no place behind.
    if (settings.frames == 0) settings.remembered = RememberedPlacement(runtime.DataDir());
    settings.screenshot = options.screenshot;
    std::string error;
    const auto frontEnd = Sdl::SdlFrontEnd::Open(settings, error);
    if (!frontEnd) {
        Log::Error("{}", error);
        return 1;
    }
    runtime.SetRumble(frontEnd->Rumble());
    runtime.SetOpenAddress(std::make_shared<Sdl::SdlOpenAddress>());
    static Sdl::SdlClipboard clipboard;
    runtime.SetClipboard(clipboard);
    // A player's game, not a scripted run: its reminders reach the desktop once it is closed.
    if (settings.frames == 0)
        runtime.SetReminderCommand(VelmoCommand(options, runtime.DataDir(), {"--deliver-reminders"}));
    const Engine::RaiseChannel raise(runtime.DataDir(), runtime.Loop().Inbox(),
                                     [frontEnd = frontEnd.get()] { frontEnd->Raise(); });
    if (!StartScene(runtime, options)) return 1;
    const int result =
        frontEnd->Run(runtime.Loop(), runtime.Input(), [&runtime] { return runtime.LiveScenes(); });
    if (settings.frames == 0) RememberPlacement(runtime, *frontEnd);
    return result;
}

// Only reads: a folder that is not there has no reminders, and is not made.
int ListReminders(const Options& options) {
    if (options.dataDir && options.dataDir->empty()) {
        Log::Error("--data-dir names no folder: give a folder, or leave the flag out for the default one");
        return BadInput;
    }
    ReminderList::Print(ReminderList::Read(options.dataDir.value_or(Engine::DefaultDataDir())), std::cout);
    return 0;
}

// Run by the reminder timer while the game is closed; makes no folder.
int DeliverReminders(const Options& options) {
    if (options.dataDir && options.dataDir->empty()) {
        Log::Error("--data-dir names no folder: give a folder, or leave the flag out for the default one");
        return BadInput;
    }
    const auto dataDir = options.dataDir.value_or(Engine::DefaultDataDir());
    return Velmo::Platform::ClosedGameDelivery::Run(
        dataDir, VelmoCommand(options, dataDir, {"--deliver-reminders"}), [&options, &dataDir] {
            std::string error;
            if (!Velmo::Platform::ChildProcess::Start(VelmoCommand(options, dataDir), error))
                Log::Error("Reminders: cannot start the game: {}", error);
        });
}

// Only reads, as the reminder list does.
int PrintStatistics(const Options& options) {
    if (options.dataDir && options.dataDir->empty()) {
        Log::Error("--data-dir names no folder: give a folder, or leave the flag out for the default one");
        return BadInput;
    }
    StatisticsReport::Print(StatisticsReport::Read(options.dataDir.value_or(Engine::DefaultDataDir())),
                            options.json, std::cout);
    return 0;
}

int Run(const Options& options) {
    if (options.reminders) return ListReminders(options);
    if (options.deliverReminders) return DeliverReminders(options);
    if (options.events)
        return Velmo::Platform::EventsSummary::Print(options.dataDir.value_or(Engine::DefaultDataDir()),
                                                     std::cout)
                   ? 0
                   : 1;
    if (options.stats) return PrintStatistics(options);
    const bool headless = options.headless || !HasDisplay();
    // From the start until the recording is saved: a stop signal ends the session, not the save.
    std::optional<Headless::StopSignals> stopSignals;
    if (headless) stopSignals.emplace();
    if (!options.headless && headless) Log::Info("no display: running headless");
    if (options.autoplay && !headless) {
        Log::Error("--autoplay plays headless: add --headless");
        return BadInput;
    }
    if (!options.screenshot.empty()) {
        // Refused now, not after the session: a device or folder there is never to be replaced.
        if (const std::string problem = Sdl::PngFile::TargetProblem(options.screenshot); !problem.empty()) {
            Log::Error("cannot write the screenshot: {}", problem);
            return BadInput;
        }
    }
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> practice;
    if (options.open) {
        const auto decoded = Velmo::Common::LevelDesign::LevelCode::Decode(*options.open);
        if (!decoded.data) {
            Log::Error("cannot open the level code: {}", decoded.error);
            return BadInput;
        }
        practice = decoded.data;
    }
    const auto shape = ChosenWindowShape(options);
    if (!shape) return BadInput;
    std::optional<std::chrono::system_clock::time_point> clockStart;
    if (options.clock) {
        std::string error;
        if (!(clockStart = GameClock::ParseLocal(*options.clock, error))) {
            Log::Error("{}", error);
            return BadInput;
        }
    }
    if (headless && !options.screenshot.empty()) {
        Log::Error("--screenshot needs a window, and there is {}",
                   options.headless ? "--headless" : "no display");
        return BadInput;
    }
    const std::filesystem::path dataDir = PrepareDataDir(options.dataDir);
    if (dataDir.empty()) return BadInput;
    // Before anything reads the folder: a second game would play from a stale save and overwrite it.
    std::string lockError;
    const auto lock = Engine::DataFolderLock::Acquire(dataDir, lockError);
    if (!lock) {
        // A second launch of the game itself brings the running one forward instead.
        const bool plainLaunch = !headless && options.exportFile.empty() && options.importFile.empty();
        if (plainLaunch && Engine::RaiseChannel::AskToRaise(dataDir)) {
            Log::Info("velmo is already running on the data folder {}: its window was raised",
                      dataDir.string());
            return 0;
        }
        Log::Error("{}", lockError);
        return BadInput;
    }
    if (!options.exportFile.empty()) return ProgressTransfer::Export(dataDir, options.exportFile);
    if (!options.importFile.empty()) return ProgressTransfer::Import(dataDir, options.importFile);

    // A folder the player chose holds everything the game writes, the remote configuration's cache too.
    GameRuntime runtime(dataDir, options.dataDir ? dataDir : std::filesystem::path());
    runtime.SetHeadless(headless);
    if (clockStart) GameClock::StartAt(*clockStart, runtime.Loop(), headless);
    if (options.level) runtime.LevelJump().SetTargetLevel(*options.level - 1);
    if (practice) runtime.Practice().Open(*practice);
    DebugConsole console(runtime.LevelJump(), std::cout);
    console.SetAdNetwork([&runtime] { return runtime.AdNetwork(); });
    if (options.console) console.Listen(STDIN_FILENO, runtime.Loop().Inbox());
    Engine::InputRecorder recorder;
    if (!options.replay.empty()) {
        auto loaded = Engine::LoadInputLog(options.replay);
        if (!loaded.Ok()) {
            Log::Error("cannot replay {}: {}", options.replay.string(), loaded.error);
            return BadInput;
        }
        Log::Info("replaying {} events from {}", loaded.inputs.size(), options.replay.string());
        runtime.Input().StartReplay(std::move(loaded.inputs));
    }
    if (!options.record.empty()) {
        // An empty log first: a path that cannot be written is refused before the session, not after.
        if (const std::string error = Engine::SaveInputLog(options.record, {}); !error.empty()) {
            Log::Error("cannot save the recording {}: {}", options.record.string(), error);
            return BadInput;
        }
        runtime.Input().StartRecording(recorder);
    }

    int result = headless ? RunHeadless(runtime, options) : RunWindow(runtime, options, *shape);
    if (!runtime.FinishSaving() && result == 0) result = 1;
    if (!options.record.empty()) {
        if (const std::string error = Engine::SaveInputLog(options.record, recorder.Inputs());
            !error.empty()) {
            Log::Error("cannot save the recording {}: {}", options.record.string(), error);
            return 1;
        }
        Log::Info("recorded {} events to {}", recorder.Inputs().size(), options.record.string());
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit then fails the write, which the settings store reports and retries,
    // instead of ending the game with the play unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"velmo: draw one path through every cell"};
    app.set_version_flag("--version", std::string("velmo ") + VELMO_VERSION);
    app.footer(
        "Without a display (no DISPLAY or WAYLAND_DISPLAY) velmo runs headless.\n"
        "VELMO_FONT names a TrueType font to use instead of DejaVu Sans.\n");
    Options options;
    const CLI::Range count(std::int64_t{1}, MaxCount);
    auto* headlessFlag =
        app.add_flag("--headless", options.headless, "Run without a window, on virtual time");
    auto* frames =
        app.add_option("--frames", options.frames,
                       "Run this many frames and exit (headless default: 600); in a window they run "
                       "back to back on virtual time")
            ->check(count);
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the saved game and of everything else the game writes, one game at a time "
                   "(default: $XDG_DATA_HOME/velmo)");
    auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                      "Write what the window shows to this PNG file and exit");
    app.add_option("--after-frames", options.afterFrames, "Frames to run before the screenshot (default: 1)")
        ->check(count)
        ->needs(screenshot)
        ->excludes(frames);
    auto* record = app.add_option("--record", options.record, "Record the player's input to this file");
    app.add_option("--replay", options.replay, "Replay recorded input from this file instead of the player's")
        ->check(CLI::ExistingFile)
        ->excludes(record);
    app.add_option(
        "--window", options.window,
        "Open the window at this size in window units, WIDTHxHEIGHT (default: the size it had when the "
        "game last closed, else the largest 9:16 window the screen holds; 540x960 with --frames "
        "or --screenshot)");
    app.add_option(
           "--safe-area", options.safeArea,
           std::string("Simulate a phone's notch and gesture bar: black bands of TOP,BOTTOM window units "
                       "that the views keep clear of (alone: ") +
               Sdl::WindowShape::DefaultNotch + ")")
        ->expected(0, 1)
        ->default_str(Sdl::WindowShape::DefaultNotch);
    app.add_option("--clock", options.clock,
                   "Start the game's clock at this local date and time (2027-01-01T09:00) and let it run on");
    app.add_option("--open", options.open,
                   "Play the board of this shared level code as a practice level (progress and credits "
                   "stay as they are)");
    auto* exportFile = app.add_option("--export", options.exportFile,
                                      "Write the player's progress and preferences to this file and exit");
    app.add_option("--import", options.importFile,
                   "Replace the player's progress with this exported file (the current one is kept as a "
                   "backup) and exit")
        ->excludes(exportFile);
    app.add_flag("--gallery", options.gallery, "Show the widget gallery instead of the game");
    app.add_flag(
        "--reminders", options.reminders,
        "Print the pending reminders of the saved game (identifier, local due time, message) and exit");
    app.add_flag("--deliver-reminders", options.deliverReminders,
                 "Show the reminders now due as desktop notifications, set the timer for the next one and "
                 "exit (run by the user manager's timer while the game is closed; a click on a "
                 "notification starts the game)");
    app.add_flag(
        "--events", options.events,
        "Print the analytics events recorded in the data folder, counted per name and per day, and exit");
    auto* stats = app.add_flag("--stats", options.stats,
                               "Print the statistics of the saved game (levels, times by board size, hints, "
                               "daily streak) and exit");
    app.add_flag("--json", options.json, "With --stats: print the statistics as JSON")->needs(stats);
    auto* autoplay = app.add_option("--autoplay", options.autoplay,
                                    "Play this many levels by itself (headless), printing a line per level")
                         ->check(count)
                         ->excludes(frames);
    app.add_flag("--frame-report", options.frameReport,
                 "With --autoplay: print the median and 99th percentile frame logic time")
        ->needs(autoplay);
    app.add_flag("--describe", options.describe,
                 "Headless: once the frames have run, print the screen as text (buttons, board and path)")
        ->needs(headlessFlag);
    app.add_flag("--keyboard", options.keyboard,
                 "With --autoplay: play with keys only (Tab and Return for buttons, arrows for the path)")
        ->needs(autoplay);
    if constexpr (Engine::IsDevelopmentBuild()) {
        app.add_option("--level", options.level,
                       "Development builds: jump to this level once the game has started (it is saved)")
            ->check(count);
        app.add_flag("--console", options.console,
                     "Development builds: read debug commands (\"level N\", \"help\") from standard input");
    }
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
