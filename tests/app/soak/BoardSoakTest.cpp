// Random touches all over thirty levels: the path stays a chain of neighbours from the start cell,
// credits never go below zero, and playing the solution always reaches the next level.
#include "tests/support/game/GameplaySession.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/CellBehaviour.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace GameplayTest;
using Velmo::Engine::InputEvent;
using Velmo::Engine::Vector2;

namespace {

constexpr int Levels = 30;
constexpr int Events = 100'000;
// One frame takes in 25 queued events, so a level with its starting budget of 3333 events runs 133
// checked frames, and the 8 events left over are handled by the step after the loop.
constexpr int EventsPerFrame = 25;

// Each step must change one coordinate by exactly one: (2,3) to (2,4) sums to 1 and passes, a
// diagonal sums to 2 and a repeated cell to 0, so both fail. The start is compared by pointer, and
// an empty path fails because the start cell itself must stay on it.
bool IsNeighbourChain(const std::vector<CellBehaviour*>& path, const CellBehaviour* start) {
    if (path.empty() || path.front() != start) return false;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const IntPair a = path[i - 1]->Index();
        const IntPair b = path[i]->Index();
        if (std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1) return false;
    }
    return true;
}

}  // namespace

TEST(BoardSoak, RandomTouchesKeepThePathSoundAndSolutionsAlwaysAdvance) {
    Velmo::Engine::Log::SetPrintLevel(Velmo::Engine::LogLevel::Warning);
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world(store, {.startingCredits = 60});
    world.loop.StepFrames(2);
    world.EnterBoard();
    // The test's own generator, apart from the shared one the boards are drawn with.
    std::mt19937 random(20261223);
    // Gives 0 to bound - 1, and bound must be above zero. The standard fixes the output of
    // mt19937, so a failing run can be repeated with the same touches.
    auto pick = [&random](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    const Vector2 hint =
        world.hintButton->Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();

    int sent = 0;
    for (int level = 0; level < Levels; ++level) {
        // The level played now: random touches that fill the board may finish it and reach the
        // next one before the touches stop.
        const auto current = *world.Level();
        const auto& cells = world.Board().Hints();
        // Spreads the events not yet sent over the levels left. If level 0 ends after 1000 events,
        // level 1 gets 99000 / 29 = 3413 instead of 3333, and the last level may use up all that
        // remains.
        const int budget = (Events - sent) / (Levels - level);
        bool pressed = false;
        for (int i = 0; i < budget; ++i) {
            const int kind = pick(100);
            Vector2 at{static_cast<float>(pick(1080)), static_cast<float>(pick(1920))};
            // Out of 100 draws 85 land within 30 pixels of the centre of a solution cell, 2 on the
            // hint button, and the other 13 keep the point drawn anywhere on the screen.
            if (kind < 85) {
                const auto* cell = cells[static_cast<std::size_t>(pick(static_cast<int>(cells.size())))];
                at = GameplaySession::ScreenOf(*cell) +
                     Vector2{static_cast<float>(pick(61) - 30), static_cast<float>(pick(61) - 30)};
            } else if (kind < 87) {
                at = hint;
            }
            if (!pressed || kind % 10 == 0) {
                world.input.Enqueue(pressed ? InputEvent::PointerUp(0, at) : InputEvent::PointerDown(0, at));
                pressed = !pressed;
            } else {
                world.input.Enqueue(InputEvent::PointerMove(0, at));
            }
            ++sent;
            if (i % EventsPerFrame != EventsPerFrame - 1) continue;
            world.loop.Step();
            ASSERT_TRUE(IsNeighbourChain(world.Board().PlayingCells(), world.Board().StartCellBehaviour()))
                << "level " << level << " event " << sent;
            ASSERT_GE(world.User()->Credits(), 0);
            if (world.Completed().size() > static_cast<std::size_t>(level)) break;
        }
        // The flag starts false again on the next level, so a pointer left down here would get a
        // second press without a release between them.
        if (pressed) world.input.Enqueue(InputEvent::PointerUp(0, {0, 0}));
        world.loop.Step();
        if (world.Completed().size() <= static_cast<std::size_t>(level)) {
            world.DragSolution();
            ASSERT_TRUE(world.RunUntilCompleted(static_cast<std::size_t>(level) + 1)) << current.ToString();
        }
        ASSERT_TRUE(world.RunUntilNextLevel(current)) << current.ToString();
    }
    // Levels finished early hand their events on, but the last one cannot, so up to a tenth may
    // stay unsent.
    EXPECT_GE(sent, Events * 9 / 10);
    EXPECT_EQ(world.User()->Progression(), Levels);
    Velmo::Engine::Log::SetPrintLevel(Velmo::Engine::LogLevel::Info);
}
