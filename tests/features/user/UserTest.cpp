/*
 * Drives a real User against an in-memory store and checks what each operation leaves behind: the
 * balance and counters in memory, the record saved under the player's identifier, and the
 * movements published on the static credit stream. The fixture puts the store, the preference
 * stream, the ledger and the clock in place before a User exists, and its recorder subscribes in
 * the constructor so that no movement is missed. Saves can be made to fail through store.Inner(),
 * while store.Commits() keeps the content of each successful save, so the cases can check order as
 * well as final values. Two parameterised suites repeat the same checks over kinds of income and
 * level types.
 */
#include "core/config/ApplicationConfig.h"
#include "core/rx/testing/Recorder.h"
#include "core/storage/JsonText.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "game/user/CreditLedger.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "game/user/WallClock.h"
#include "tests/features/user/UserScene.h"
#include "tests/features/user/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <regex>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Common::ApplicationConfig;
using Velmo::Common::JsonText;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::Rx::ScopedDisposable;
using Velmo::Common::Rx::Testing::Recorder;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::CreditMovementReason;
using Velmo::Common::User::User;
using Velmo::Common::User::UserData;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;

namespace {

// The order of the members matters: they are built from top to bottom, so the preference stream
// gets a store that already exists, and destroyed in reverse, so the subscription handle goes
// first, while the recorder it feeds is still alive.
class UserOps : public ::testing::Test {
protected:
    // NewUser passes this config on, so the balances expected of new players below all count up or
    // down from 25.
    UserOps() {
        config.startingCredits = 25;
        _ledger = User::GetCreditMovement().Subscribe(ledger.AsObserver());
    }

    // Reads the committed values and not the pending ones, so a change that was set but not saved
    // does not show here. An identifier without a record yields the text "missing", which is not
    // valid JSON and so cannot pass for a stored record.
    UserData Stored(const std::string& guid) const {
        return JsonText::Read<UserData>(store.Inner().Saved().GetString(guid, "missing"));
    }

    std::shared_ptr<User> NewUser() { return std::make_shared<User>(config, localization); }

    // The numbers differ from one another so that a mix-up shows: 48213 comes back as the
    // movement's object identifier, and 7 and 2 as the two numbers that follow its new balance.
    static LevelStartData LevelOf(Level::LatticeType type) {
        return LevelStartData{Level{48213, 7, 2, type}, 1, false, 0};
    }

    ::UserTest::CommitLogStore store;
    // Building this is what makes PlayerPrefsStream::GetInstance() lead to this case's store; the
    // cases never use the member by name.
    Velmo::Common::PlayerPrefsStream prefs{store};
    Velmo::Common::User::CreditLedger credits;
    Velmo::Common::WallClock clock;
    ApplicationConfig config;
    Velmo::Engine::Localization localization{::UserTest::LocalizationTables()};
    Recorder<CreditMovement> ledger;

private:
    ScopedDisposable _ledger;
};

TEST_F(UserOps, ANewPlayerIsCreatedWithStartingCreditsAndItsIdentifierStoredBeforeTheRecord) {
    // Has to come before the user is built, because a new record takes its language from the
    // localization at creation.
    localization.SetCurrentLanguage("de");
    const auto user = NewUser();

    // The pattern is that of a random UUID: the third group starts with the version digit 4 and
    // the fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        user->Guid(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << user->Guid();
    const auto saved = Stored(user->Guid());
    EXPECT_EQ(saved.version, 3);
    EXPECT_EQ(saved.credits, 25);
    EXPECT_EQ(saved.progression, 0);
    EXPECT_EQ(saved.language, "de");
    EXPECT_EQ(saved.hintUsed, 0);
    // Minus one means not done; it is also the value ResetDailyPuzzle goes back to.
    EXPECT_EQ(saved.dailyPuzzleDone, -1);
    EXPECT_EQ(saved.dailyPuzzleId, 0);
    EXPECT_EQ(saved.dailyPuzzleHintUsed, 0);

    const auto& commits = store.Commits();
    // The first commit holds the identifier alone and the second adds the record, keyed by that
    // identifier. Stopping between the two leaves an identifier without a record, never a record
    // that nothing points to.
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[0].GetString("GUID", ""), user->Guid());
    EXPECT_FALSE(commits[0].Has(user->Guid())) << "the identifier is committed before the record";
    EXPECT_TRUE(commits[1].Has(user->Guid()));
    EXPECT_EQ(localization.CultureCode(), "de") << "the culture follows the language";
    // The starting credits are part of the first record and do not count as a movement.
    EXPECT_THAT(ledger.Values(), IsEmpty());
    EXPECT_NE(NewUser()->Guid(), user->Guid());
}

