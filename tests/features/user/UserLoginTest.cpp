/*
 * Runs the login through a UserScene on a store that keeps a history of its commits. A typical
 * test puts "GUID" and a record into the store, starts the scene and compares the player from the
 * logged-user stream with what was saved and logged. The login happens inside Start(), so the
 * stored entries and the installer's settings have to be in place before it, and a LogCapture has
 * to exist by then to hold its messages. Parameterised suites repeat one login over several record
 * files, for migration and for damaged records.
 */
#include "core/rx/testing/Recorder.h"
#include "core/storage/JsonText.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "features/user/UserLoggedStream.h"
#include "features/user/UserLoginController.h"
#include "features/user/UserProgressStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"
#include "tests/features/user/UserScene.h"
#include "tests/features/user/UserTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;
using UserTest::CommitLogStore;
using UserTest::ReadFixture;
using UserTest::UserScene;
using Velmo::Common::JsonText;
using Velmo::Common::Rx::Unit;
using Velmo::Common::Rx::Testing::Recorder;
using Velmo::Common::User::IUserLoggedStream;
using Velmo::Common::User::IUserLogger;
using Velmo::Common::User::IUserProgressStream;
using Velmo::Common::User::IUserWantsToUseHintsByButtonStream;
using Velmo::Common::User::UserData;
using Velmo::Common::User::UserLoggedStream;
using Velmo::Common::User::UserProgressStream;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Velmo::Testing::ScopedEnvironment;

namespace {

class UserLogin : public ::testing::Test {
protected:
    // Reads the saved state instead of asking the store itself, so a change that was set but not
    // saved does not satisfy a test. The fallback "missing" is not JSON and cannot pass for a
    // record.
    UserData Stored(const std::string& guid) const {
        return JsonText::Read<UserData>(store.Inner().Saved().GetString(guid, "missing"));
    }

    // A stored player as an older game left it: "GUID" and the record under it, committed.
    void StorePlayer(const std::string& guid, const std::string& bytes) {
        store.SetString("GUID", guid);
        store.SetString(guid, bytes);
        store.Save();
    }

