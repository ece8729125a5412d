/*
 * Plays drags, keys and button clicks into a whole gameplay session and checks what undo and redo
 * make of the path. Most checks reduce the path to one number, the count of cells it shares with
 * the solution from the start. The table-driven cases send each step through Take and compare that
 * number after every step, so a case reads as a list of path lengths. The remaining tests use the
 * same fixture for what a length cannot show, such as credits, button state, level changes and
 * keys pressed on another view.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/store/MemorySettingsStore.h"
#include "features/board/api/CellBehaviour.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameplayTest;
using Velmo::Engine::InputEvent;
using Velmo::Engine::Key;

namespace {

// What the player does, and how many cells of the solution the path holds afterwards.
enum class Act { Grow, Cut, Undo, Redo, UndoButton, RedoButton, Restart, Hint, Arrows };

struct Step {
    Act act;
    // Used by Grow, Cut and Arrows as the path length to reach; the other acts ignore it and the
    // tables give 0.
    std::size_t cells = 0;
    // Expected path length (in solution cells) once the step is taken.
    std::size_t expect = 0;
};

struct HistoryCase {
    std::string name;
    std::vector<Step> steps;
};

// The TEST_F tests share this fixture but must not call GetParam, which has a value only under
// TEST_P.
class PathHistoryTest : public ::testing::TestWithParam<HistoryCase> {
protected:
    PathHistoryTest() {
        world.loop.StepFrames(2);
        world.EnterBoard();
    }

    BoardBehaviour& board() { return world.Board(); }
    // Asked from the board at each call and not kept, so after a level change it gives the new
    // board's solution.
    const std::vector<CellBehaviour*>& solution() { return board().Hints(); }

    // How many solution cells the path follows from the start, or npos when it leaves the solution.
    std::size_t OnSolution() {
        const auto& path = board().PlayingCells();
        // Cells are compared by pointer and in order. A path of three matching cells gives 3; if
        // its third cell differs the result is npos, which equals no expected length in the
        // tables.
        for (std::size_t i = 0; i < path.size(); ++i)
            if (i >= solution().size() || path[i] != solution()[i]) return std::string::npos;
        return path.size();
    }

    // Keys for each move along the solution from the path's end to `cells`.
    void KeyMoves(std::size_t cells) {
        // Needs a path that already holds its first cell, because the body reads the solution cell
        // before i. From length 2 to 5 it presses three keys, for i = 2, 3 and 4; a path already
        // that long gets none.
        for (std::size_t i = board().PlayingCells().size(); i < cells; ++i) {
            const IntPair from = solution()[i - 1]->Index();
            const IntPair to = solution()[i]->Index();
            // Neighbouring cells differ along one axis, and y grows downwards, so a larger y means
            // Down.
            const Key key = to.x > from.x   ? Key::Right
                            : to.x < from.x ? Key::Left
                            : to.y > from.y ? Key::Down
                                            : Key::Up;
            world.PressKey(key);
        }
    }

    void Take(const Step& step) {
        const std::size_t end = board().PlayingCells().size();
        switch (step.act) {
            case Act::Grow:
                // The drag begins on the path's current last cell, since a path is continued from
                // its end. With length 3 and a target of 5 it passes solution cells 2, 3 and 4.
                // The path must lie on the solution for this to pick the right cell.
                world.Drag(std::vector<CellBehaviour*>(solution().begin() + static_cast<long>(end - 1),
                                                       solution().begin() + static_cast<long>(step.cells)));
                break;
            case Act::Cut:
                // Pressing one cell inside the path shortens the path to it: a target of 2 presses
                // solution cell 1.
                world.Drag({solution()[step.cells - 1]});
                break;
            case Act::Undo:
                world.PressKey(Key::Z);
                break;
            case Act::Redo:
                world.PressKey(Key::Z, Key::Shift);
                break;
            case Act::UndoButton:
                world.undoButton->Click();
                // A frame follows the click, so the path is read after the board has had a step to
                // act on it.
                world.loop.Step();
                break;
            case Act::RedoButton:
                world.redoButton->Click();
                world.loop.Step();
                break;
            case Act::Restart:
                world.PressKey(Key::R);
                break;
            case Act::Hint:
                world.PressKey(Key::H);
                break;
            case Act::Arrows:
                KeyMoves(step.cells);
                break;
        }
    }

    // Declared before the session, which is built from it and is destroyed first.
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world{store};
};

}  // namespace

TEST_P(PathHistoryTest, UndoAndRedoStepThroughThePathsThePlayerMade) {
    // The tables grow the path to at most 5 cells, so a solution of 6 or more is never finished
    // and no completion interferes with the history.
    ASSERT_GE(solution().size(), 6U);
    // In the first case the lengths go 1, 3, 5, then back to 3 and 1. The third undo stays at 1
    // because the starting cell is not a step, and the third redo stays at 5 for want of anything
    // newer.
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        Take(GetParam().steps[i]);
        EXPECT_EQ(OnSolution(), GetParam().steps[i].expect) << "after step " << i;
    }
    EXPECT_TRUE(world.Completed().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Drags, PathHistoryTest,
    ::testing::Values(
        HistoryCase{"EachDragIsOneStep", {{Act::Grow, 3, 3}, {Act::Grow, 5, 5}, {Act::Undo, 0, 3}, {Act::Undo, 0, 1},
                                          {Act::Undo, 0, 1}, {Act::Redo, 0, 3}, {Act::Redo, 0, 5}, {Act::Redo, 0, 5}}},
        HistoryCase{"ACutBackIsAStepOfItsOwn", {{Act::Grow, 5, 5}, {Act::Cut, 2, 2}, {Act::UndoButton, 0, 5},
                                                {Act::RedoButton, 0, 2}, {Act::UndoButton, 0, 5}}},
        HistoryCase{"ANewStepDropsWhatCouldBeRedone", {{Act::Grow, 3, 3}, {Act::Grow, 5, 5}, {Act::Undo, 0, 3},
                                                       {Act::Grow, 4, 4}, {Act::Redo, 0, 4}, {Act::Undo, 0, 3},
                                                       {Act::Undo, 0, 1}}},
        HistoryCase{"RestartIsUndoable", {{Act::Grow, 4, 4}, {Act::Restart, 0, 1}, {Act::Undo, 0, 4},
                                          {Act::Redo, 0, 1}}},
        HistoryCase{"KeyMovesInARowAreOneStep", {{Act::Grow, 2, 2}, {Act::Arrows, 5, 5}, {Act::Undo, 0, 2},
                                                 {Act::Redo, 0, 5}}},
        HistoryCase{"AHintBoughtMidLevelIsAStep", {{Act::Grow, 4, 4}, {Act::Hint, 0, 1}, {Act::Undo, 0, 4},
                                                   {Act::Redo, 0, 1}, {Act::Undo, 0, 4}, {Act::Grow, 5, 5}}}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return info.param.name; });
// clang-format on

TEST_F(PathHistoryTest, UndoNeverRefundsAHint) {
    world.Drag({solution()[0], solution()[1], solution()[2]});
    const int credits = world.User()->Credits();
    world.PressKey(Key::H);
    ASSERT_EQ(world.User()->GetUsedHint(), 1);
    const int paid = world.User()->Credits();
    // The hint must really have cost something, or the unchanged credits after the undo would
    // prove nothing.
    ASSERT_LT(paid, credits);
    world.PressKey(Key::Backspace);
    // Buying the hint put the path back to its start, so three cells show that the undo did take
    // effect.
    EXPECT_EQ(OnSolution(), 3U);
    EXPECT_EQ(world.User()->Credits(), paid);
    EXPECT_EQ(world.User()->GetUsedHint(), 1);
    EXPECT_EQ(board().CurrentHints(), board().hintsPerSelection);
}

TEST_F(PathHistoryTest, TheButtonsAreUsableOnlyWithAStepToTake) {
    EXPECT_FALSE(world.undoButton->Interactable());
    EXPECT_FALSE(world.redoButton->Interactable());
    world.Drag({solution()[0], solution()[1]});
    world.loop.Step();
    EXPECT_TRUE(world.undoButton->Interactable());
    EXPECT_FALSE(world.redoButton->Interactable());
    // Nothing has been undone yet, so this redo key must leave the two cells alone.
    world.PressKey(Key::Y);
    EXPECT_EQ(OnSolution(), 2U);
    world.PressKey(Key::Z, Key::Ctrl);
    EXPECT_FALSE(world.undoButton->Interactable());
    EXPECT_TRUE(world.redoButton->Interactable());
    // Shift+Z with its four key events in one frame, as a desktop may send a quick chord: redo.
    for (const auto& event : {InputEvent::KeyDown(Key::Shift), InputEvent::KeyDown(Key::Z),
                              InputEvent::KeyUp(Key::Z), InputEvent::KeyUp(Key::Shift)})
        world.input.Enqueue(event);
    world.loop.Step();
    // Shift is already up when the frame ends. A shortcut that looked at it only then would take
    // the chord for a plain undo and leave one cell.
    EXPECT_EQ(OnSolution(), 2U);
}

TEST_F(PathHistoryTest, ANewLevelStartsWithNoHistory) {
    // Kept from before the board is finished, because the wait for the next level needs the one
    // being left.
    const auto level = world.Level();
    world.Drag({solution()[0], solution()[1]});
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(1));
    // The drags that finished the board are not undoable once it is completed.
    EXPECT_FALSE(board().Undo());
    world.EnterBoard(3);
    ASSERT_TRUE(world.RunUntilNextLevel(*level));
    world.loop.Step();
    EXPECT_FALSE(board().CanUndo());
    EXPECT_FALSE(board().Undo());
    EXPECT_EQ(board().PlayingCells().size(), 1U);
}

TEST_F(PathHistoryTest, KeyMovesGrowTheEndAndCutOnlyTheCellBeforeIt) {
    world.Drag({solution()[0], solution()[1], solution()[2]});
    const IntPair end = solution()[2]->Index();
    const IntPair before = solution()[1]->Index();
    // Towards the cell before the end: it loses its end.
    const Key back = before.x > end.x   ? Key::D
                     : before.x < end.x ? Key::A
                     : before.y > end.y ? Key::S
                                        : Key::W;
    world.PressKey(back);
    EXPECT_EQ(OnSolution(), 2U);
    // Off the board or onto a hole nothing happens; a key into an earlier path cell does not cut.
    world.PressKey(back == Key::D ? Key::A : back == Key::A ? Key::D : back == Key::S ? Key::W : Key::S);
    // The opposite key leads from the new end towards the cell just cut, so the path may grow
    // again; this only rules out a further cut.
    EXPECT_GE(board().PlayingCells().size(), 2U);
}

TEST_F(PathHistoryTest, KeysAreReadOnlyOnTheBoardView) {
    world.Drag({solution()[0], solution()[1], solution()[2]});
    world.views.Go(3);
    world.PressKey(Key::Z);
    world.PressKey(Key::R);
    // Either key would have brought the path down to one cell on the board view, so three cells
    // show that both were ignored.
    EXPECT_EQ(OnSolution(), 3U);
}

TEST_F(PathHistoryTest, ArrowsAloneCompleteRealBoards) {
    for (int level = 0; level < 5; ++level) {
        const auto data = world.Level();
        KeyMoves(solution().size());
        // Completions add up over the session: level 0 waits for one, level 4 for five.
        ASSERT_TRUE(world.RunUntilCompleted(static_cast<std::size_t>(level + 1))) << "level " << level;
        ASSERT_TRUE(world.RunUntilNextLevel(*data, 2000)) << "level " << level;
        world.loop.Step();
    }
}
