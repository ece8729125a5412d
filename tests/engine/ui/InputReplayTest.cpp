/*
 * Checks that recorded input can be written as text, read back unchanged and replayed to the same
 * result, and that bad logs and unsuitable files are refused with a precise message. The log tests
 * work on the text form and on files. The replay test builds two equal sessions, records a
 * scripted play in the first, passes the log through its text form and feeds it to the second
 * frame by frame. Each session gathers its own path, flags, clicks and back presses, which are
 * then compared.
 */
#include "UiWorld.h"

#include "engine/animation/Animator.h"
#include "engine/input/InputLog.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Engine::Testing::UiWorld;

namespace {

// A cell that joins the path when pressed or entered, as the board's cells do.
class PathCell : public Component, public IPointerDownHandler, public IPointerEnterHandler {
public:
    explicit PathCell(std::vector<std::string>& path) : _path(path) {}
    void OnPointerDown(PointerEventData&) override { Toggle(); }
    void OnPointerEnter(PointerEventData&) override { Toggle(); }

private:
    // Flips the flag instead of setting it, so a second hit undoes the first while the path keeps
    // both entries: a touch on cell0 enters and presses it, which adds "cell0" twice and leaves
    // its flag as it began. The Animator is looked up at each hit, so it may be added after this
    // component, as Session does.
    void Toggle() {
        auto* animator = Owner().GetComponent<Animator>();
        animator->SetBool("select", !animator->GetBool("select"));
        _path.push_back(Owner().Name());
    }
    std::vector<std::string>& _path;
};

// A small board, a button and a back-key counter; its state is what a replay must reproduce.
struct Session {
    UiWorld world;
    std::vector<std::string> path;
    int clicks = 0;
    int backs = 0;
    std::vector<Animator*> cells;

    // The click listener and the loop system capture `this` and the cells refer to `path`, so a
    // Session has to stay where it was built. The cells are 150 wide and centred 150 apart, so
    // they touch without a gap: cell1 covers x from -75 to 75.
    Session() {
        GameObject& canvas = world.AddCanvas("canvas");
        for (int i = 0; i < 3; ++i) {
            GameObject& cell =
                UiWorld::AddImage(canvas, "cell" + std::to_string(i), {-150.0F + 150.0F * i, 0}, {150, 150});
            cell.AddComponent<PathCell>(path);
            cells.push_back(&cell.AddComponent<Animator>());
        }
        UiWorld::AddImage(canvas, "hint", {0, -400}, {300, 120})
            .AddComponent<Button>()
            .AddClickListener([this] { ++clicks; });
        world.loop.AddSystem([this] {
            backs += Input::GetKeyDown(Key::Escape) ? 1 : 0;
            return false;
        });
    }

    void Play() {
        auto& w = world;
        w.Send({InputEvent::PointerDown(0, UiWorld::OnScreen({-150, 0}))});
        w.loop.StepFrames(2);
        // Both moves are handled in one frame and both end inside cell1, so it is entered once.
        w.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({-20.25F, 3.5F})),
                InputEvent::PointerMove(0, UiWorld::OnScreen({10, 0}))});
        w.Send({InputEvent::PointerMove(0, UiWorld::OnScreen({149.875F, -1}))});
        w.Send({InputEvent::PointerUp(0, UiWorld::OnScreen({149.875F, -1}))});
        w.loop.StepFrames(5);
        w.Tap({0, -400});
        w.Send({InputEvent::KeyDown(Key::Escape)});
        w.Send({InputEvent::KeyUp(Key::Escape)});
        // Still on the button, which spans y from -460 to -340 (centre -400, height 120), so this
        // is the second click.
        w.Tap({0, -380});
    }

    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (const Animator* cell : cells) selected.push_back(cell->GetBool("select"));
        return selected;
    }
};

}  // namespace

TEST(InputLog, WritesEventsSoTheyReadBackExactly) {
    const std::vector<RecordedInput> inputs = {
        {0, InputEvent::PointerDown(0, {540, 960})},
        {0, InputEvent::PointerMove(0, {0.1F, -3.25e-3F})},
        {4, InputEvent::PointerUp(1, {1079.99F, 1e6F})},
        {9, InputEvent::KeyDown(Key::Escape)},
        {9, InputEvent::KeyUp(Key::F12)},
        {10, InputEvent::Text("  two  spaces, a \\ and\na\ttab ")},
        {10, InputEvent::Text("é✓")},
        {11, InputEvent::Drop("/home/me/my progress.json")},
        {12, InputEvent::Quit()},
    };
    const std::string text = FormatInputLog(inputs);
    // Floats are written in a short form, -3.25e-3F as "-0.00325", that still has to read back as
    // the same value.
    EXPECT_TRUE(text.starts_with("velmo-input 1\n0 down 0 540 960\n0 move 0 0.1 -0.00325\n")) << text;
    // Of the three spaces after `text`, the first is the separator and two belong to the text. The
    // trailing space becomes \s, and the newline an escape, which keeps the event on one line.
    EXPECT_NE(text.find("\n10 text   two  spaces, a \\\\ and\\na\\ttab\\s\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n11 drop /home/me/my progress.json\n"), std::string::npos) << text;
    const auto read = ParseInputLog(text);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.inputs, inputs);
}