TEST_F(UserOps, AStoredPlayerBringsBackItsLanguageAndIsNotSavedWhenAlreadyCurrent) {
    auto data = JsonText::Read<UserData>(::UserTest::ReadFixture("v3.json"));
    // Here the language flows the other way than for a new player: the record's language is pushed
    // into the localization.
    const User user(data, localization);
    EXPECT_EQ(localization.CurrentLanguageCode(), "it");
    EXPECT_EQ(localization.CultureCode(), "it");
    EXPECT_EQ(user.Language(), "it");
    EXPECT_EQ(user.Credits(), 77);
    EXPECT_EQ(user.DailyBonusLevelId(), 9);
    EXPECT_THAT(store.Commits(), IsEmpty());

    // The first user left the localization at "it", so that is what the second one takes over in
    // place of "xx".
    data.language = "xx";
    const User unknown(data, localization);
    EXPECT_EQ(unknown.Language(), "it") << "a language the game lacks gives way to the current one";
}

// One way for credits to come in: the call to make, with the reason and object identifier its
// movement must then carry.
struct Income {
    const char* name;
    std::function<void(User&, int)> receive;
    CreditMovementReason reason;
    const char* objectId;
};

class UserIncome : public UserOps, public ::testing::WithParamInterface<Income> {};

// Two receipts show that newStock is the running balance: 25 + 10 = 35 for the first movement,
// then 35 + 5 = 40 for the second.
TEST_P(UserIncome, AnnouncesOneMovementWithTheNewBalanceAndSavesIt) {
    const auto user = NewUser();
    GetParam().receive(*user, 10);
    GetParam().receive(*user, 5);
    ASSERT_EQ(ledger.Values().size(), 2u);
    auto last = ledger.Values().back();
    EXPECT_GT(last.utcTicks, 0);
    // This case does not fix the clock, so the time is only checked to be positive and then
    // cleared, which lets one comparison cover all the other fields. Income belongs to no level,
    // hence the zeros and the empty optional.
    last.utcTicks = 0;
    EXPECT_EQ(last, (CreditMovement{5, GetParam().reason, GetParam().objectId, 40, 0, 0, std::nullopt}));
    EXPECT_EQ(ledger.Values().front().newStock, 35);
    EXPECT_EQ(user->Credits(), 40);
    EXPECT_EQ(Stored(user->Guid()).credits, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UserIncome,
    ::testing::Values(Income{"DailyBonus", [](User& u, int a) { u.DailyBonusReceived(a); },
                             CreditMovementReason::DailyBonus, ""},
                      Income{"Progression", [](User& u, int a) { u.CreditRewardReceived(a); },
                             CreditMovementReason::Progression, ""},
                      Income{"DailyPuzzle", [](User& u, int a) { u.DailyPuzzleRewardReceived(a); },
                             CreditMovementReason::DailyPuzzle, ""},
                      Income{"RewardedVideo", [](User& u, int a) { u.VideoRewardReceived(a, "Regular"); },
                             CreditMovementReason::RewardedVideo, "Regular"},
                      Income{"Unlock",
                             [](User& u, int a) { u.Receive(a, CreditMovementReason::Unlock, "door"); },
                             CreditMovementReason::Unlock, "door"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserOps, AMovementReadsAsItsAmountAndReason) {
    EXPECT_EQ((CreditMovement{5, CreditMovementReason::Progression, "", 30, 0, 0, std::nullopt}).ToString(),
              "amount: 5, reason: Progression");
    // A reason that has no name is written as its number.
    EXPECT_EQ((CreditMovement{-2, CreditMovementReason{3}, "", 30, 0, 0, std::nullopt}).ToString(),
              "amount: -2, reason: 3");
}

TEST_F(UserOps, ARewardedVideoIsCountedForTheCooldownBeforeItIsCredited) {
    const auto user = NewUser();
    std::vector<std::string> events;
    // Both callbacks append to the same list, so the list gives their order. This one reads the
    // balance when it is called: 25 shows that the 30 credits were not yet added, and the movement
    // then reports 55.
    credits.SetRewardedVideoSeenRecorder(
        [&] { events.push_back(fmt::format("seen at {}", user->Credits())); });
    auto subscription = User::GetCreditMovement().Subscribe([&](const CreditMovement& movement) {
        events.push_back(fmt::format("credited {}", movement.newStock));
    });
    user->VideoRewardReceived(30, "DailyBonus");
    // The stream is static and outlives this case, while the callback refers to a local list, so
    // the subscription must end here.
    subscription.Dispose();
    EXPECT_THAT(events, ElementsAre("seen at 25", "credited 55"));
}

// Income is kept in memory when its save fails, and its movement is held back. The next successful
// save writes the balance of 30 and releases the movement exactly once.
TEST_F(UserOps, IncomeKeepsTheBalanceWhenTheSaveFailsAndIsAnnouncedOnceItIsSaved) {
    const auto user = NewUser();
    store.Inner().SetSaveFails(true);
    LogCapture log;
    user->CreditRewardReceived(5);
    EXPECT_EQ(user->Credits(), 30);
    EXPECT_THAT(ledger.Values(), IsEmpty()) << "announced before it was durable";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Saving the record under \"" + user->Guid() + "\" failed"));
    store.Inner().SetSaveFails(false);
    EXPECT_TRUE(user->SaveData());
    EXPECT_EQ(Stored(user->Guid()).credits, 30);
    ASSERT_EQ(ledger.Values().size(), 1u);
    EXPECT_EQ(ledger.Values()[0].newStock, 30);
}

// Announced once durable, a movement still says when it happened: an event built from it keeps its
// place in time among the events logged while the save was pending.
TEST_F(UserOps, AMovementAnnouncedOnceSavedCarriesTheTimeItHappened) {
    const auto user = NewUser();
    // A fixed moment makes the recorded times comparable to the tick. The clock callback reads
    // this variable by reference, so changing it moves the clock.
    std::int64_t now = Velmo::Common::Ticks::FromTimePoint(std::chrono::system_clock::time_point{}) +
                       Velmo::Common::Ticks::PerDay;
    clock.Set([&now] { return Velmo::Common::Ticks::ToTimePoint(now); });
    store.Inner().SetSaveFails(true);
    LogCapture log;
    const std::int64_t movedAt = now;
    user->CreditRewardReceived(5);
    // Three seconds pass between the income and the save that releases it. The first movement must
    // keep the earlier time, and the hint made afterwards must carry the later one.
    now += 3 * Velmo::Common::Ticks::PerSecond;
    store.Inner().SetSaveFails(false);
    EXPECT_TRUE(user->SaveData());
    ASSERT_TRUE(user->UseHint(10, LevelOf(Level::LatticeType::normal)));
    ASSERT_EQ(ledger.Values().size(), 2u);
    EXPECT_EQ(ledger.Values()[0].utcTicks, movedAt);
    EXPECT_EQ(ledger.Values()[1].utcTicks, now);
}

// 25 plus the largest int would overflow, so the balance is capped. The movement reports what was
// really added, the maximum minus 25, so that amounts and balances still add up.
TEST_F(UserOps, TheBalanceStopsAtTheEdgeOfItsRangeInsteadOfWrapping) {
    const auto user = NewUser();
    LogCapture log;
    user->CreditRewardReceived(std::numeric_limits<int>::max());
    EXPECT_EQ(user->Credits(), std::numeric_limits<int>::max());
    ASSERT_EQ(ledger.Values().size(), 1u);
    EXPECT_EQ(ledger.Values()[0].amount, std::numeric_limits<int>::max() - 25);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "beyond the balance's range"));
}

