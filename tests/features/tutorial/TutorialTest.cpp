/*
 * Runs a whole gameplay session on virtual time and checks the tutorial laid over the first level:
 * the moving hand, the line, the end marker and the instruction. The fixture starts the session on
 * an in-memory store and enters the board, so its tests begin with the tutorial already playing.
 * Expected places are worked out from the cells of the level's hints, converted where the hand and
 * the cells have different parents. Tests that need another path switch the tutorial off, hand
 * over the path and then switch it on if it is to play.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPolyline.h"
#include "features/board/api/CellBehaviour.h"
#include "features/tutorial/api/TutoBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

using namespace GameplayTest;
using Velmo::Engine::RectTransform;
using Velmo::Engine::Vector2;

namespace {

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        // These frames let the session load its first level. The tutorial has its path by then but
        // shows nothing until the board is entered.
        world.loop.StepFrames(2);
        world.EnterBoard();
    }

    TutoBehaviour& tuto() { return *world.board.tuto; }
    // The parts are looked up by the names of the tutorial's child objects and used without a null
    // check, so renaming a child or removing its component crashes these tests instead of failing
    // a check.
    RectTransform& hand() { return *tuto().Owner().Find("Hand")->GetComponent<RectTransform>(); }
    Velmo::Engine::UIPolyline& line() {
        return *tuto().Owner().Find("Line")->GetComponent<Velmo::Engine::UIPolyline>();
    }
    RectTransform& end() { return *tuto().Owner().Find("End")->GetComponent<RectTransform>(); }
    Velmo::Engine::Label& instruction() {
        return *tuto().Owner().Find("Instruction")->GetComponent<Velmo::Engine::Label>();
    }
    static RectTransform* RectOf(CellBehaviour* cell) { return cell->Owner().GetComponent<RectTransform>(); }
    // The solution's cells and the instruction, in the tutorial's layer.
    Velmo::Engine::Rect CellsOutline() {
        // Starting from the infinities lets the first cell set all four bounds. The level must
        // have hints, as an empty list would leave the infinities in the result.
        Vector2 low{INFINITY, INFINITY};
        Vector2 high{-INFINITY, -INFINITY};
        for (CellBehaviour* cell : world.Board().Hints()) {
            const RectTransform& rect = *RectOf(cell);
            // Takes the position as the middle of the cell. Two cells at x -100 and 100, each 80
            // wide, give bounds of -140 and 140 and so a width of 280.
            const Vector2 half = rect.sizeDelta / 2;
            low = {std::min(low.x, rect.LocalPosition().x - half.x),
                   std::min(low.y, rect.LocalPosition().y - half.y)};
            high = {std::max(high.x, rect.LocalPosition().x + half.x),
                    std::max(high.y, rect.LocalPosition().y + half.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    Velmo::Engine::Rect InstructionOutline() {
        const RectTransform& rect = *instruction().Transform();
        const Velmo::Engine::Rect own = rect.LocalRect();
        // LocalRect is measured from the label's own origin, so adding the position moves it into
        // the parent's space, where it can be compared with the cells.
        return {own.x + rect.LocalPosition().x, own.y + rect.LocalPosition().y, own.width, own.height};
    }
    // Where the hand's target for a cell lies in the hand's parent.
    Vector2 TargetOf(CellBehaviour* cell) {
        // The cell and the hand have different parents, so the point goes through screen space.
        // The result is used without checking that the conversion succeeded.
        return *hand().Parent()->ScreenToLocal(RectOf(cell)->ScreenPosition());
    }
    // Time passes in steps of 10 ms, so tweens run frame by frame as in play. The seconds are cut
    // to whole microseconds: 1.45 becomes about 1450000.
    void Advance(double seconds) {
        world.loop.Advance(std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6)),
                           std::chrono::microseconds(10000));
    }

    Velmo::Engine::MemorySettingsStore store;
    // The session keeps using the store, so the store is declared first and destroyed last.
    GameplaySession world{store};
};

// Compares each axis on its own, so the tolerance spans a square around the point. A difference
// equal to the tolerance already counts as too far.
bool Near(Vector2 a, Vector2 b, float tolerance = 1) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// Which of the tutorial's parts a player could see.
std::vector<std::string> ShownParts(const TutoBehaviour& tuto) {
    std::vector<std::string> shown;
    for (const char* name : {"Hand", "End", "Instruction"})
        if (tuto.Owner().Find(name)->ActiveInHierarchy()) shown.emplace_back(name);
    // The line is switched on and off through its component, so its object being active would say
    // nothing. The other three parts are judged by their objects.
    if (tuto.Owner().Find("Line")->GetComponent<Velmo::Engine::UIPolyline>()->Enabled())
        shown.emplace_back("Line");
    return shown;
}

}  // namespace

TEST_F(TutorialTest, TheFirstLevelTracesTheSolutionInAnEndlessLoop) {
    const auto& solution = world.Board().Hints();
    const auto n = solution.size();
    ASSERT_TRUE(tuto().Enabled());
    ASSERT_TRUE(tuto().HasAnimation());
    EXPECT_TRUE(hand().Owner().ActiveSelf());
    EXPECT_TRUE(line().Enabled());
    // The fixed parts add up to 1.6 s: 0.4 for the press and 1.2 after the last move. Each move
    // takes one second, so four cells give 4.6 s.
    EXPECT_FLOAT_EQ(tuto().HandSequence()->Duration(),
                    0.1F + 0.3F + static_cast<float>(n - 1) + 0.2F + 0.3F + 0.1F + 0.1F + 0.5F);
    EXPECT_EQ(tuto().HandSequence()->Loops(), INT_MAX);
    ASSERT_EQ(line().points.size(), n);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(line().points[i], RectOf(solution[i])->LocalPosition()) << i;
    EXPECT_TRUE(Near(end().anchoredPosition, TargetOf(solution.back())));

    // Press (0.4 s), then one second per move.
    // Press (0.4 s), then one second per move; entering the board already ran about two frames.
    Advance(0.4 + 1.0 + 0.5 - 0.03);
    // The press and one full move bring the hand to the second cell, and half a second more puts
    // it midway to the third. The wide tolerance of 8 allows for time lost or gained at frame
    // borders.
    const Vector2 middle = (TargetOf(solution[1]) + TargetOf(solution[2])) * 0.5F;
    EXPECT_TRUE(Near(hand().anchoredPosition, middle, 8))
        << hand().anchoredPosition.x << "," << hand().anchoredPosition.y;
    // One more second is exactly one more move, so the hand is midway between the third and fourth
    // cells. The level needs at least four cells for this.
    Advance(1.0);
    const Vector2 next = (TargetOf(solution[2]) + TargetOf(solution[3])) * 0.5F;
    EXPECT_TRUE(Near(hand().anchoredPosition, next, 8));
}

// Does without the fixture, whose constructor enters the board and would skip the state checked
// here.
TEST(Tutorial, NothingOfItShowsBeforeTheBoardStartsATutorialLevel) {
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world{store};
    world.loop.StepFrames(2);
    ASSERT_TRUE(world.Level().has_value());
    ASSERT_TRUE(world.board.tuto->HasAnimation()) << "the first level's path is already handed over";
    EXPECT_TRUE(ShownParts(*world.board.tuto).empty());
    world.EnterBoard();
    EXPECT_EQ(ShownParts(*world.board.tuto).size(), 4U);
}

TEST_F(TutorialTest, TheInstructionSitsAboveTheBoardAndFollowsTheLanguage) {
    const auto& solution = world.Board().Hints();
    float left = INFINITY;
    float right = -INFINITY;
    float top = -INFINITY;
    for (CellBehaviour* cell : solution) {
        const RectTransform& rect = *RectOf(cell);
        left = std::min(left, rect.LocalPosition().x);
        right = std::max(right, rect.LocalPosition().x);
        // The top counts half a cell's height because the label must clear the cell's edge. Left
        // and right use the centres, which is enough to find the middle of cells of equal width.
        top = std::max(top, rect.LocalPosition().y + rect.sizeDelta.y / 2);
    }
    const RectTransform& placed = *instruction().Transform();
    EXPECT_GT(placed.LocalRect().y + placed.LocalPosition().y, top) << "clear of the top row";
    EXPECT_NEAR(placed.LocalPosition().x, (left + right) / 2, 1);
    EXPECT_EQ(instruction().Text(), "Drag from the dot through every cell");
    // No frame runs before the next check, so the text has to change within this call.
    ASSERT_TRUE(world.localization.SetCurrentLanguage("fr"));
    EXPECT_EQ(instruction().Text(), "Glissez depuis le point à travers chaque case");
}

TEST_F(TutorialTest, TheInstructionTakesTheSideOfTheBoardThatHasRoom) {
    struct Case {
        const char* name;
        Vector2 space;
        const char* side;
    };
    const Case cases[] = {
        {"tall window", {1000, 1400}, "above"},
        {"short, wide window", {1800, 500}, "beside"},
        {"short, narrow window: no room anywhere", {560, 500}, "above"},
    };
    RectTransform& space = *tuto().Owner().GetComponent<RectTransform>()->Parent();
    // The first level's board: three rows, and space above it only when the window is tall.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resizes the parent that the instruction is laid out in. The frame after it gives the
        // tutorial a chance to place the label again before it is measured.
        space.sizeDelta = c.space;
        world.loop.Step();
        const Velmo::Engine::Rect cells = CellsOutline();
        const Velmo::Engine::Rect label = InstructionOutline();
        // The sides are tried in order, so a label both above and left of the cells counts as
        // above. Y grows upwards: above means that the label's lower edge is at or over the top of
        // the cells.
        const std::string side = label.y >= cells.y + cells.height   ? "above"
                                 : label.y + label.height <= cells.y ? "below"
                                 : label.x + label.width <= cells.x  ? "beside"
                                                                     : "over the board";
        EXPECT_EQ(side, c.side);
        if (side == "beside") {
            // The parent's space is centred on zero, so 1800 by 500 has its left edge at -900 and
            // its top at 250. The label must not stick out there.
            EXPECT_GE(label.x, -c.space.x / 2);
            EXPECT_LE(label.y + label.height, c.space.y / 2);
        }
    }
}

TEST_F(TutorialTest, CompletionStopsTheHandAndTheNextLevelHasNone) {
    // A copy, because the session moves on to the next level after the drag and the old one is
    // needed for the comparison.
    const auto level = *world.Level();
    world.DragSolution();
    world.loop.Step();
    ASSERT_EQ(world.Completed().size(), 1U);
    EXPECT_FALSE(tuto().Enabled());
    EXPECT_FALSE(hand().Owner().ActiveSelf());
    // The next board is already built, with a path of its own that does not play.
    ASSERT_TRUE(tuto().HasAnimation());
    EXPECT_NE(world.Level()->LevelIndex(), level.LevelIndex());
    EXPECT_FALSE(tuto().HandSequence()->IsPlaying());
    // Lets time run until the next level has come, which also gives the line the time it needs to
    // fade out.
    ASSERT_TRUE(world.RunUntilNextLevel(level));
    EXPECT_FALSE(line().Enabled()) << "the line fades out, then is switched off";
    EXPECT_FALSE(tuto().Enabled());
    EXPECT_TRUE(ShownParts(tuto()).empty());
}

TEST_F(TutorialTest, APathOfTwoCellsPressesMovesOnceAndLoopsIn2_6Seconds) {
    // Switched off first, so the new path replaces the old one while nothing plays and its loop
    // starts from the beginning when the tutorial is enabled.
    tuto().SetEnabled(false);
    const auto& solution = world.Board().Hints();
    tuto().SetPath(std::vector<CellBehaviour*>{solution[0], solution[1]});
    ASSERT_TRUE(tuto().HasAnimation());
    EXPECT_FLOAT_EQ(tuto().HandSequence()->Duration(), 2.6F);
    tuto().SetEnabled(true);
    // The press of 0.4 s and one move of 1 s end at 1.4 s. The extra 0.05 s lies within the 0.2 s
    // that follow, when the hand is still on the second cell.
    Advance(1.4 + 0.05);
    EXPECT_TRUE(Near(hand().anchoredPosition, TargetOf(solution[1])));
    // Brings the time to 2.15 s, inside the last 0.5 s of the 2.6 s loop, where the hand is scaled
    // to nothing.
    Advance(0.2 + 0.3 + 0.1 + 0.1);
    EXPECT_EQ(hand().localScale, (Velmo::Engine::Vector3{0, 0, 0}))
        << "the invisible hand returns to the start";
}

TEST_F(TutorialTest, APathOfOneCellIsRefusedWithAWarning) {
    Velmo::Engine::LogCapture log;
    // The first level's path was in place before this call, so the check for no animation shows
    // that a refused path also clears the earlier one.
    tuto().SetPath(std::vector<CellBehaviour*>{world.Board().Hints()[0]});
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning,
                             "Tuto is not designed to support less than 2 positions"));
    EXPECT_FALSE(tuto().HasAnimation());
}

TEST_F(TutorialTest, EnablingAgainWithoutANewPathShowsNothing) {
    // Switching off discards the path along with its animation, so switching on again has nothing
    // to play and the hand stays hidden.
    tuto().SetEnabled(false);
    tuto().SetEnabled(true);
    EXPECT_FALSE(tuto().HasAnimation());
    EXPECT_FALSE(hand().Owner().ActiveSelf());
}

TEST_F(TutorialTest, WithoutEndRotationTheEndMarkerKeepsItsRotation) {
    // An angle of 33 degrees is unlikely to come from the direction of a path, so any rotation
    // written by SetPath would show.
    end().localEulerAngles = {0, 0, 33};
    tuto().SetEnabled(false);
    tuto().SetPath(world.Board().Hints());
    EXPECT_EQ(end().localEulerAngles, (Velmo::Engine::Vector3{0, 0, 33}));
}
