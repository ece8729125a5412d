/*
 * Kills a separate writer process again and again on one data directory and checks after each kill
 * that the stored player is whole. The balance expected is carried from round to round: the last
 * printed line sets it, KillPlan predicts the step that may have been in flight, and the next
 * writer starts at the first step not known to be stored.
 */
#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/UserData.h"
#include "tests/features/user/ChildProcess.h"
#include "tests/features/user/KillPlan.h"
#include "tests/features/user/UserScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <string>

using UserTest::ChildProcess;
using UserTest::KillPlan;
using Velmo::Common::DataStorage;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::StoredRecord;
using Velmo::Common::User::UserData;

namespace {

struct Printed {
    int step;
    int newStock;
};

// Starts the writer at `first`, kills it after `killAfter` printed steps and returns the last one
// printed, if any.
std::optional<Printed> RunWriterAndKill(const std::filesystem::path& dir, int first, int killAfter) {
    ChildProcess writer(USER_KILL_WRITER, {dir.string(), std::to_string(first)});
    if (killAfter == 0) writer.Kill();
    std::optional<Printed> last;
    int seen = 0;
    for (std::string line; writer.ReadLine(line);) {
        Printed printed{};
        if (std::sscanf(line.c_str(), "%d %d", &printed.step, &printed.newStock) != 2) {
            // The ASSERT macros need a function returning void, so failures here are recorded and
            // the function still returns a value.
            ADD_FAILURE() << "unexpected line: " << line;
            break;
        }
        EXPECT_EQ(printed.step, last ? last->step + 1 : first);
        last = printed;
        // Reading goes on after the kill, because lines already in the pipe are steps that were
        // announced. With killAfter 3, a fourth line may still arrive and becomes the last one.
        if (++seen == killAfter) writer.Kill();
    }
    const int status = writer.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself, status " << status;
    return last;
}

TEST(UserKill, EveryCreditMovementThatReturnedSurvivesSigkillAndTheRecordAlwaysLoads) {
    Velmo::Testing::TempDir dir;
    std::random_device device;
    const unsigned seed = device();
    // The seed repeats the kill counts of a failed run, but not the exact moment a signal lands.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    std::optional<int> credits;  // durable balance, once a player exists
    std::string guid;
    int nextStep = 0;
    int printedSteps = 0;
    for (int round = 0; round < 25; ++round) {
        // Round 0 kills the writer at once, often while it creates the player.
        const int killAfter = round == 0 ? 0 : static_cast<int>(random() % 20);
        const auto last = RunWriterAndKill(dir.Path(), nextStep, killAfter);
        if (last) {
            credits = last->newStock;
            nextStep = last->step + 1;
            ++printedSteps;
        }

        Velmo::Engine::LogCapture log;
        Velmo::Engine::SqliteSettingsStore store(dir.Path());
        Velmo::Common::PlayerPrefsStream prefs{store};
        ASSERT_TRUE(store.IsOnDisk());
        const auto storedGuid = store.GetString(UserData::GuidPrefsKey);
        // Without an identifier, no player was stored yet. That is acceptable only while no step
        // has been printed; the next round then starts again from step 0.
        if (storedGuid.empty()) {
            ASSERT_FALSE(credits.has_value()) << "round " << round << ": the player is gone";
            continue;
        }
        if (guid.empty()) guid = storedGuid;
        ASSERT_EQ(storedGuid, guid) << "round " << round << ": the player was replaced";
        const auto record = DataStorage::LoadFromPrefs<UserData>(guid);
        ASSERT_EQ(record.state, StoredRecord<UserData>::State::Loaded)
            << "round " << round << ": " << record.error;
        // The player was stored but no movement was printed, so the balance is still the one a new
        // player gets.
        if (!credits) credits = UserTest::UserScene::StartingCredits;
        // The kill can fall between the commit and the printing, so the next step may be stored or
        // not. With step 3 next and 31 credits, the hint makes 29: both 31 and 29 are accepted.
        const int inFlight = KillPlan::After(nextStep, *credits);
        const int found = record.value->credits;
        ASSERT_TRUE(found == *credits || found == inFlight)
            << "round " << round << ": credits " << found << ", last returned " << *credits << ", in flight "
            << inFlight;
        // A step changes the balance by at least 1, so equality proves that it landed. It is then
        // skipped, or the next writer would play it twice.
        if (found == inFlight) {
            credits = inFlight;
            ++nextStep;
        }
        EXPECT_FALSE(store.HasKey("UserDataBackup/" + guid + "/1"));
        EXPECT_FALSE(log.Contains(Velmo::Engine::LogLevel::Error, "")) << log.AllText();
    }
    EXPECT_GT(nextStep, 40) << "the writer hardly ever got through a step: the test checked little";
    // Counts rounds that printed at least one step, not steps, so 25 is the most it can reach.
    EXPECT_GT(printedSteps, 15);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