// The counters expected after a single hint on a level of this type; exactly one of the two goes
// up.
struct HintCase {
    Level::LatticeType type;
    const char* name;
    int hintUsed;
    int dailyPuzzleHintUsed;
};

class UserHint : public UserOps, public ::testing::WithParamInterface<HintCase> {};

TEST_P(UserHint, SpendsOnTheLevelsCounterAndAnnouncesTheLevel) {
    const auto user = NewUser();
    // Costs 10 of the 25 starting credits. Only the daily puzzle has a counter of its own; the
    // other types here share hintUsed.
    ASSERT_TRUE(user->UseHint(10, LevelOf(GetParam().type)));
    EXPECT_EQ(user->Credits(), 15);
    EXPECT_EQ(user->GetUsedHint(), GetParam().hintUsed);
    EXPECT_EQ(user->DailyPuzzleHintUsed(), GetParam().dailyPuzzleHintUsed);
    ASSERT_EQ(ledger.Values().size(), 1u);
    auto movement = ledger.Values()[0];
    movement.utcTicks = 0;
    // Spending is announced as a negative amount, and the level's number, position and type name
    // travel with it, the number as text.
    EXPECT_EQ(movement,
              (CreditMovement{-10, CreditMovementReason::Hint, "48213", 15, 7, 2, GetParam().name}));
    const auto saved = Stored(user->Guid());
    EXPECT_EQ(saved.credits, 15);
    EXPECT_EQ(saved.hintUsed, GetParam().hintUsed);
    EXPECT_EQ(saved.dailyPuzzleHintUsed, GetParam().dailyPuzzleHintUsed);
}

