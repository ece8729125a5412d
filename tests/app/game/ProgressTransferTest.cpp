// Moving the progress from the game's own progress view: saving it to a typed file, loading
// another player's file (checked, confirmed, then the game restarts on it), a file dropped onto
// the window, and files that are refused with nothing changed.
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progress/ProgressFile.h"
#include "game/storage/PersistedKeys.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/TempDir.h"
#include "ui/widgets/ButtonFocusController.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmo::Engine;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::ProgressFile;

namespace {

using namespace std::chrono_literals;

// A player's way to the progress view and through it.
class ProgressSession : public GameSession {
public:
    // With no level given the player starts at progression 0. With one, the tests wait for
    // Progression() to reach it before relying on it.
    explicit ProgressSession(std::optional<int> level = std::nullopt) : GameSession({.level = level}) {}

    // The progress button is looked up only after the settings are shown, and a failed first step
    // returns before that lookup.
    bool OpenProgressView() {
        GameScene* scene = runtime.Game();
        if (!TapUntilShown(*scene->settingsButton, ViewConstants::Settings)) return false;
        return TapUntilShown(*Find("SettingsView/Content/ProgressButton"), ViewConstants::Progress);
    }
    // Null when the object is missing or has no RectTransform. The callers here dereference the
    // result, so their paths must exist in the active scene.
    RectTransform* Find(const std::string& path) {
        GameObject* object = runtime.Scenes().Active().Find(path);
        return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    }
    // Once the view's pop-in lets a tap reach it.
    void Press(const std::string& name) {
        RectTransform& target = *Find("ProgressView/Content/" + name);
        // The middle is worked out anew on every try and once more for the tap, since the button
        // moves during the pop-in. If it never becomes reachable, the failure is recorded with the
        // button's name and the tap is still sent.
        EXPECT_TRUE(StepUntil([&] { return Reaches(target, Middle(target)); })) << name;
        Tap(Middle(target));
    }
    std::string Status() { return Label("ProgressView/Content/Status"); }
    std::string Label(const std::string& path) {
        // This method's name hides the engine's Label inside the class, hence the full
        // qualification.
        return Find(path)->Owner().GetComponent<Velmo::Engine::Label>()->Text();
    }
    // Clears the file field as a player does, holding Backspace, and types `text`.
    void TypeFile(const std::string& text) {
        // The press puts the field into typing. It keeps its earlier text between calls, so each
        // call has to empty it first.
        Press("FileField");
        runtime.Input().Enqueue(InputEvent::KeyDown(Key::Backspace));
        // One key-down held for four seconds clears the field through key repeat. The time must be
        // enough for the longest text in it: the suggested "~/velmo-progress.json" has 21
        // characters, a typed temporary path often many more.
        runtime.Loop().Advance(4s);
        runtime.Input().Enqueue(InputEvent::KeyUp(Key::Backspace));
        runtime.Input().Enqueue(InputEvent::Text(text));
        // Enter ends the typing, so that later keys go to the game again. The events queued since
        // the hold are handled in order by the single step below, and an empty `text` leaves the
        // field empty.
        runtime.Input().Enqueue(InputEvent::KeyDown(Key::Enter));
        runtime.Input().Enqueue(InputEvent::KeyUp(Key::Enter));
        runtime.Loop().Step();
    }
};

// A player far into the game saves their progress to `file` from the progress view.
void SaveProgressOfLevel(int level, const std::filesystem::path& file) {
    // The session ends with this function, so the saving game is gone before the caller starts the
    // loading one. A failed ASSERT in here leaves only this helper, and the calling test goes on.
    ProgressSession source(level);
    ASSERT_NE(source.EnterGame(), nullptr);
    // Waiting for the level makes sure the export holds it and not an earlier state.
    ASSERT_TRUE(source.StepUntil([&] { return source.Progression() == level; }));
    ASSERT_TRUE(source.OpenProgressView());
    source.TypeFile(file.string());
    source.Press("ExportButton");
    EXPECT_EQ(source.Status(), "Saved to " + file.string() + ".");
}

TEST(ProgressTransfer, APlayerSavesTheirProgressAndAnotherMachineLoadsItAfterAConfirmingPress) {
    Velmo::Testing::TempDir files;
    // The space in the name has to survive typing, saving and the messages.
    const auto file = files.Path() / "my progress.json";
    SaveProgressOfLevel(40, file);
    // Reading the file back directly separates a bad export from a failing import further down.
    const auto saved = ProgressFile::Load(file);
    ASSERT_TRUE(saved.Ok()) << saved.error;

    ProgressSession game;
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.OpenProgressView());
    EXPECT_EQ(game.Label("ProgressView/Content/FileField/Text"), "~/velmo-progress.json")
        << "a file is suggested, so saving needs no typing";
    game.TypeFile(file.string());
    // Only the last character is compared, so a field that shows just the tail of a long path
    // passes too.
    EXPECT_EQ(game.Label("ProgressView/Content/FileField/Text").back(), file.string().back());
    game.Press("ImportButton");
    // The first press only checks the file and asks. The message gives the bare file name, while
    // the export's status gives the whole path.
    EXPECT_EQ(game.Status(),
              "Press Load file again to replace your progress with my progress.json. Your "
              "current progress is kept as a backup.");
    EXPECT_EQ(game.Progression(), 0) << "nothing is loaded before the second press";

