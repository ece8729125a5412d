/*
 * Plays the game with key events alone, once inside the test and once in a child process. The
 * first test tabs from the loading scene's accept button to the board, follows the solution with
 * the arrow keys, and compares the text of DescribeScreen with the path just made before undoing
 * and redoing it. PressByKeys and MoveAlong both go through Press, which steps the loop itself, so
 * every key also moves the game on. MoveAlong needs a board that already takes input. The second
 * test reads what a keyboard autoplay run prints and checks the number, form and order of its
 * level lines.
 */
#include "app/autoplay/ScreenDescription.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "tests/app/game/GameSession.h"
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/ButtonFocusController.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using Velmo::ViewManager::ButtonFocusController;

namespace {

// The game as a keyboard player meets it: no pointer event is ever sent.
class KeyboardSession : public GameSession {
public:
    KeyboardSession() : GameSession({.recipe = {.headless = false}}) {}

    // Down and up go into separate frames, so one press costs two steps and the key is released
    // again before the next press.
    void Press(Key key) {
        runtime.Input().Enqueue(InputEvent::KeyDown(key));
        runtime.Loop().Step();
        runtime.Input().Enqueue(InputEvent::KeyUp(key));
        runtime.Loop().Step();
    }
    // Tabs until `button` holds the focus, then presses Return.
    bool PressByKeys(Scene& scene, Button& button) {
        auto* focus = ButtonFocusController::Of(scene);
        if (focus == nullptr) return false;
        // At most 12 tabs, and none if the button already has the focus. The limit ends the search
        // when the button is not among those that Tab reaches.
        for (int tabs = 0; tabs < 12 && focus->Focused() != &button; ++tabs) Press(Key::Tab);
        // Without this check Return would press whichever button the focus stopped on.
        if (focus->Focused() != &button) return false;
        Press(Key::Enter);
        return true;
    }
    // `cells` is the length the path should reach, its start included, not a number of moves: with
    // 1 cell on the path and 3 asked for, i runs over 1 and 2 and two keys are pressed. The path
    // must already hold at least its start, since i - 1 is used as an index, must follow the
    // solution so far, and `cells` must not exceed the solution's length.
    void MoveAlong(std::size_t cells) {
        const auto& solution = runtime.Game()->board->Hints();
        for (std::size_t i = runtime.Game()->board->PlayingCells().size(); i < cells; ++i) {
            const IntPair from = solution[i - 1]->Index();
            const IntPair to = solution[i]->Index();
            // Neighbouring cells differ in one coordinate, and y grows downwards: from (2,1) to
            // (2,2) is Down.
            Press(to.x > from.x   ? Key::Right
                  : to.x < from.x ? Key::Left
                  : to.y > from.y ? Key::Down
                                  : Key::Up);
        }
    }
};

// A final newline adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, so a button listed as "enabled focused" is not found by its "enabled"
// line.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(KeyboardPlay, TabAndReturnReachTheBoardAndTheDescriptionReadsItsPath) {
    KeyboardSession game;
    GameObject* accept = nullptr;
    ASSERT_TRUE(game.StepUntil([&] {
        accept = game.runtime.Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
        // The order matters: the object must exist and be active before the focus controller is
        // asked. `accept` keeps the value of the last call and is used after the wait.
        return accept != nullptr && accept->ActiveInHierarchy() &&
               ButtonFocusController::Of(game.runtime.Scenes().Active())->Reachable().size() > 1;
    }));
    ASSERT_TRUE(game.PressByKeys(game.runtime.Scenes().Active(), *accept->GetComponent<Button>()));
    ASSERT_TRUE(game.StepUntil(
        [&] { return game.runtime.Game() != nullptr && game.Shown() == ViewConstants::Splash; }));
    GameScene& scene = *game.runtime.Game();
    // Neither result in the loop is checked, because a press may come before the play button can
    // take the focus; the next attempt repeats it, and the assertion after the loop decides.
    for (int attempt = 0; attempt < 20 && game.Shown() != ViewConstants::Gameboard; ++attempt) {
        // The scene of the board, asked each time: the loading scene hands the game over to it.
        game.PressByKeys(scene.board->Owner().GetScene(), *scene.playButton);
        game.StepUntil([&] { return game.Shown() == ViewConstants::Gameboard; }, 30);
    }
    ASSERT_EQ(game.Shown(), ViewConstants::Gameboard);
    ASSERT_TRUE(game.StepUntil([&] { return scene.board->IsInputEnabled(); }));
    // Three cells are the start and two moves.
    game.MoveAlong(3);
    // This Tab puts the focus on the Home button, which the description must then mark as focused.
    game.Press(Key::Tab);