INSTANTIATE_TEST_SUITE_P(LatticeTypes, UserHint,
                         ::testing::Values(HintCase{Level::LatticeType::normal, "normal", 1, 0},
                                           HintCase{Level::LatticeType::daily_puzzle, "daily_puzzle", 0, 1},
                                           HintCase{Level::LatticeType::easy, "easy", 1, 0},
                                           HintCase{Level::LatticeType::medium, "medium", 1, 0},
                                           HintCase{Level::LatticeType::hard, "hard", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserOps, AHintMaySpendTheWholeBalanceButNotMore) {
    const auto user = NewUser();
    // Creating the user has already committed, so the refusal is measured against this count and
    // not against zero.
    const auto commits = store.Commits().size();
    EXPECT_FALSE(user->CanUseHint(26));
    EXPECT_FALSE(user->UseHint(26, LevelOf(Level::LatticeType::normal)));
    EXPECT_THAT(ledger.Values(), IsEmpty());
    EXPECT_EQ(store.Commits().size(), commits) << "a refused hint saves nothing";
    EXPECT_EQ(user->GetUsedHint(), 0);

    // The limit is inclusive: a cost equal to the balance passes and leaves 0, after which even a
    // cost of 1 is refused and only one movement exists.
    EXPECT_TRUE(user->CanUseHint(25));
    EXPECT_TRUE(user->UseHint(25, LevelOf(Level::LatticeType::normal)));
    EXPECT_EQ(user->Credits(), 0);
    EXPECT_FALSE(user->UseHint(1, LevelOf(Level::LatticeType::normal)));
    EXPECT_EQ(ledger.Values().size(), 1u);
}

// Unlike income, a hint is not kept when its save fails: UseHint returns false, and both the
// credits and the counter go back to their earlier values, so the player gets no hint and pays
// nothing.
TEST_F(UserOps, AHintWhoseSaveFailsIsUndoneInMemoryAndInThePendingStore) {
    const auto user = NewUser();
    store.Inner().SetSaveFails(true);
    EXPECT_FALSE(user->UseHint(10, LevelOf(Level::LatticeType::daily_puzzle)));
    EXPECT_EQ(user->Credits(), 25);
    EXPECT_EQ(user->DailyPuzzleHintUsed(), 0);
    EXPECT_THAT(ledger.Values(), IsEmpty());

    // The next commit of anything carries what the store holds: the record without the hint.
    store.Inner().SetSaveFails(false);
    // The key has nothing to do with the user. Had the spent record stayed pending, this write
    // would make it durable and the credits below would read 15.
    PlayerPrefsStream::GetInstance().SetIntValue("ltk", 1);
    const auto saved = Stored(user->Guid());
    EXPECT_EQ(saved.credits, 25);
    EXPECT_EQ(saved.dailyPuzzleHintUsed, 0);
}

TEST_F(UserOps, TheDailyPuzzleStateMovesAsThePuzzleIsDoneAndReset) {
    const auto user = NewUser();
    // Gives the hint counter something to clear and brings the balance to 24, the figure expected
    // further down.
    ASSERT_TRUE(user->UseHint(1, LevelOf(Level::LatticeType::daily_puzzle)));
    const auto now = std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours{9};
    clock.Set([now] { return now; });
    // Stores the clock's time as the moment of completion, moves the puzzle id from 0 to 1 and
    // clears the hint counter. The 50 passed in does not touch the balance.
    user->DailyPuzzleDone(50);
    EXPECT_EQ(user->DailyBonusTimingTicks(), Ticks::FromTimePoint(now));
    EXPECT_EQ(user->DailyBonusLevelId(), 1);
    EXPECT_EQ(user->DailyPuzzleHintUsed(), 0);
    EXPECT_EQ(user->Credits(), 24) << "the reward is credited on its own";
    EXPECT_EQ(Stored(user->Guid()).dailyPuzzleDone, Ticks::FromTimePoint(now));

    // Only the completion time is reset; the id stays at 1, so the player does not fall back to an
    // earlier puzzle.
    user->ResetDailyPuzzle();
    EXPECT_EQ(user->DailyBonusTimingTicks(), -1);
    EXPECT_EQ(user->DailyBonusLevelId(), 1);
    const auto saved = Stored(user->Guid());
    EXPECT_EQ(saved.dailyPuzzleDone, -1);
    EXPECT_EQ(saved.dailyPuzzleId, 1);
}

// A level end is where the log is folded into the main file: a main file kept without its log
// then loses at most the level in progress.
TEST_F(UserOps, ANewProgressionAsksForACheckpointRightAfterTheCommitThatCarriesIt) {
    const auto user = NewUser();
    user->CreditRewardReceived(3);
    // Saving credits commits but asks for no checkpoint, so the one seen below comes from the
    // progression.
    EXPECT_THAT(store.CheckpointsAfter(), IsEmpty());
    user->Progression(4);
    ASSERT_EQ(store.CheckpointsAfter().size(), 1u);
    // This is the number of commits made before the checkpoint, so the last of them sits at index
    // commits - 1. The assertion that follows keeps that unsigned subtraction from wrapping at 0.
    const auto commits = store.CheckpointsAfter()[0];
    ASSERT_GT(commits, 0u);
    EXPECT_EQ(JsonText::Read<UserData>(store.Commits()[commits - 1].GetString(user->Guid(), "")).progression,
              4);
}

TEST_F(UserOps, ProgressionAndLanguageAreSavedAtOnceAndTheHintCounterWithTheNextSave) {
    const auto user = NewUser();
    user->Progression(9);
    EXPECT_EQ(Stored(user->Guid()).progression, 9);
    localization.SetCurrentLanguage("pt");
    // Takes no argument: it reads the language from the localization, which therefore has to be
    // changed first.
    user->LanguageChanged();
    EXPECT_EQ(user->Language(), "pt");
    EXPECT_EQ(Stored(user->Guid()).language, "pt");

    ASSERT_TRUE(user->UseHint(1, LevelOf(Level::LatticeType::normal)));
    const auto commits = store.Commits().size();
    // Changes memory only, so the commit count stands still and the saved record keeps its 1. The
    // later Progression call saves the whole record and carries the 0 along.
    user->ResetUsedHint();
    EXPECT_EQ(user->GetUsedHint(), 0);
    EXPECT_EQ(store.Commits().size(), commits);
    EXPECT_EQ(Stored(user->Guid()).hintUsed, 1);
    user->Progression(10);
    EXPECT_EQ(Stored(user->Guid()).hintUsed, 0);
}

}  // namespace