    // Belongs to the fixture and not to a scene, so it outlives the scenes built on it. A second
    // scene on the same store plays a restart of the game.
    CommitLogStore store;
};

TEST_F(UserLogin, AFreshInstallLogsInANewPlayerThatEveryLaterSubscriberReceives) {
    UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    EXPECT_EQ(user->Credits(), UserScene::StartingCredits);
    EXPECT_EQ(user->Progression(), 0);
    EXPECT_EQ(user->DailyBonusTimingTicks(), -1);
    EXPECT_EQ(store.Inner().Saved().GetString("GUID", ""), user->Guid());
    EXPECT_EQ(Stored(user->Guid()).credits, UserScene::StartingCredits);

    // Subscribes after the login is over, so the value can only come from a replay.
    // ElementsAre(user) compares pointers: it has to be the same User object, not an equal one.
    Recorder<std::shared_ptr<Velmo::Common::User::User>> late;
    scene.Resolve<IUserLoggedStream>().Subscribe(late.AsObserver());
    EXPECT_THAT(late.Values(), ElementsAre(user));
    // The cast turns the concrete object into its interface part. The addresses match only if both
    // types resolve to one instance; two instances would leave the login and its subscribers on
    // different streams.
    EXPECT_EQ(static_cast<IUserLoggedStream*>(&scene.Resolve<UserLoggedStream>()),
              &scene.Resolve<IUserLoggedStream>());
    EXPECT_EQ(static_cast<IUserLogger*>(&scene.Resolve<UserLoggedStream>()), &scene.Resolve<IUserLogger>());
}

TEST_F(UserLogin, ASavedPlayerIsLoadedAsItWasLeft) {
    const auto fixture = ReadFixture("v3.json");
    // The key is read from the fixture itself, so the record and its key agree and the login has
    // no reason to change either.
    const auto guid = JsonText::Read<UserData>(fixture).guid;
    StorePlayer(guid, fixture);
    // Counted after StorePlayer's own commit, so a higher number at the end could only come from
    // the login.
    const auto commits = store.Commits().size();
    UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    EXPECT_EQ(user->Guid(), guid);
    EXPECT_EQ(user->Credits(), 77);
    EXPECT_EQ(user->Progression(), 58);
    EXPECT_EQ(user->GetUsedHint(), 4);
    EXPECT_EQ(user->DailyBonusTimingTicks(), 638412345678901234);
    EXPECT_EQ(scene.localization.CurrentLanguageCode(), "it");
    EXPECT_EQ(store.Commits().size(), commits) << "a current record is not rewritten";
}

// The desktop's language is asked for a new player only: a stored player's choice stays.
TEST_F(UserLogin, ANewPlayerStartsInTheDesktopsLanguageAndAStoredOneKeepsItsOwn) {
    // In the gettext order these three variables come before LANG. They are given null so that a
    // setting on the machine running the test cannot override the French one below.
    const ScopedEnvironment language("LANGUAGE", nullptr);
    const ScopedEnvironment lcAll("LC_ALL", nullptr);
    const ScopedEnvironment lcMessages("LC_MESSAGES", nullptr);
    const ScopedEnvironment lang("LANG", "fr_FR.UTF-8");
    {
        UserScene scene(store);
        scene.Start();
        EXPECT_EQ(scene.LoggedUser()->Language(), "fr");
        EXPECT_EQ(Stored(scene.LoggedUser()->Guid()).language, "fr");
        EXPECT_TRUE(scene.localization.SetCurrentLanguage("de"));
        // SetCurrentLanguage changes the localisation only; this call carries the choice into the
        // player's record, from where the restarted scene reads "de".
        scene.LoggedUser()->LanguageChanged();
    }
    // A third language tells the cases apart: "es" after the restart would mean the desktop was
    // asked again, "fr" that the choice was not saved.
    const ScopedEnvironment spanish("LANGUAGE", "es");
    UserScene restarted(store);
    restarted.Start();
    EXPECT_EQ(restarted.LoggedUser()->Language(), "de");
    EXPECT_EQ(restarted.localization.CurrentLanguageCode(), "de");
}

// A record file and the values expected in the saved record after its migration. Fields that the
// migration must carry over unchanged are compared with the file's own content instead.
struct StoredVersion {
    const char* fixture;
    int hintUsed;
    int dailyPuzzleId;
    int dailyPuzzleHintUsed;
};

class UserLoginMigration : public UserLogin, public ::testing::WithParamInterface<StoredVersion> {};

TEST_P(UserLoginMigration, AnOtherVersionIsMigratedAndSavedAtOnce) {
    const auto fixture = ReadFixture(GetParam().fixture);
    // Parsed directly from the file, without a login, to give the values from before the
    // migration.
    const auto old = JsonText::Read<UserData>(fixture);
    StorePlayer(old.guid, fixture);
    UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    EXPECT_EQ(user->Guid(), old.guid);
    EXPECT_EQ(user->Credits(), old.credits);
    EXPECT_EQ(user->Progression(), old.progression);
    const auto saved = Stored(old.guid);
    // Expected of all the files, so the one from a later version is also written back as version
    // 3.
    EXPECT_EQ(saved.version, 3);
    EXPECT_EQ(saved.hintUsed, GetParam().hintUsed);
    EXPECT_EQ(saved.dailyPuzzleDone, -1);
    EXPECT_EQ(saved.dailyPuzzleId, GetParam().dailyPuzzleId);
    EXPECT_EQ(saved.dailyPuzzleHintUsed, GetParam().dailyPuzzleHintUsed);
    EXPECT_EQ(saved.credits, old.credits);
    EXPECT_EQ(store.Inner().Saved().GetString("GUID", ""), old.guid);
}

// The numbers are hintUsed, dailyPuzzleId and dailyPuzzleHintUsed. The last row expects 1, 3 and
// 2, so its daily puzzle fields are kept, while dailyPuzzleDone has to be -1 in all rows.
INSTANTIATE_TEST_SUITE_P(Fixtures, UserLoginMigration,
                         ::testing::Values(StoredVersion{"v1.json", 0, 0, 0},
                                           StoredVersion{"v2.json", 2, 0, 0},
                                           StoredVersion{"no_version.json", 1, 0, 0},
                                           StoredVersion{"v4_later.json", 1, 3, 2}));

class UserLoginDamaged : public UserLogin, public ::testing::WithParamInterface<const char*> {};

// The damaged bytes have to survive twice, under the backup key and under their old key, while
// "GUID" moves on to the new player.
TEST_P(UserLoginDamaged, KeepsTheUnreadableRecordUnderABackupKeyBeforeCreatingANewPlayer) {
    const std::string oldGuid = "0b6f2c3e-8d1a-4f5b-9c7e-1a2b3c4d5eff";
    const auto bytes = ReadFixture(std::string("damaged/") + GetParam());
    StorePlayer(oldGuid, bytes);
    const auto backupKey = "UserDataBackup/" + oldGuid + "/1";

    LogCapture log;
    UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();

    EXPECT_NE(user->Guid(), oldGuid);
    EXPECT_EQ(user->Credits(), UserScene::StartingCredits);
    const auto& saved = store.Inner().Saved();
    EXPECT_EQ(saved.GetString(backupKey, ""), bytes);
    EXPECT_EQ(saved.GetString(oldGuid, ""), bytes) << "the record itself is left where it was";
    EXPECT_EQ(saved.GetString("GUID", ""), user->Guid());
    // The final state cannot show the order of the writes, so the commit history is searched for a
    // moment when the backup existed and "GUID" still had its old value. If the identifier moved
    // first, a crash in between would leave the damaged record with neither a backup nor a
    // reference to it.
    bool backupBeforeNewPlayer = false;
    for (const auto& commit : store.Commits())
        backupBeforeNewPlayer |=
            commit.GetString(backupKey, "") == bytes && commit.GetString("GUID", "") == oldGuid;
    EXPECT_TRUE(backupBeforeNewPlayer) << "the backup is committed while \"GUID\" still names the old record";
    ASSERT_TRUE(log.Contains(LogLevel::Error, "The player record under \"" + oldGuid + "\" cannot be read"))
        << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is kept unchanged under \"" + backupKey + "\""));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UserLoginDamaged,
                         ::testing::Values("truncated.json", "not_json.txt", "binary.bin",
                                           "credits_text.json", "guid_number.json",
                                           "credits_out_of_range.json", "progression_fraction.json",
                                           "daily_null.json", "array.json"));