    const auto lines = Lines(DescribeScreen(game.runtime));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "view Gameboard");
    EXPECT_TRUE(Has(lines, "button \"Undo\" enabled")) << DescribeScreen(game.runtime);
    EXPECT_TRUE(Has(lines, "button \"Redo\" disabled")) << DescribeScreen(game.runtime);
    EXPECT_TRUE(Has(lines, "button \"Home\" enabled focused")) << DescribeScreen(game.runtime);
    // The grid: S at the start, * then @ along the path, one row a board row.
    const auto& cells = scene.board->PlayingCells();
    ASSERT_EQ(cells.size(), 3U);
    const auto board = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.rfind("board ", 0) == 0; });
    ASSERT_NE(board, lines.end());
    std::smatch size;
    ASSERT_TRUE(
        std::regex_search(*board, size, std::regex(R"(board (\d+) x (\d+), (\d+) cells, path 3 of)")));
    // The second group is the height: "board 5 x 7, ..." would give 7, the number of grid rows
    // after that line.
    const int height = std::stoi(size[2]);
    const std::vector<std::string> grid(board + 1, board + 1 + height);
    // y picks the row and x the character in it. at() throws on an index outside the grid, so a
    // wrong size fails the test instead of reading past the end.
    const auto at = [&grid](const CellBehaviour& cell) { return grid.at(cell.Index().y).at(cell.Index().x); };
    EXPECT_EQ(at(*cells[0]), 'S');
    EXPECT_EQ(at(*cells[1]), '*');
    EXPECT_EQ(at(*cells[2]), '@');
    // The path line follows directly after the last grid row.
    EXPECT_EQ(board[1 + height].rfind("path (", 0), 0U);

    // Undo of the run of moves, then its redo, by keys.
    game.Press(Key::Z);
    // One undo takes back both moves and leaves the start, 3 cells to 1; one redo brings both
    // back.
    EXPECT_EQ(scene.board->PlayingCells().size(), 1U);
    game.Press(Key::Y);
    EXPECT_EQ(scene.board->PlayingCells().size(), 3U);
}

TEST(KeyboardPlay, AutoplayWithKeysOnlyCompletesThirtyLevels) {
    Velmo::Testing::TempDir dir;
    UserTest::ChildProcess autoplay(GAMEPLAY_AUTOPLAY, {dir.Path().string(), "30", "keyboard"});
    std::vector<std::string> lines;
    // The level lines; the ad outcomes between them are not this test's.
    for (std::string line; autoplay.ReadLine(line);)
        if (line.rfind("ad ", 0) != 0) lines.push_back(line);
    // The status is asked for only after ReadLine has given its last line.
    const int status = autoplay.Wait();
    // WEXITSTATUS has a meaning only if the process exited by itself, so WIFEXITED is tested
    // first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_EQ(lines.size(), 30U);
    const std::regex pattern(R"(level (\d+) seed -?\d+ cells \d+ moves \d+ credits \d+)");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, pattern)) << lines[i];
        // Line i must name level i, so levels 0 to 29 come in order with none skipped or repeated.
        EXPECT_EQ(std::stoul(match[1]), i) << lines[i];
    }
}
