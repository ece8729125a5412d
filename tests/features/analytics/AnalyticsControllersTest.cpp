// The analytics controllers and the move registration composed with the real level loop, board,
// ledger and hints: what reaches the analytics service, in order.
#include "features/analytics/api/RegistrationController.h"
#include "tests/features/analytics/RecordingAnalytics.h"
#include "tests/support/game/GameplaySession.h"

#include "core/services/IAttribution.h"
#include "engine/input/InputEvent.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/CellBehaviour.h"
#include "game/config/HintConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace GameplayTest;
using AnalyticsTest::RecordingAnalytics;
using Telemetry::Analytics::TelemetryEvent;

namespace {

// The id is a plain field that DeviceId reads on each call, so a test can change it in the middle
// of a session. Start answers true at once and keeps nothing.
struct FakeAttribution final : Velmo::Platform::IAttribution {
    std::string id;
    Velmo::Platform::AttributionStart Start(const Velmo::Platform::AttributionConfig&) override {
        return {true, {}};
    }
    std::string DeviceId() const override { return id; }
};

// Replaces mlConfig alone and leaves the rest of the default remote config as it is, so turning
// registration on or off changes nothing else that a test depends on.
RemoteConfig WithRegistration(bool active, int maxParams = 20, int maxParamsLength = 36) {
    RemoteConfig config = DefaultRemoteConfig();
    config.mlConfig = {active, maxParams, maxParamsLength};
    return config;
}

class AnalyticsControllersTest : public ::testing::Test {
protected:
    // OptionsWith runs inside the initializer list, before the body, and stores the addresses of
    // analytics and attribution. Both must already be constructed by then, which the declaration
    // order of the members ensures.
    explicit AnalyticsControllersTest(RemoteConfig config = WithRegistration(false))
        : world(store, OptionsWith(config)) {
        // Two frames pass before any test body, so what a login sends is already recorded when a
        // test starts looking.
        world.loop.StepFrames(2);
    }

    GameplaySession::Options OptionsWith(const RemoteConfig& config) {
        // Set before the session is built, so the first id sent is already adid-1.
        attribution.id = "adid-1";
        GameplaySession::Options options;
        options.remoteConfig = config;
        options.analytics = &analytics;
        options.attribution = &attribution;
        return options;
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events) names.push_back(event.name);
        return names;
    }
    // rfind with position 0 can match only at the start of the call. A prefix that ends at "="
    // counts the sends of a property whatever the value, and a longer prefix counts one value:
    // "property attribution_adid=" finds adid-1 and adid-2, while "property
    // attribution_adid=adid-2" finds the second alone.
    long CallsStartingWith(const std::string& prefix) const {
        return std::count_if(analytics.calls.begin(), analytics.calls.end(),
                             [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }
    // Queues the press and the release before one step, so a single frame handles the whole tap.
    void TapHint() {
        const auto at =
            world.hintButton->Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, at));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, at));
        world.loop.Step();
    }
    // The count is taken before the drag because RunUntilCompleted waits for a total, not for one
    // more. A failed ASSERT here leaves this helper but not the calling test, which goes on.
    void CompleteLevel() {
        const std::size_t completed = world.Completed().size();
        world.DragSolution();
        ASSERT_TRUE(world.RunUntilCompleted(completed + 1));
    }

    // The session holds pointers to analytics and attribution and is built from store, so world
    // must stay the last member: it is then constructed after them and destroyed before them.
    RecordingAnalytics analytics;
    FakeAttribution attribution;
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
};

TEST_F(AnalyticsControllersTest, ALoggedPlayerSendsItsIdThenTheEnvironmentThenTheAttributionId) {
    const std::string guid = world.User()->Guid();
    const auto user = std::find(analytics.calls.begin(), analytics.calls.end(), "user " + guid);
    ASSERT_NE(user, analytics.calls.end());
    // The distance counts the user call itself, so 3 means that the two calls after it exist and
    // can be read below.
    ASSERT_GE(std::distance(user, analytics.calls.end()), 3);
    EXPECT_EQ(*(user + 1), "property environment=prod");
    EXPECT_EQ(*(user + 2), "property attribution_adid=adid-1");
    // These properties are counted, not placed: their position among the calls is left open.
    EXPECT_EQ(CallsStartingWith("property experiment="), 1);
    EXPECT_EQ(CallsStartingWith("property game_language=en"), 1);
    EXPECT_EQ(CallsStartingWith("property difficulty_max=0"), 1);
}