    game.Press("ImportButton");
    // The second press restarts the game on the file. The banner is awaited first, then the start
    // screen, and only then is the progression read.
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Banner() == "Progress loaded from my progress.json"; }, 1200));
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Splash; }));
    EXPECT_EQ(game.Progression(), 40);
    // Backups are numbered from the prefix, and the first one carries "1".
    EXPECT_TRUE(PlayerPrefsStream::GetInstance().Store().HasKey(
        std::string(PersistedKeys::ProgressBackupPrefix) + "1"))
        << "the progress it replaced is kept";
    // The game scene is fetched again through the runtime, because a pointer taken before the
    // restart would belong to the old scene.
    ASSERT_TRUE(game.TapUntilShown(*game.runtime.Game()->playButton, ViewConstants::Gameboard));
    // The progression counts finished levels and the board shows the next one, so 40 gives "Level
    // 41".
    EXPECT_EQ(game.runtime.Game()->levelLabel->Text(), "Level 41");
}

TEST(ProgressTransfer, AFileDroppedOntoTheWindowIsOnePressAway) {
    Velmo::Testing::TempDir files;
    const auto file = files.Path() / "dropped.json";
    SaveProgressOfLevel(12, file);

    ProgressSession game;
    ASSERT_NE(game.EnterGame(), nullptr);
    // The drop arrives on the start screen and does the work of opening the view, naming the file
    // and making the first press. The status therefore lacks the word "again", and a single press
    // loads.
    game.runtime.Input().Enqueue(InputEvent::Drop(file.string()));
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Progress; }));
    EXPECT_EQ(game.Status(),
              "Press Load file to replace your progress with dropped.json. Your current "
              "progress is kept as a backup.");
    game.Press("ImportButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Banner() == "Progress loaded from dropped.json"; }, 1200));
    EXPECT_EQ(game.Progression(), 12);
}

