// velmo: the game. Opens a window where a display exists and runs headless otherwise; can record
// the player's input, replay a recording, and write a screenshot after a number of frames.
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ScreenDescription.h"
#include "app/console/DebugConsole.h"
#include "app/runtime/GameClock.h"
#include "app/runtime/GameManual.h"
#include "app/runtime/GameRuntime.h"
#include "app/runtime/ProgressTransfer.h"
#include "app/runtime/ReminderList.h"
#include "app/runtime/StatisticsReport.h"
#include "core/cli/CommandLineConvention.h"
#include "core/cli/ValueChecks.h"
#include "engine/input/InputLog.h"
#include "engine/input/InputRecorder.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/RaiseChannel.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/levels/LevelAssetSet.h"
#include "game/levels/LevelCode.h"
#include "game/levels/LevelSelection.h"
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
#include <stdexcept>
#include <string>

using namespace Velmo;
using Common::Cli::CommandLineConvention;
using Common::Cli::ValueChecks;
using Engine::Log;

namespace {

// Exit code for input the game refuses (a bad recording, an unusable data folder), as for a usage error.
constexpr int BadInput = CommandLineConvention::UsageError;
// Ten seconds of play at 60 frames a second.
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

// What the checks of the options made of their values.
struct CheckedOptions {
    bool headless = false;
    Sdl::WindowShape shape;
    std::optional<std::chrono::system_clock::time_point> clockStart;
    std::optional<Velmo::Common::LevelDesign::LevelCodeData> practice;
};

// A variable that is set but empty counts as missing: DISPLAY="" alone gives false, and DISPLAY=""
// with WAYLAND_DISPLAY="wayland-0" gives true.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The folder's real path, found once: the store opens no file through a symbolic link, and a home
// folder behind one is common. A folder that is not there stays as it was named.
std::filesystem::path RealDataDir(const std::filesystem::path& dir) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(dir, error);
    if (error) return dir;
    if (real != std::filesystem::absolute(dir, error).lexically_normal())
        Log::Info("the data folder {} is {}", dir.string(), real.string());
    return real;
}

// The data folder, created if missing; empty (with the error logged) when it cannot be used.
std::filesystem::path PrepareDataDir(const std::optional<std::filesystem::path>& chosen) {
    const std::filesystem::path dir = chosen ? *chosen : Engine::DefaultDataDir();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        Log::Error("cannot use the data folder {}: {}", dir.string(),
                   error ? error.message() : "it is not a folder");
        return {};
    }
    return RealDataDir(dir);
}

