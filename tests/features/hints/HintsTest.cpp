/*
 * Buys hints in a simulated session and checks what they do to the balance, the button and the
 * board. Taps go in as pointer input at the button's screen position, while two subscriptions made
 * before the board is entered collect the answers to hint requests and the announcements that
 * hints are available. What the player sees is read back from the animators of the hint layer.
 * Prices change during a test by publishing a new remote config.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/animation/Animator.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/CellBehaviour.h"
#include "game/board/IHintAvailableStream.h"
#include "game/board/IUserUsedHints.h"
#include "game/feedback/GameSound.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/LevelSelection.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <gtest/gtest.h>

using namespace GameplayTest;
using Velmo::Common::LevelDesign::LevelSelection;

namespace {

RemoteConfig WithCost(int cost) {
    RemoteConfig config = DefaultRemoteConfig();
    config.hintConfig.cost = cost;
    return config;
}

Velmo::Engine::Animator& HintLayer(CellBehaviour& cell) {
    // A hint lies outside its cell's own branch: two parents up, then under Hints, named with the
    // cell's name from the sixth character on. A cell name shorter than five characters would make
    // substr throw.
    auto* root = cell.Owner().Parent()->Parent();
    return *root->Find("Hints/Hint " + cell.Owner().Name().substr(5))
                ->GetComponent<Velmo::Engine::Animator>();
}

int Revealed(BoardBehaviour& board) {
    int revealed = 0;
    for (auto* cell : board.Hints()) revealed += HintLayer(*cell).GetBool("select") ? 1 : 0;
    return revealed;
}

class HintsTest : public ::testing::Test {
protected:
    explicit HintsTest(GameplaySession::Options options) : world(store, options) {
        _available = world.Resolve<IHintAvailableStream>().Subscribe(
            [this](bool value) { available.push_back(value); });
        _results =
            world.Resolve<IUserUsedHints>().Subscribe([this](bool value) { results.push_back(value); });
        world.loop.StepFrames(2);
        world.EnterBoard();
    }
    // Ten credits at a cost of ten: exactly one hint can be bought.
    HintsTest()
        : HintsTest(
              GameplaySession::Options{10, UseHintButtonBehaviour::Method::Interactable, WithCost(10)}) {}
    ~HintsTest() override {
        // Both handlers push into vectors of this fixture, so they are released before any member
        // is destroyed.
        _available.Dispose();
        _results.Dispose();
    }

    void TapHint() {
        const auto at =
            world.hintButton->Owner().GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();
        // Down and up at the same point are queued together and handled in one step, so the tap's
        // effects can be checked on return.
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, at));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, at));
        world.loop.Step();
    }

    // The first main level whose board has `cells` playable cells, built on the board.
    void BuildBoardOf(std::size_t cells) {
        // Non-zero cells count as playable. FAIL returns from this helper alone, so the caller has
        // to check the board itself, as the batch test does with its size assertion.
        for (const auto& level : world.levels.main.levels) {
            const auto data = LevelSelection::NormalLevel(world.levels.main, level.levelIndex, 0);
            std::optional<Board> board;
            BoardGeneration::GetBoardArray(data.LevelId(),
                                           LevelSelection::BoardDesignItem(data, world.levels.mainDefinition,
                                                                           world.levels.dailyDefinition),
                                           board);
            std::size_t playable = 0;
            for (int v : board->Cells()) playable += v != 0 ? 1 : 0;
            if (playable != cells) continue;
            world.Board().BuildBoard(data);
            return;
        }
        FAIL() << "no level with " << cells << " cells";
    }

    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
    std::vector<bool> available;
    std::vector<bool> results;

private:
    Rx::Disposable _available;
    Rx::Disposable _results;
};

class ActiveHintButtonTest : public HintsTest {
protected:
    ActiveHintButtonTest() : HintsTest({100, UseHintButtonBehaviour::Method::Active, WithCost(10)}) {}
};

}  // namespace

TEST_F(HintsTest, ABalanceThatCoversTheCostBuysAHintAndTheButtonTurnsUnusableAtOnce) {
    ASSERT_TRUE(world.hintButton->Interactable());
    TapHint();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(world.User()->Credits(), 0);
    EXPECT_EQ(world.User()->GetUsedHint(), 1);
    // One hint uncovers five cells, or the whole solution when it is shorter.
    EXPECT_EQ(Revealed(world.Board()), std::min<int>(5, static_cast<int>(world.Board().Hints().size())));
    EXPECT_EQ(world.Resolve<CountingGameSoundPlayer>().Count(GameSound::ButtonHints), 1);
    EXPECT_FALSE(world.hintButton->Interactable());
}

TEST_F(HintsTest, ARequestThatStillArrivesWithTooFewCreditsRevealsNothing) {
    TapHint();
    const int revealed = Revealed(world.Board());
    // The first purchase emptied the balance and turned the button off; turning it on by hand lets
    // a second tap through, and the request is answered with false.
    world.hintButton->SetInteractable(true);
    TapHint();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(Revealed(world.Board()), revealed);
    EXPECT_EQ(world.User()->Credits(), 0);
    EXPECT_EQ(world.Resolve<CountingGameSoundPlayer>().Count(GameSound::ButtonHints), 1);
}

TEST_F(HintsTest, BatchesRevealTheSolutionInOrderUntilNoneRemain) {
    // Thirteen cells take batches of 5, 5 and 3. The counter still grows by 5 each time, so it
    // ends at 15 while 13 hints are revealed.
    BuildBoardOf(13);
    auto& board = world.Board();
    ASSERT_EQ(board.Hints().size(), 13U);
    available.clear();
    // Extends the path past the start so that a batch has something to cut. The sound count is
    // read afterwards, so a deselection sound from the cut would show as a difference.
    board.ToggleCell(*board.Hints()[1]);
    board.ToggleCell(*board.Hints()[2]);
    const int deselections = world.Resolve<CountingGameSoundPlayer>().Count(GameSound::GameDeselection);
    for (int batch = 0; batch < 3; ++batch) board.UseHints();
    // Announced true, true, false; the first board already announced true, so only false is new.
    EXPECT_EQ(available, (std::vector<bool>{false}));
    EXPECT_EQ(Revealed(board), 13);
    EXPECT_EQ(board.CurrentHints(), 15);
    // The order starts again in each batch: cells 0 to 4 get 0 to 4, cell 5 gets 0 and cell 12
    // gets 2.
    for (std::size_t i = 0; i < 13; ++i)
        EXPECT_EQ(HintLayer(*board.Hints()[i]).GetInteger("order"), static_cast<int>(i % 5));
    int toSecond = 0;
    ASSERT_TRUE(BoardBehaviour::CheckDirection(*board.Hints()[1], *board.Hints()[0], toSecond));
    EXPECT_EQ(HintLayer(*board.Hints()[0]).GetInteger("directionIn"), 0);
    EXPECT_EQ(HintLayer(*board.Hints()[0]).GetInteger("directionOut"), toSecond);
    EXPECT_EQ(board.PlayingCells().size(), 1U) << "a batch cuts the path back to the start";
    EXPECT_EQ(world.Resolve<CountingGameSoundPlayer>().Count(GameSound::GameDeselection), deselections);
}

TEST_F(HintsTest, NoUnrevealedCellsMakesTheButtonUnusableUntilTheNextBoard) {
    world.User()->Receive(1000, Velmo::Common::User::CreditMovementReason::Progression, "");
    // One tap per started group of five: 13 cells give i = 0, 1 and 2. The credits added above
    // rule out the balance as the reason for the button to go off.
    for (std::size_t i = 0; i * 5 < world.Board().Hints().size(); ++i) TapHint();
    EXPECT_FALSE(world.hintButton->Interactable());
    EXPECT_GT(world.User()->Credits(), 10);
    const auto level = *world.Level();
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilNextLevel(level));
    EXPECT_TRUE(world.hintButton->Interactable());
    EXPECT_EQ(world.User()->GetUsedHint(), 0) << "a normal completion clears the counter";
}

TEST_F(HintsTest, ALevelBuiltAgainShowsEveryHintBoughtForIt) {
    world.User()->Receive(100, Velmo::Common::User::CreditMovementReason::Progression, "");
    TapHint();
    TapHint();
    ASSERT_EQ(world.User()->GetUsedHint(), 2);
    const auto cells = world.Board().Hints().size();
    // The path is back at its start but the hints return: 2 bought times 5 gives 10, capped by the
    // number of cells.
    world.views.Go(0, "Back");
    EXPECT_EQ(world.Board().PlayingCells().size(), 1U);
    EXPECT_EQ(Revealed(world.Board()), std::min<int>(10, static_cast<int>(cells)));
    EXPECT_EQ(world.Board().CurrentHints(), 10);
}

TEST_F(HintsTest, APriceChangeUpdatesTheButtonAndTheLabelWithoutANewLevel) {
    EXPECT_EQ(world.hintCost->Owner().GetComponent<Velmo::Engine::Label>()->Text(), "10");
    // The balance stays at 10: a cost of 25 is too much, 5 is covered. No frame is stepped, so a
    // published price has to take effect at once.
    world.remoteConfig.Publish(WithCost(25));
    EXPECT_EQ(world.hintCost->Owner().GetComponent<Velmo::Engine::Label>()->Text(), "25");
    EXPECT_FALSE(world.hintButton->Interactable());
    world.remoteConfig.Publish(WithCost(5));
    EXPECT_TRUE(world.hintButton->Interactable());
}

TEST_F(ActiveHintButtonTest, AnUnusableButtonIsHiddenAndAUsableOneShown) {
    EXPECT_TRUE(world.hintButton->Owner().ActiveSelf());
    // The balance of 100 falls short of 1000 but covers 10. With this method the whole object is
    // switched off, not just its interaction.
    world.remoteConfig.Publish(WithCost(1000));
    EXPECT_FALSE(world.hintButton->Owner().ActiveSelf());
    world.remoteConfig.Publish(WithCost(10));
    EXPECT_TRUE(world.hintButton->Owner().ActiveSelf());
}