TEST(ProgressTransfer, FilesThatAreNoProgressAreRefusedAndNeitherLoadedNorOverwritten) {
    Velmo::Testing::TempDir files;
    const auto notes = files.Path() / "notes.txt";
    Velmo::Testing::WriteBytes(notes, "my notes, not a game's progress");
    // A progression other than 0 lets the checks tell an untouched player from one that was reset.
    ProgressSession game(7);
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return game.Progression() == 7; }));
    ASSERT_TRUE(game.OpenProgressView());

    game.TypeFile(notes.string());
    game.Press("ImportButton");
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with". The
    // reason after the colon is left open.
    EXPECT_EQ(game.Status().rfind("notes.txt cannot be loaded: ", 0), 0U) << game.Status();
    // Had the first press armed the file despite the refusal, this one would load it.
    game.Press("ImportButton");
    EXPECT_EQ(game.Status().rfind("notes.txt cannot be loaded: ", 0), 0U) << "a refused file is never armed";
    game.Press("ExportButton");
    EXPECT_EQ(game.Status().rfind("Not saved to " + notes.string() + ": ", 0), 0U) << game.Status();
    // The export must not replace a file that is no progress, so its bytes are compared with what
    // was written above.
    EXPECT_EQ(Velmo::Testing::ReadBytes(notes), "my notes, not a game's progress");

    game.TypeFile((files.Path() / "missing.json").string());
    game.Press("ImportButton");
    EXPECT_EQ(game.Status().rfind("missing.json cannot be loaded: ", 0), 0U) << game.Status();
    game.TypeFile("");
    game.Press("ImportButton");
    EXPECT_EQ(game.Status(), "Type the path of a file first.");

    // An import that had started in spite of the refusals would have two seconds to show itself.
    // The missing backup then confirms that no replacement began.
    game.runtime.Loop().Advance(2s);
    EXPECT_EQ(game.Progression(), 7);
    EXPECT_FALSE(PlayerPrefsStream::GetInstance().Store().HasKey(
        std::string(PersistedKeys::ProgressBackupPrefix) + "1"));
}

TEST(ProgressTransfer, AFileGoneByTheRestartLeavesTheProgressAsItWasAndSaysWhy) {
    Velmo::Testing::TempDir files;
    ProgressSession game(5);
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return game.Progression() == 5; }));
    // The view refuses a missing file at the press, so the restart is asked for directly. It
    // stands for a file that disappears between the confirming press and the loading.
    game.runtime.ImportAndRestart(files.Path() / "gone.json");
    // The restart goes through even so, and the banner of the new start carries the reason.
    ASSERT_TRUE(game.StepUntil([&] { return game.Banner().starts_with("gone.json was not loaded: "); }, 1200))
        << game.Banner();
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Splash; }));
    EXPECT_EQ(game.Progression(), 5);
}

TEST(ProgressTransfer, TypingIntoTheFieldNeitherPlaysNorPressesNorTakesShortcuts) {
    ProgressSession game;
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.OpenProgressView());
    game.Press("FileField");
    // Space would press a focused button, R and H restart and buy hints, Z undo.
    for (const Key key : {Key::Space, Key::R, Key::H, Key::Z, Key::Enter}) {
        // Enter comes last in the list because it ends the typing, after which the other keys
        // would reach the game.
        game.runtime.Input().Enqueue(InputEvent::KeyDown(key));
        game.runtime.Loop().Step();
        // A key counts as pressed down for one frame only, so this must be asked right after the
        // step. False means the field kept the key to itself.
        EXPECT_FALSE(Input::GetKeyDown(key)) << KeyName(key);
        game.runtime.Input().Enqueue(InputEvent::KeyUp(key));
    }
    EXPECT_FALSE(game.runtime.Input().TextEntryActive()) << "Return ends the typing";
    game.Press("FileField");
    game.runtime.Input().Enqueue(InputEvent::KeyDown(Key::Tab));
    game.runtime.Loop().Step();
    game.runtime.Input().Enqueue(InputEvent::KeyUp(Key::Tab));
    game.runtime.Loop().Step();
    auto* focus = Velmo::ViewManager::ButtonFocusController::Of(game.runtime.Scenes().Active());
    ASSERT_NE(focus, nullptr);
    ASSERT_NE(focus->Focused(), nullptr) << "Tab goes on to a button";
    // The focus moves on from the field's place in the order, to the button after it.
    EXPECT_EQ(focus->Focused()->Owner().Name(), "ExportButton");
    game.Press("FileField");
    game.runtime.Input().Enqueue(InputEvent::KeyDown(Key::Escape));
    game.runtime.Loop().Step();
    // Escape is the exception among the keys: the field lets it through, so one press both ends
    // the typing and leaves the view.
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "back still goes back";
    game.runtime.Input().Enqueue(InputEvent::KeyUp(Key::Escape));
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Settings; }));
    EXPECT_FALSE(game.runtime.Input().TextEntryActive()) << "leaving the view ends the typing";
}

}  // namespace