// Why the shipped levels cannot build the board of `code`; empty when they can, or when they do not
// load (the game then says why). Checked before the game starts: in play such a code is dropped
// and the player's own level comes instead.
std::string PracticeProblem(const Velmo::Common::LevelDesign::LevelCodeData& code) {
    Velmo::Common::LevelDesign::LevelAssetSet levels;
    std::string error;
    if (!levels.Load(Engine::AssetFolder::Default() / "levels", error)) return {};
    try {
        (void)Velmo::Common::LevelDesign::LevelSelection::PracticeLevel(code, levels.mainDefinition,
                                                                        levels.dailyDefinition);
    } catch (const std::out_of_range& outOfRange) {
        return outOfRange.what();
    }
    return {};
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

// False means that the game could not start, which both callers turn into exit code 1. The gallery
// has no such failure to report.
bool StartScene(GameRuntime& runtime, const Options& options) {
    if (options.gallery) {
        runtime.StartGallery();
        return true;
    }
    return runtime.Start();
}

// Plays without a window and returns the exit code. Autoplay starts and drives the runtime through
// PlayAutoplay, whose result is passed on; otherwise the scene is started here and run for a fixed
// number of frames. In both cases --describe prints the screen after the frames have run, so it
// shows the final state.
int RunHeadless(GameRuntime& runtime, const Options& options) {
    Headless::HeadlessRunner runner;
    if (options.autoplay) {
        AutoplayRunOptions autoplay;
        autoplay.levels = *options.autoplay;
        autoplay.frameReport = options.frameReport;
        autoplay.keyboard = options.keyboard;
        // Lets autoplay find out that a stop signal came. The StopSignals object that Run creates
        // for headless sessions is still alive here.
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

// A value the option's own check cannot judge alone; thrown as the usage errors of the parse are.
[[noreturn]] void Refuse(const std::string& option, const std::string& wants, const std::string& got) {
    throw CLI::ValidationError(option, wants + ", got '" + got + "'");
}

// The checks that take more than one option, or the machine's state, into account; they throw
// CLI::ValidationError before anything starts.
CheckedOptions Check(const Options& options) {
    CheckedOptions checked;
    checked.headless = options.headless || !HasDisplay();
    if (options.autoplay && !checked.headless)
        throw CLI::ValidationError("--autoplay plays headless: add --headless");
    if (!options.screenshot.empty()) {
        // Refused now, not after the session: a device or folder there is never to be replaced.
        if (const std::string problem = Sdl::PngFile::TargetProblem(options.screenshot); !problem.empty())
            throw CLI::ValidationError("--screenshot", "wants a file it can write: " + problem);
        if (checked.headless)
            throw CLI::ValidationError(std::string("--screenshot needs a window, and there is ") +
                                       (options.headless ? "--headless" : "no display"));
    }
    if (options.open) checked.practice = Velmo::Common::LevelDesign::LevelCode::Decode(*options.open).data;
    std::string error;
    if (options.window) checked.shape = *Sdl::WindowShape::WithSize(*options.window, error);
    if (options.safeArea && !checked.shape.SetNotch(*options.safeArea, error))
        Refuse("--safe-area", error, *options.safeArea);
    if (options.clock) checked.clockStart = GameClock::ParseLocal(*options.clock, error);
    return checked;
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
    static Sdl::SdlClipboard clipboard;
    GameRecipe& recipe = runtime.Recipe();
    recipe.rumble = frontEnd->Rumble();
    recipe.openAddress = std::make_shared<Sdl::SdlOpenAddress>(runtime.Loop().Inbox());
    recipe.clipboard = &clipboard;
    // A player's game, not a scripted or replayed run: its reminders reach the desktop once it is
    // closed.
    if (settings.frames == 0 && options.replay.empty())
        recipe.reminderCommand = VelmoCommand(options, runtime.DataDir(), {"--deliver-reminders"});
    const Engine::RaiseChannel raise(runtime.DataDir(), runtime.Loop().Inbox(),
                                     [frontEnd = frontEnd.get()] { frontEnd->Raise(); });
    if (!StartScene(runtime, options)) return 1;
    const int result =
        frontEnd->Run(runtime.Loop(), runtime.Input(), [&runtime] { return runtime.LiveScenes(); });
    if (settings.frames == 0) RememberPlacement(runtime, *frontEnd);
    return result;
}

// Only reads: a folder that is not there has no reminders, and is not made. A saved game that
// cannot be read is said so (exit 1), never listed as empty.
int ListReminders(const Options& options) {
    const auto dir = RealDataDir(options.dataDir.value_or(Engine::DefaultDataDir()));
    std::string error;
    const auto reminders = ReminderList::Read(dir, error);
    if (!reminders) {
        Log::Error("cannot read the saved game in {}: {}", dir.string(), error);
        return 1;
    }
    ReminderList::Print(*reminders, std::cout);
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
    const auto dir = RealDataDir(options.dataDir.value_or(Engine::DefaultDataDir()));
    std::string error;
    const auto stats = StatisticsReport::Read(dir, error);
    if (!stats) {
        Log::Error("cannot read the saved game in {}: {}", dir.string(), error);
        return 1;
    }
    StatisticsReport::Print(*stats, options.json, std::cout);
    return 0;
}

int Run(const Options& options, const CheckedOptions& checked) {
    if (options.reminders) return ListReminders(options);
    if (options.deliverReminders) return DeliverReminders(options);
    if (options.events)
        return Velmo::Platform::EventsSummary::Print(
                   RealDataDir(options.dataDir.value_or(Engine::DefaultDataDir())), std::cout)
                   ? 0
                   : 1;
    if (options.stats) return PrintStatistics(options);
    const bool headless = checked.headless;
    // From the start until the recording is saved: a stop signal ends the session, not the save.
    std::optional<Headless::StopSignals> stopSignals;
    if (headless) stopSignals.emplace();
    if (!options.headless && headless) Log::Info("no display: running headless");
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
    runtime.Recipe().headless = headless;
    if (checked.clockStart)
        GameClock::StartAt(*checked.clockStart, runtime.Services().clock, runtime.Loop(), headless);
    if (options.level) runtime.LevelJump().SetTargetLevel(*options.level - 1);
    if (checked.practice) runtime.Practice().Open(*checked.practice);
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

    int result = headless ? RunHeadless(runtime, options) : RunWindow(runtime, options, checked.shape);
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
    CLI::App app{"velmo: draw one path through every cell", "velmo"};
    app.set_version_flag("--version", std::string("velmo ") + VELMO_VERSION);
    Options options;
    const auto frameCount = ValueChecks::WholeNumber(1, MaxCount, "frames");
    auto* headlessFlag =
        app.add_flag("--headless", options.headless, "Run without a window, on virtual time");
    auto* frames =
        app.add_option("--frames", options.frames,
                       "Run this many frames and exit (headless default: 600); in a window they run "
                       "back to back on virtual time")
            ->check(frameCount);
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the saved game and of everything else the game writes, one game at a time "
                   "(default: $XDG_DATA_HOME/velmo)")
        ->check(ValueChecks::Satisfies("FOLDER", [](const std::string& folder) {
            return folder.empty() ? "wants a folder (leave the flag out for the default one)" : "";
        }));
    auto* screenshot = app.add_option("--screenshot", options.screenshot,
                                      "Write what the window shows to this PNG file and exit");
    app.add_option("--after-frames", options.afterFrames, "Frames to run before the screenshot (default: 1)")
        ->check(frameCount)
        ->needs(screenshot)
        ->excludes(frames);
    auto* record = app.add_option("--record", options.record, "Record the player's input to this file");
    app.add_option("--replay", options.replay, "Replay recorded input from this file instead of the player's")
        ->check(ValueChecks::Satisfies("FILE",
                                       [](const std::string& file) {
                                           std::error_code error;
                                           // The log's reader names a device or FIFO itself.
                                           return std::filesystem::exists(file, error)
                                                      ? ""
                                                      : "wants a recording file that exists";
                                       }))
        ->excludes(record);
    app.add_option("--window", options.window,
                   "Open the window at this size in logical units (pixels at the desktop's scale of 1), "
                   "WIDTHxHEIGHT (default: the size it had when the "
                   "game last closed, else the largest 9:16 window the screen holds; 540x960 with --frames "
                   "or --screenshot)")
        ->check(ValueChecks::Satisfies("WIDTHxHEIGHT", [](const std::string& size) {
            std::string error;
            return Sdl::WindowShape::WithSize(size, error) ? std::string() : error;
        }));
    app.add_option(
           "--safe-area", options.safeArea,
           std::string("Simulate a phone's notch and gesture bar: black bands of TOP,BOTTOM logical units "
                       "that the views keep clear of (alone: ") +
               Sdl::WindowShape::DefaultNotch + ")")
        ->expected(0, 1)
        ->default_str(Sdl::WindowShape::DefaultNotch);
    app.add_option("--clock", options.clock,
                   "Start the game's clock at this local date and time (2027-01-01T09:00) and let it run on")
        ->check(ValueChecks::Satisfies("DATE", [](const std::string& text) {
            std::string error;
            return GameClock::ParseLocal(text, error) ? std::string() : error;
        }));
    app.add_option("--open", options.open,
                   "Play the board of this shared level code as a practice level (progress and credits "
                   "stay as they are)")
        ->check(ValueChecks::Satisfies("CODE", [](const std::string& code) {
            const auto decoded = Velmo::Common::LevelDesign::LevelCode::Decode(code);
            if (!decoded.data) return "wants a level code: " + decoded.error;
            const std::string problem = PracticeProblem(*decoded.data);
            return problem.empty() ? problem : "wants the code of a board this game has: " + problem;
        }));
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
                         ->check(ValueChecks::WholeNumber(1, MaxCount, "levels"))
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
            ->check(ValueChecks::WholeNumber(1, MaxCount));
        app.add_flag("--console", options.console,
                     "Development builds: read debug commands (\"level N\", \"help\") from standard input");
    }
    CommandLineConvention::Apply(app, GameManual::Get(), std::cout);
    CheckedOptions checked;
    try {
        app.parse(argc, argv);
        checked = Check(options);
    } catch (const CLI::Error& error) {
        return CommandLineConvention::Exit(app, error, std::cout, std::cerr);
    }
    return Run(options, checked);
}