TEST_F(AnalyticsControllersTest, ALevelPlayedSendsItsStartAndEndAndTheNewProgress) {
    world.EnterBoard();
    // A copy, because the session moves on to another level once this one is completed.
    const auto level = *world.Level();
    CompleteLevel();
    ASSERT_GE(analytics.events.size(), 2U) << ::testing::PrintToString(EventNames());
    EXPECT_EQ(analytics.events[0], AnalyticsEvents::GameStarted(level));
    EXPECT_EQ(analytics.events[1], AnalyticsEvents::GameEnded(level));
    // The first level raises difficulty_max from the 0 sent at login to 1.
    EXPECT_EQ(CallsStartingWith("property difficulty_max=1"), 1);
}

TEST_F(AnalyticsControllersTest, AHintSendsTheBalanceFirstThenItsSpending) {
    world.EnterBoard();
    world.RunUntilNextLevel(*world.Level());
    CompleteLevel();  // the first level's tutorial holds the hint button back
    ASSERT_TRUE(world.RunUntilNextLevel(world.Completed().back()));
    const auto level = *world.Level();
    const int before = world.User()->Credits();
    // Drops what the first level and the login sent, so the exact count of two and the index 0
    // below speak of the hint alone.
    analytics.calls.clear();
    analytics.events.clear();
    TapHint();
    const int cost = world.remoteConfig.Current().hintConfig.cost;
    ASSERT_EQ(world.User()->Credits(), before - cost);
    ASSERT_EQ(analytics.calls.size(), 2U) << ::testing::PrintToString(analytics.calls);
    EXPECT_EQ(analytics.calls[0], "property stock_coins=" + std::to_string(before - cost));
    // The movement the hint should cause, written by hand: a negative amount, the level id as text
    // for the object, and the balance after paying. With a balance of 100 and a cost of 20 it
    // would hold -20 and 80.
    Velmo::Common::User::CreditMovement movement{-cost,
                                                 Velmo::Common::User::CreditMovementReason::Hint,
                                                 std::to_string(level.LevelId()),
                                                 before - cost,
                                                 level.LevelIndex(),
                                                 level.DifficultyIndex(),
                                                 "normal"};
    EXPECT_EQ(analytics.events.at(0).name, "virtual_currency");
    // Name and parameters are compared, not the whole event: the event takes its time from the
    // movement, and the one built here does not carry the time of the real one.
    EXPECT_EQ(analytics.events.at(0).parameters, AnalyticsEvents::VirtualCurrency(movement).parameters);
}

TEST_F(AnalyticsControllersTest, TheAttributionIdIsSentOncePerDistinctIdBeforeTheNextEvent) {
    world.EnterBoard();
    CompleteLevel();
    EXPECT_EQ(CallsStartingWith("property attribution_adid="), 1);
    // Nothing is sent by this assignment. The new id goes out when the next event is logged.
    attribution.id = "adid-2";
    world.EnterBoard(2);
    ASSERT_TRUE(world.RunUntilNextLevel(world.Completed().back()));
    CompleteLevel();
    EXPECT_EQ(CallsStartingWith("property attribution_adid=adid-2"), 1);
    // One send for adid-1 and one for adid-2, although several events are logged under each id.
    EXPECT_EQ(CallsStartingWith("property attribution_adid="), 2);
    const auto changed =
        std::find(analytics.calls.begin(), analytics.calls.end(), "property attribution_adid=adid-2");
    ASSERT_NE(changed + 1, analytics.calls.end());
    // The call straight after the new id has to be an event, which shows that the id is sent just
    // ahead of it and not at some earlier point.
    EXPECT_EQ((changed + 1)->rfind("event ", 0), 0U) << *(changed + 1);
}

