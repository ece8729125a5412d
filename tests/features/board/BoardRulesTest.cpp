/*
 * Plays the board inside a full gameplay session and judges it by what it leaves behind: the path
 * in PlayingCells, the animator values, the colours and lines, the sounds, the vibrations and the
 * steps reported to the registration. The fixture subscribes first and then enters the board, so a
 * test begins with a path that holds just the start cell. Some tests call ToggleCell, the path
 * rule itself, while others queue pointer events and step the loop to reach it through input.
 * Tests of special boards edit the level definitions or the level data and then call BuildBoard.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPolyline.h"
#include "features/analytics/api/RegistrationController.h"
#include "features/board/api/CellBehaviour.h"
#include "features/board/api/GameboardVisibilityBehaviour.h"
#include "features/board/api/HintAvailableStream.h"
#include "game/feedback/GameSound.h"
#include "game/feedback/IUserWantsToUseVibration.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelSelection.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <set>

using namespace GameplayTest;
using Velmo::Engine::Animator;

namespace {

class BoardRulesTest : public ::testing::Test {
protected:
    // Both subscriptions are made before the board is entered, so nothing it reports from then on
    // is missed.
    void SetUp() override {
        _vibrations = world.Resolve<IUserWantsToUseVibration>().Subscribe(
            [this](HapticKind kind) { vibrations.push_back(kind); });
        _steps = world.Resolve<RegistrationController>().Steps().Subscribe(
            [this](RegistrationController::GameAction step) { _moves.steps.push_back(step); });
        world.loop.StepFrames(2);
        world.EnterBoard();
    }
    // The handlers write into vibrations and _moves, so they are detached before the fixture's
    // members go away.
    void TearDown() override {
        _vibrations.Dispose();
        _steps.Dispose();
    }

    // The board's reports to the move registration.
    struct Steps {
        std::vector<RegistrationController::GameAction> steps;
        long Backs() const {
            return std::count(steps.begin(), steps.end(), RegistrationController::GameAction::Back);
        }
        // Whatever is not a Back counts as a move. Cutting the path adds Backs and removes
        // nothing, so moves made earlier stay in the count.
        long Moves() const { return static_cast<long>(steps.size()) - Backs(); }
    };

    BoardBehaviour& board() { return world.Board(); }
    // Index 0 is the start cell and the rest follow in solution order. at() throws when a board
    // has fewer cells than a test asks for.
    CellBehaviour& solution(std::size_t i) { return *board().Hints().at(i); }
    // Counts from the start of the session, so a test that is not the first to cause a sound has
    // to compare with an earlier count.
    int sounds(GameSound sound) { return world.Resolve<CountingGameSoundPlayer>().Count(sound); }
    const Steps& moves() const { return _moves; }
    // The cell's look is driven by parameters on its own animator, so reading them back shows what
    // the path told the cell.
    static int PathInt(CellBehaviour& cell, const char* name) {
        return cell.Owner().GetComponent<Animator>()->GetInteger(name);
    }
    static bool PathBool(CellBehaviour& cell, const char* name) {
        return cell.Owner().GetComponent<Animator>()->GetBool(name);
    }

    // The session is built from the store, so the store must be declared first.
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world{store};
    std::vector<HapticKind> vibrations;

private:
    Rx::Disposable _vibrations;
    Rx::Disposable _steps;
    Steps _moves;
};

// The distances along both axes add up to exactly 1. A diagonal gives 2 and a cell compared with
// itself gives 0, so neither counts as a neighbour.
bool AreNeighbours(const CellBehaviour& a, const CellBehaviour& b) {
    return std::abs(a.Index().x - b.Index().x) + std::abs(a.Index().y - b.Index().y) == 1;
}

}  // namespace

TEST_F(BoardRulesTest, LaysOutTheGeneratedBoardOfTheFirstLevelFromThePool) {
    const auto level = world.Level();
    ASSERT_TRUE(level.has_value());
    EXPECT_TRUE(level->HasTuto);
    std::optional<Board> generated;
    // Generates the board a second time from the same level id and design item, apart from the
    // session, to compare the cells on screen with it.
    ASSERT_TRUE(
        BoardGeneration::GetBoardArray(level->LevelId(),
                                       Velmo::Common::LevelDesign::LevelSelection::BoardDesignItem(
                                           *level, world.levels.mainDefinition, world.levels.dailyDefinition),
                                       generated));
    int playable = 0;
    // A value of 0 is a hole, and anything else is a cell to play.
    for (int v : generated->Cells()) playable += v != 0 ? 1 : 0;

    const auto& hints = board().Hints();
    // The solution has as many cells as the board has playable ones, so no playable cell is left
    // over when the level is solved.
    ASSERT_EQ(static_cast<int>(hints.size()), playable);
    EXPECT_EQ(board().StartCellBehaviour(), hints.front());
    EXPECT_EQ(generated->at(hints.front()->Index()), BoardGeneration::StartValue);
    EXPECT_EQ(generated->at(hints.back()->Index()), BoardGeneration::EndValue);
    for (std::size_t i = 1; i < hints.size(); ++i) EXPECT_TRUE(AreNeighbours(*hints[i - 1], *hints[i])) << i;
    int active = 0;
    // The pool can hold more cells than this board needs, and the spare ones have to be inactive.
    for (auto* cell : board().CellsPool()) active += cell->IsActive() ? 1 : 0;
    EXPECT_EQ(active, playable);

    const auto& rect = *hints.front()->Owner().GetComponent<Velmo::Engine::RectTransform>();
    const IntPair at = hints.front()->Index();
    // Cells are 150 units apart and the board is centred on its parent. With a width of 3 the
    // columns lie at -150, 0 and 150. The y formula is turned round because row 0 is the top row,
    // so with a height of 3 it lies at +150.
    const float x = static_cast<float>(at.x) * 150 - static_cast<float>(generated->Width() - 1) * 75;
    const float y = static_cast<float>(generated->Height() - 1) * 75 - static_cast<float>(at.y) * 150;
    EXPECT_EQ(rect.anchoredPosition, (Velmo::Engine::Vector2{x, y}));
    EXPECT_TRUE(board().IsInputEnabled());
}

TEST_F(BoardRulesTest, TouchingTheOnlyCellOfThePathGivesFeedbackAndChangesNothing) {
    board().ToggleCell(solution(0));
    EXPECT_EQ(board().PlayingCells().size(), 1U);
    EXPECT_EQ(sounds(GameSound::GameSelection), 1);
    EXPECT_EQ(vibrations, std::vector<HapticKind>{HapticKind::Selection});
    // The touch is heard and felt, but the registration must not take it for a step.
    EXPECT_EQ(moves().Moves(), 0);
}

TEST_F(BoardRulesTest, GrowsByNeighboursAndIgnoresJumpsAndDiagonals) {
    board().ToggleCell(solution(1));
    board().ToggleCell(solution(2));
    ASSERT_EQ(board().PlayingCells().size(), 3U);
    int direction = 0;
    // One direction describes the step between two cells: the cell entered stores it as
    // directionIn and the cell left behind as directionOut, so the two halves of the line agree.
    ASSERT_TRUE(BoardBehaviour::CheckDirection(solution(1), solution(0), direction));
    EXPECT_EQ(PathInt(solution(1), "directionIn"), direction);
    EXPECT_EQ(PathInt(solution(0), "directionOut"), direction);
    EXPECT_TRUE(PathBool(solution(2), "select"));

    const auto before = vibrations.size();
    // Touches the cells of the solution that are one step away diagonally or two steps away in a
    // straight line. Cells on the path are skipped, because touching one of those is allowed and
    // would cut the path.
    for (auto* cell : board().Hints()) {
        const IntPair a = cell->Index();
        const IntPair end = solution(2).Index();
        const bool diagonal = std::abs(a.x - end.x) == 1 && std::abs(a.y - end.y) == 1;
        const bool jump =
            (a.x == end.x && std::abs(a.y - end.y) == 2) || (a.y == end.y && std::abs(a.x - end.x) == 2);
        const bool onPath = std::find(board().PlayingCells().begin(), board().PlayingCells().end(), cell) !=
                            board().PlayingCells().end();
        if ((diagonal || jump) && !onPath) board().ToggleCell(*cell);
    }
    EXPECT_EQ(board().PlayingCells().size(), 3U);
    // An ignored cell gives no vibration either, so the player is not told that something
    // happened.
    EXPECT_EQ(vibrations.size(), before);
}

TEST_F(BoardRulesTest, TouchingACellOnThePathCutsItBackToThatCell) {
    for (std::size_t i = 1; i <= 3; ++i) board().ToggleCell(solution(i));
    // Forgets the vibrations of the three steps, so the list below holds the one from the cut.
    vibrations.clear();
    board().ToggleCell(solution(1));

    ASSERT_EQ(board().PlayingCells().size(), 2U);
    EXPECT_EQ(board().PlayingCells().back(), &solution(1));
    // The order value numbers the removed cells from the end of the path backwards: solution(3)
    // goes first with 0, then solution(2) with 1.
    EXPECT_EQ(PathInt(solution(3), "order"), 0);
    EXPECT_EQ(PathInt(solution(2), "order"), 1);
    EXPECT_FALSE(PathBool(solution(3), "select"));
    // The cell at the cut is the new end of the path, so its outgoing direction is cleared.
    EXPECT_EQ(PathInt(solution(1), "directionOut"), 0);
    EXPECT_EQ(sounds(GameSound::GameDeselection), 1);
    EXPECT_EQ(vibrations, std::vector<HapticKind>{HapticKind::Warning});
    // Two cells came off, so there are two Backs, and the three steps made before the cut are
    // still counted.
    EXPECT_EQ(moves().Backs(), 2);
    EXPECT_EQ(moves().Moves(), 3);

    board().ToggleCell(solution(0));
    EXPECT_EQ(board().PlayingCells().size(), 1U) << "the start cell is never removed";
}

TEST_F(BoardRulesTest, DragsThroughRealPointerEventsLiftAndResume) {
    world.Drag({&solution(0), &solution(1), &solution(2)});
    EXPECT_EQ(board().PlayingCells().size(), 3U);
    // The second drag starts on the cell where the first was lifted. That press must not count as
    // a step or a cut.
    world.Drag({&solution(2), &solution(3)});
    EXPECT_EQ(board().PlayingCells().size(), 4U) << "pressing the path's end continues it";
    world.Drag({&solution(1)});
    EXPECT_EQ(board().PlayingCells().size(), 2U) << "pressing a cell of the path cuts back to it";
}

struct FastDragCase {
    const char* name;
    // From the start cell, in cells (x right, y down); the pointer jumps there in one move.
    IntPair jump;
    // The cells the path grows through, as offsets from the start.
    std::vector<IntPair> drawn;
};

// A drag faster than the pointer's events: the cells it crossed between two events are drawn
// through the path rule one by one, as a slow drag would have drawn them.
TEST_F(BoardRulesTest, AFastDragFillsTheCellsThePointerCrossedBetweenTwoEvents) {
    // Seed 2 of a 5 x 5 board without holes starts at (1, 1), with room to jump two cells right
    // and down.
    auto& items = world.levels.mainDefinition.items;
    // A copy of the first item, changed below and kept at the end of the list, so the indices of
    // the existing items do not move.
    items.push_back(items.at(0));
    items.back().size = {5, 5};
    items.back().emtpyCellBounds = {0, 0};
    LevelStartData full = *world.Level();
    // The design item is picked by this index, and the item just added is the last one.
    full.Level.difficultyIndex = static_cast<std::int32_t>(items.size()) - 1;
    full.Level.seed = 2;
    // The filled path never steps diagonally. The longer side goes first, and with equal sides the
    // row does: a jump of (2, 2) goes right, down, right, down, while (1, 2) goes down, right,
    // down.
    const std::vector<FastDragCase> cases{
        {"two cells along a row", {2, 0}, {{1, 0}, {2, 0}}},
        {"a neighbour to the left, no jump", {-1, 0}, {{-1, 0}}},
        {"two cells down a column", {0, 2}, {{0, 1}, {0, 2}}},
        {"a neighbour above, no jump", {0, -1}, {{0, -1}}},
        {"a diagonal through the corners, along the row first", {2, 2}, {{1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        {"a steep diagonal, down first", {1, 2}, {{0, 1}, {1, 1}, {1, 2}}},
        {"a flat diagonal, right first", {2, 1}, {{1, 0}, {1, 1}, {2, 1}}},
    };
    for (const FastDragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built again for each case, so no case inherits a path from the one before.
        board().BuildBoard(full);
        // Entering the board again starts the board as it stands.
        world.EnterBoard(ViewConstants::Gameboard);
        CellBehaviour& start = *board().StartCellBehaviour();
        // The offsets in the cases fit on the board only from (1, 1): one cell of room to the left
        // and above, and at least two to the right and below.
        ASSERT_EQ(start.Index(), (IntPair{1, 1}));
        const auto cellAt = [&](IntPair offset) {
            const IntPair at{start.Index().x + offset.x, start.Index().y + offset.y};
            const auto& cells = board().Hints();
            // The result is used without a check. This board has no holes, so the solution holds
            // every cell of it and the search finds the offset.
            return *std::find_if(cells.begin(), cells.end(),
                                 [at](const CellBehaviour* cell) { return cell->Index() == at; });
        };
        const auto target = GameplaySession::ScreenOf(*cellAt(c.jump));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, GameplaySession::ScreenOf(start)));
        // A single move event lands on the target, so the cells in between never get an event of
        // their own and have to be worked out from the two positions.
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerMove(0, target));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, target));
        world.loop.Step();
        std::vector<CellBehaviour*> expected{&start};
        for (const IntPair offset : c.drawn) expected.push_back(cellAt(offset));
        // The whole list is compared, so the order in which the cells were filled counts as well
        // as their number.
        EXPECT_EQ(board().PlayingCells(), expected);

        // Back in one jump to the start: cut back, as a touch of the start cell does.
        world.Drag({board().PlayingCells().back(), &start});
        EXPECT_EQ(board().PlayingCells().size(), 1U);
    }
}

TEST_F(BoardRulesTest, TouchesOutsideTheBoardAndOnHolesAreIgnored) {
    const auto start = GameplaySession::ScreenOf(solution(0));
    std::set<std::pair<int, int>> cells;
    for (auto* cell : board().Hints()) cells.insert({cell->Index().x, cell->Index().y});
    // Two points clear of the board. The loop below adds the grid positions beside the start cell
    // that have no cell.
    std::vector<Velmo::Engine::Vector2> misses{{5, 1900}, {1075, 400}};
    // A grid position next to the start that holds no cell (a hole or outside the board).
    for (const IntPair step : {IntPair{1, 0}, IntPair{-1, 0}, IntPair{0, 1}, IntPair{0, -1}}) {
        const IntPair at{solution(0).Index().x + step.x, solution(0).Index().y + step.y};
        // The screen offset uses 150 per cell and subtracts the row, because rows count downwards
        // while the screen's y grows upwards.
        if (!cells.contains({at.x, at.y}))
            misses.push_back(
                {start.x + static_cast<float>(step.x) * 150, start.y - static_cast<float>(step.y) * 150});
    }
    for (const auto point : misses) {
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, point));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, point));
        world.loop.Step();
    }
    EXPECT_EQ(board().PlayingCells().size(), 1U);
    // A miss is silent as well: it leaves the path alone and gives no vibration.
    EXPECT_TRUE(vibrations.empty());
}

TEST_F(BoardRulesTest, PathLayerDrawsAContinuousLineWithStartAndHeadMarked) {
    board().ToggleCell(solution(1));
    board().ToggleCell(solution(2));
    world.loop.Step();
    // The drawn layers are not children of the cell. They are looked up two levels above it, by
    // the layer's path and the cell's name without its first five characters, so a change to
    // either naming breaks this lookup.
    auto layer = [](CellBehaviour& cell, const std::string& path) {
        return cell.Owner().Parent()->Parent()->Find(path + " " + cell.Owner().Name().substr(5));
    };
    // Each cell's line in screen pixels.
    auto line = [&layer](CellBehaviour& cell) {
        auto* object = layer(cell, "Paths/Path");
        const auto toScreen = object->GetComponent<Velmo::Engine::RectTransform>()->LocalToScreen();
        std::vector<Velmo::Engine::Vector2> points;
        auto* polyline = object->GetComponent<Velmo::Engine::UIPolyline>();
        // A disabled line gives an empty list, even if it still holds points from earlier.
        if (polyline->Enabled())
            for (auto point : polyline->points) points.push_back(toScreen.Apply(point));
        return points;
    };
    const auto first = line(solution(0));
    const auto second = line(solution(1));
    const auto third = line(solution(2));
    // A line runs from edge to centre to edge. The start and the end of the path have a neighbour
    // on one side only, so they have two points, and the cell between them has three.
    ASSERT_EQ(first.size(), 2U);
    ASSERT_EQ(second.size(), 3U);
    ASSERT_EQ(third.size(), 2U);
    EXPECT_EQ(first[0], GameplaySession::ScreenOf(solution(0)));
    EXPECT_EQ(first[1], second[0]) << "the lines meet on the edge between the cells";
    EXPECT_EQ(second[1], GameplaySession::ScreenOf(solution(1)));
    EXPECT_EQ(second[2], third[0]);
    EXPECT_EQ(third[1], GameplaySession::ScreenOf(solution(2)));
    // The next cell of the solution has not been touched, so its line stays hidden.
    EXPECT_FALSE(layer(solution(3), "Paths/Path")->GetComponent<Velmo::Engine::UIPolyline>()->Enabled());

    auto dot = [&layer](CellBehaviour& cell) {
        return layer(cell, "Paths/Path")->Find("Dot")->GetComponent<Velmo::Engine::Image>();
    };
    EXPECT_GT(dot(solution(2))->Transform()->sizeDelta.x, dot(solution(1))->Transform()->sizeDelta.x)
        << "the path's end is marked";
    // A default BoardLook gives the colours the board is expected to use, so the test names no
    // colour itself.
    const BoardLook look;
    EXPECT_EQ(dot(solution(0))->color, look.start) << "the start cell is marked";
    EXPECT_EQ(dot(solution(1))->color, look.path);
    EXPECT_EQ(solution(1).Owner().GetComponent<Velmo::Engine::Image>()->color, look.selected);
    EXPECT_EQ(solution(3).Owner().GetComponent<Velmo::Engine::Image>()->color, look.tile);
}

TEST_F(BoardRulesTest, ReenteringTheBoardViewStartsTheSameBoardAgain) {
    // Kept as a pointer, to show afterwards that the start is still the same cell.
    const auto* start = board().StartCellBehaviour();
    const int apparitions = sounds(GameSound::BoardApparition);
    world.views.Go(3);
    world.EnterBoard(3);
    // Entering the view plays the board's appearance once more, which shows that the board was
    // really started again and not just left standing.
    EXPECT_EQ(sounds(GameSound::BoardApparition), apparitions + 1);
    EXPECT_EQ(board().StartCellBehaviour(), start);
}

TEST_F(BoardRulesTest, AGenerationFailureIsLoggedAndTheLevelIsStillPlayable) {
    // The capture has to exist before the build, or the error would be logged without being
    // recorded.
    Velmo::Engine::LogCapture log;
    // Seed 0 does not generate with the first design item (3 x 3, at most one hole).
    LevelStartData failing = *world.Level();
    failing.Level.seed = 0;
    std::optional<Board> none;
    // Confirms that seed 0 really fails with this item. If the generator changed, the test would
    // stop here and not pass for the wrong reason.
    ASSERT_FALSE(BoardGeneration::GetBoardArray(0, world.levels.mainDefinition.items.at(0), none));
    board().BuildBoard(failing);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Error, "Cannot create board 0"));
    // A 3 x 3 board with at most one hole has 8 or 9 cells. The neighbour check then shows that
    // they form one path that can be drawn.
    ASSERT_GE(board().Hints().size(), 8U);
    for (std::size_t i = 1; i < board().Hints().size(); ++i)
        EXPECT_TRUE(AreNeighbours(*board().Hints()[i - 1], *board().Hints()[i]));
}

TEST_F(BoardRulesTest, AFailingSeedReportsTheFallbackSeedItIsPlayedWith) {
    const auto& item = world.levels.mainDefinition.items.at(0);
    LevelStartData failing = *world.Level();
    // The second pair sits at the upper end of the 32-bit range: its fallback is the smallest
    // value, so the seed wraps round and does not overflow.
    const struct {
        std::int32_t seed;
        std::int32_t played;
    } cases[] = {{0, 2},
                 {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}};
    for (const auto& c : cases) {
        Velmo::Engine::LogCapture log;
        std::optional<Board> none;
        // Both halves of the pair are first checked against the generator itself: the given seed
        // fails and the expected one works with the same item.
        ASSERT_FALSE(BoardGeneration::GetBoardArray(c.seed, item, none)) << c.seed;
        ASSERT_TRUE(BoardGeneration::GetBoardArray(c.played, item, none)) << c.played;
        failing.Level.seed = c.seed;
        board().BuildBoard(failing);
        EXPECT_EQ(board().BoardSeed(), c.played) << c.seed;
        EXPECT_TRUE(
            log.Contains(Velmo::Engine::LogLevel::Warning,
                         fmt::format("Board of seed {} is played with seed {} instead", c.seed, c.played)))
            << log.AllText();
    }
    // No design item has this index, so there is nothing to try other seeds with. The board ends
    // up empty and reports no seed.
    failing.Level.difficultyIndex = 999;
    board().BuildBoard(failing);
    EXPECT_EQ(board().BoardSeed(), std::nullopt);
    EXPECT_TRUE(board().Hints().empty());
}

TEST_F(BoardRulesTest, ABoardThatCannotBePlayedShowsTheNoticeAndOffersNoHint) {
    auto& notice = world.scene.CreateObject("Notice");
    board().SetUnplayableNotice(notice);
    auto& items = world.levels.mainDefinition.items;
    items.push_back(items.at(0));
    // A board of a single cell has a design item, unlike index 999, but leaves no step to play.
    items.back().size = {1, 1};
    items.back().emtpyCellBounds = {0, 0};
    // A copy of the good level, used to build the broken ones and, at the end, to bring the board
    // back.
    const LevelStartData playable = *world.Level();
    std::vector<bool> available;
    auto availability =
        world.Resolve<HintAvailableStream>().Subscribe([&](bool a) { available.push_back(a); });
    // Two different causes, a missing design item and a board of one cell, must lead to the same
    // result.
    for (const std::int32_t difficulty : {999, static_cast<std::int32_t>(items.size()) - 1}) {
        LevelStartData broken = playable;
        broken.Level.difficultyIndex = difficulty;
        board().BuildBoard(broken);
        // The hints are replayed after each build, and the availability read below is the last
        // value sent after both calls.
        board().ReplayHints(broken, *world.User());
        EXPECT_TRUE(board().Hints().empty()) << difficulty;
        EXPECT_EQ(board().StartCellBehaviour(), nullptr) << difficulty;
        EXPECT_TRUE(std::none_of(board().CellsPool().begin(), board().CellsPool().end(),
                                 [](CellBehaviour* cell) { return cell->IsActive(); }))
            << difficulty;
        EXPECT_TRUE(notice.ActiveSelf()) << difficulty;
        // back() on an empty list is undefined, so the test stops here if nothing was ever sent.
        ASSERT_FALSE(available.empty());
        EXPECT_FALSE(available.back()) << difficulty;
    }
    // The same board object has to recover: a good level hides the notice and offers hints again.
    board().BuildBoard(playable);
    board().ReplayHints(playable, *world.User());
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_TRUE(available.back());
    // The handler writes into a local list, so it is detached before the test returns.
    availability.Dispose();
}

TEST_F(BoardRulesTest, TheBoardIsDimmedWhileTheSplashIsShown) {
    auto& object = world.scene.CreateObject("Dimmed");
    auto& group = object.AddComponent<Velmo::Engine::CanvasGroup>();
    auto& visibility = object.AddComponent<GameboardVisibilityBehaviour>();
    visibility.Init(world.views);
    world.loop.Step();
    world.views.Go(0, "Back");
    // Makes sure the hidden value really is dimmer than 1. If it were 1, the two checks below
    // could not tell dimmed from shown.
    EXPECT_LT(visibility._hiddenAlpha, 1.0F);
    EXPECT_FLOAT_EQ(group.alpha, visibility._hiddenAlpha);
    world.views.Go(3);
    EXPECT_FLOAT_EQ(group.alpha, 1.0F);
}

TEST_F(BoardRulesTest, TheNextBoardKeepsItsOwnLookWhateverTheCompletionFlashWasDoing) {
    const auto level = *world.Level();
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(1));
    ASSERT_TRUE(world.RunUntilNextLevel(level));
    // A second of play on the new board gives anything left from the completion flash time to run,
    // so a late colour change would show up below.
    world.loop.Advance(std::chrono::seconds(1));
    const BoardLook look;
    for (auto* cell : board().Hints()) {
        // On a fresh board the start cell is already on the path and looks selected, while the
        // others look like plain tiles.
        const auto expected = cell == board().StartCellBehaviour() ? look.selected : look.tile;
        EXPECT_EQ(cell->Owner().GetComponent<Velmo::Engine::Image>()->color, expected)
            << cell->Owner().Name();
    }
}