TEST_F(UserLogin, EveryDamagedRecordGetsABackupOfItsOwn) {
    const std::string oldGuid = "0b6f2c3e-8d1a-4f5b-9c7e-1a2b3c4d5eff";
    // Takes number 1 in advance. The login has to go on to number 2 and must not overwrite the
    // earlier copy. The Save() in StorePlayer commits this entry too.
    store.SetString("UserDataBackup/" + oldGuid + "/1", "an earlier copy");
    StorePlayer(oldGuid, "{\"guid\":");
    UserScene scene(store);
    scene.Start();
    EXPECT_EQ(store.GetString("UserDataBackup/" + oldGuid + "/1", ""), "an earlier copy");
    EXPECT_EQ(store.GetString("UserDataBackup/" + oldGuid + "/2", ""), "{\"guid\":");
}

TEST_F(UserLogin, ARecordKeyHoldingANumberIsKeptAsANumber) {
    const std::string oldGuid = "0b6f2c3e-8d1a-4f5b-9c7e-1a2b3c4d5eff";
    store.SetString("GUID", oldGuid);
    store.SetInt(oldGuid, 1234);
    LogCapture log;
    UserScene scene(store);
    scene.Start();
    EXPECT_NE(scene.LoggedUser()->Guid(), oldGuid);
    // Read back as an int, with a default of 0 that differs from 1234, so a missing backup or one
    // without the number fails the check.
    EXPECT_EQ(store.Inner().Saved().Get<int>("UserDataBackup/" + oldGuid + "/1", 0), 1234);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it holds a number instead of a record text"));
}