TEST(InputLog, RefusesMalformedLogsWithTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "line 1: expected the header"},
        {"0 down 0 1 2\n", "line 1: expected the header"},
        {"velmo-input 1\n\nx down 0 1 2\n", "line 3: bad frame number 'x'"},
        {"velmo-input 1\n5 quit\n4 quit\n", "line 3: frame 4 comes after frame 5"},
        {"velmo-input 1\n1 tap 0 1 2\n", "line 2: unknown event 'tap'"},
        {"velmo-input 1\n1 down 0 nan 2\n", "line 2: bad pointer id or position"},
        {"velmo-input 1\n1 down 0 1\n", "line 2: 'down' takes a pointer id and a position"},
        {"velmo-input 1\n1 key_down menu\n", "line 2: 'key_down' takes one key name"},
        {"velmo-input 1\n1\n", "line 2: no event"},
        {"velmo-input 1\n1 text a\\qb\n", "line 2: a text's backslash is followed by none of"},
        {"velmo-input 1\n1 drop\n", "line 2: 'drop' names no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ParseInputLog(c.text);
        EXPECT_FALSE(read.Ok());
        // A refused log gives no partial result: in the case with frames 5 and 4, the valid first
        // event is not returned either.
        EXPECT_TRUE(read.inputs.empty());
        EXPECT_TRUE(read.error.starts_with(c.error)) << read.error;
    }
}

TEST(InputLog, SavesAndLoadsFiles) {
    const auto path = std::filesystem::temp_directory_path() / "velmo-input-log-test.txt";
    const std::vector<RecordedInput> inputs = {{3, InputEvent::PointerDown(2, {1, 2})}};
    EXPECT_EQ(SaveInputLog(path, inputs), "");
    const auto read = LoadInputLog(path);
    // Removed before the checks, so the same path can serve below as the missing file.
    std::filesystem::remove(path);
    EXPECT_EQ(read.inputs, inputs);
    const auto missing = LoadInputLog(path);
    EXPECT_EQ(missing.error, "cannot read the input log: " + path.string() +
                                 ": cannot be opened (No such file or directory)");
}

// A FIFO would block the save until someone read it; a device is no log.
TEST(InputLog, IsSavedOnlyToARegularFile) {
    const auto fifo =
        std::filesystem::temp_directory_path() / ("velmo-input-log-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(SaveInputLog(fifo, {}),
              "cannot write input log '" + fifo.string() + "': it is not a regular file");
    // The refused save must leave the FIFO in place, neither deleted nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    std::filesystem::remove(fifo);
    EXPECT_EQ(SaveInputLog("/dev/null", {}), "cannot write input log '/dev/null': it is not a regular file");
}

TEST(InputLog, AnOverlongLineIsRefusedWithoutEchoingIt) {
    // One byte over the limit. The token stands first as the frame number and then as the event
    // name, two places where the other messages quote the bad word, and the exact comparison below
    // shows that it is not quoted here.
    const std::string token(MaxInputLogLineBytes + 1, 'x');
    for (const std::string& text : {"velmo-input 1\n" + token + "\n", "velmo-input 1\n1 " + token + "\n"}) {
        const auto read = ParseInputLog(text);
        EXPECT_EQ(read.error, "line 2: longer than 256 bytes");
    }
}

TEST(InputLog, LoadsOnlyRegularFilesWithinTheLimit) {
    const auto big = std::filesystem::temp_directory_path() / "velmo-input-log-big.txt";
    // The braces make this a temporary that creates the empty file and closes it at once; with
    // parentheses it would declare a variable named `big`.
    std::ofstream{big};
    std::filesystem::resize_file(big, MaxInputLogBytes + 1);
    const auto tooBig = LoadInputLog(big);
    std::filesystem::remove(big);
    EXPECT_EQ(tooBig.error, "cannot read the input log: " + big.string() + " is larger than the limit of " +
                                std::to_string(MaxInputLogBytes) + " bytes");
    // /dev/zero never reports an end of file, so a plain read to the end would not return.
    EXPECT_EQ(LoadInputLog("/dev/zero").error,
              "cannot read the input log: /dev/zero is not a regular file (it is a character device)");
}

TEST(InputReplay, ARecordedSessionReplaysToTheSameState) {
    InputRecorder recorder;
    Session recorded;
    recorded.world.loop.StepFrames(3);
    recorded.world.input.StartRecording(recorder);
    recorded.Play();
    recorded.world.input.StopRecording();
    // A touch enters the first cell, then presses it.
    ASSERT_EQ(recorded.path, (std::vector<std::string>{"cell0", "cell0", "cell1", "cell2"}));
    // The recorded session is held to fixed values before the comparison, because two sessions in
    // which nothing happened would also be equal.
    ASSERT_EQ(recorded.clicks, 2);
    ASSERT_EQ(recorded.backs, 1);

    const auto log = ParseInputLog(recorder.Text());
    ASSERT_TRUE(log.Ok()) << log.error;
    Session replayed;
    replayed.world.input.StartReplay(log.inputs);
    replayed.world.input.Enqueue(
        InputEvent::PointerDown(0, UiWorld::OnScreen({0, -400})));  // the player's own touch is dropped
    int frames = 0;
    while (replayed.world.input.IsReplaying() && frames < 100) {
        replayed.world.loop.Step();
        ++frames;
    }
    // Frames count from 0, so a last event in frame 14 takes 15 steps, and the replay has to end
    // in the very step that delivers it.
    EXPECT_EQ(frames, static_cast<int>(log.inputs.back().frame) + 1);
    EXPECT_EQ(replayed.path, recorded.path);
    EXPECT_EQ(replayed.Selected(), recorded.Selected());
    EXPECT_EQ(replayed.clicks, recorded.clicks);
    EXPECT_EQ(replayed.backs, recorded.backs);
    EXPECT_FALSE(replayed.world.loop.WantsFrame());
}