// The expected code of each step of a path, as the registration packs them.
std::vector<GameAction> Steps(const std::vector<CellBehaviour*>& path) {
    std::vector<GameAction> steps;
    // Starts at the second cell, so n cells give n - 1 steps, and an empty path or a single cell
    // gives none.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const IntPair last = path[i - 1]->Index();
        const IntPair cell = path[i]->Index();
        // An equal x means a vertical step. The names follow the index and not the screen: going
        // from (1, 2) to (1, 1) is Down, although a smaller y lies higher on the board. The
        // expected moves match only while this agrees with the registration.
        if (last.x == cell.x)
            steps.push_back(last.y >= cell.y ? GameAction::Down : GameAction::Up);
        else
            steps.push_back(last.x < cell.x ? GameAction::Right : GameAction::Left);
    }
    return steps;
}

// The same session with registration switched on before the first frame.
class RegistrationTest : public AnalyticsControllersTest {
protected:
    RegistrationTest() : AnalyticsControllersTest(WithRegistration(true)) {}

    std::vector<TelemetryEvent> Learned() const {
        std::vector<TelemetryEvent> learned;
        for (const auto& event : analytics.events)
            if (event.name == "user_learn") learned.push_back(event);
        return learned;
    }
};

TEST_F(RegistrationTest, ACompletedLevelSendsEveryMoveWithTheCutBackAndTheCompletingStep) {
    world.EnterBoard();
    const auto level = *world.Level();
    const auto solution = world.Board().Hints();
    // The first drag reads the solution up to index 3.
    ASSERT_GE(solution.size(), 4U);
    world.Drag({solution[0], solution[1], solution[2], solution[3]});
    // Pressing the second cell cuts the path back to it.
    world.Drag({solution[1]});
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(1));

    std::vector<GameAction> moves = Steps({solution[0], solution[1], solution[2], solution[3]});
    // The path ends at solution[3] and is cut to solution[1], which takes off two cells, and each
    // of them is recorded as one Back.
    moves.push_back(GameAction::Back);
    moves.push_back(GameAction::Back);
    // The last drag goes on from solution[1], where the cut left the path, so its first step leads
    // to solution[2]. A solution of 8 cells gives 3 steps, 2 Backs and 6 more steps, 11 moves in
    // all.
    const auto rest = Steps(std::vector<CellBehaviour*>(solution.begin() + 1, solution.end()));
    moves.insert(moves.end(), rest.begin(), rest.end());
    const auto learned = Learned();
    ASSERT_EQ(learned.size(), 1U);
    // The expected event comes from the real builder with the current config, so this checks which
    // moves were recorded and in what order. Their packing is tested with the builders.
    EXPECT_EQ(learned[0], AnalyticsEvents::UserLearn(level, world.remoteConfig.Current().mlConfig, moves));
}

TEST_F(RegistrationTest, MovesMadeWhileSwitchedOffAreNotRecordedAndABoughtHintIs) {
    // The session was built with registration on. Publishing a new config has to switch it off
    // while the session is running.
    world.remoteConfig.Publish(WithRegistration(false));
    world.EnterBoard();
    CompleteLevel();
    EXPECT_TRUE(Learned().empty());

    // A length of 2 packs four moves into a parameter, so even a small board fills more than one.
    world.remoteConfig.Publish(WithRegistration(true, 20, 2));
    ASSERT_TRUE(world.RunUntilNextLevel(world.Completed().back()));
    const auto level = *world.Level();
    TapHint();
    const auto solution = world.Board().Hints();
    world.Drag(solution);
    ASSERT_TRUE(world.RunUntilCompleted(2));
    // The hint was bought before the drag, so its code stands ahead of the steps.
    std::vector<GameAction> moves{GameAction::Hint};
    const auto steps = Steps(solution);
    moves.insert(moves.end(), steps.begin(), steps.end());
    const auto learned = Learned();
    // Still one event: the level played while registration was off is not sent later.
    ASSERT_EQ(learned.size(), 1U);
    EXPECT_EQ(learned[0], AnalyticsEvents::UserLearn(level, world.remoteConfig.Current().mlConfig, moves));
    // Four parameters describe the level, so more than five means at least two chunks. A hint and
    // 8 steps are 9 moves, which make three chunks and seven parameters.
    EXPECT_GT(learned[0].parameters.size(), 5U) << "four moves per parameter: several chunks";
}

}  // namespace