TEST_F(UserLogin, AnIdentifierWithoutARecordGivesANewPlayerWithAWarning) {
    store.SetString("GUID", "0b6f2c3e-8d1a-4f5b-9c7e-1a2b3c4d5eaa");
    LogCapture log;
    UserScene scene(store);
    scene.Start();
    EXPECT_NE(scene.LoggedUser()->Guid(), "0b6f2c3e-8d1a-4f5b-9c7e-1a2b3c4d5eaa");
    // Nothing is stored under the identifier, so there is nothing to back up and a warning is
    // expected, not the error of a damaged record.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No player record is stored under"));
}

TEST_F(UserLogin, ARecordNamingAnotherIdentifierStaysUnderTheKeyItWasFoundUnder) {
    auto data = JsonText::Read<UserData>(ReadFixture("v3.json"));
    // Differs from the identifier inside the fixture, which sets the key and the record's own guid
    // against each other.
    const std::string key = "7e57c0de-0000-4000-8000-000000000001";
    StorePlayer(key, JsonText::Write(data));
    LogCapture log;
    UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    EXPECT_EQ(user->Guid(), key);
    user->CreditRewardReceived(1);
    // The fixture holds 77 credits and the reward adds 1. Finding 78 under the key shows that
    // later saves go there too; a save under the record's own guid would make the next check fail.
    EXPECT_EQ(Stored(key).credits, 78);
    EXPECT_FALSE(store.HasKey(data.guid));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "names the identifier"));
}

TEST_F(UserLogin, TheProgressionStreamReplaysTheCurrentValueAndSavesEveryPushedOne) {
    StorePlayer(JsonText::Read<UserData>(ReadFixture("v3.json")).guid, ReadFixture("v3.json"));
    UserScene scene(store);
    scene.Start();
    auto& progress = scene.Resolve<IUserProgressStream>();
    EXPECT_EQ(&progress, &scene.Resolve<UserProgressStream>());
    Recorder<int> first;
    progress.Subscribe(first.AsObserver());
    progress.Progress(59);
    progress.Progress(60);
    // The first recorder subscribed at 58 and saw both pushes. This one joins after them and must
    // get the latest value alone, not the history.
    Recorder<int> late;
    progress.Subscribe(late.AsObserver());

    EXPECT_THAT(first.Values(), ElementsAre(58, 59, 60));
    EXPECT_THAT(late.Values(), ElementsAre(60));
    const auto user = scene.LoggedUser();
    EXPECT_EQ(user->Progression(), 60);
    EXPECT_EQ(Stored(user->Guid()).progression, 60);
}

TEST_F(UserLogin, HintButtonClicksReachTheLazyClickStream) {
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene world{"hints", loop};
    auto& left = world.CreateObject("left").AddComponent<Velmo::Engine::Button>();
    auto& right = world.CreateObject("right").AddComponent<Velmo::Engine::Button>();
    UserScene scene(store);
    // Has to be set before Start(), which hands the installer to the scene's container.
    scene.installer.useHintButtons = {&left, &right};
    scene.Start();
    Recorder<Unit> clicks;
    auto subscription = scene.Resolve<IUserWantsToUseHintsByButtonStream>().Subscribe(clicks.AsObserver());
    left.Click();
    right.Click();
    right.Click();
    // One click on the left and two on the right: both buttons feed a single stream.
    EXPECT_THAT(clicks.Values(), SizeIs(3));
    subscription.Dispose();
    // Disposing the subscription has to take the listeners off both buttons again, or they would
    // keep calling into a stream nobody listens to.
    EXPECT_EQ(left.ClickListenerCount(), 0u);
    EXPECT_EQ(right.ClickListenerCount(), 0u);
}

TEST_F(UserLogin, FeaturesAskedForWithoutTheirInstallerAreNamed) {
    LogCapture log;
    UserScene scene(store);
    // Asks for the feature while leaving its installer unset. The scene still has to start, with a
    // warning naming what is absent.
    scene.installer.bindUserUsedHint = true;
    scene.Start();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no installer for the used hints is given"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no installer for the preference streams is given"));
}

}  // namespace
