// One run of the game's user side on the settings store in DATA_DIR, for the restart test.
// "write": logs in, changes the record and the keys through every path, prints the player
// identifier once the store reports all of it durable and ends at once, without any destructor or exit
// handler (as a killed game would). "read": logs in and prints what it found as one JSON line.
#include "engine/store/SqliteSettingsStore.h"
#include "game/levels/LevelStartData.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "tests/features/user/UserScene.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;

namespace {

constexpr std::int64_t kDailyPuzzleDoneAt = 639'000'000'000'000'000;
constexpr std::int64_t kDailyBonusTime = 638'999'000'000'000'000;

int Write(UserTest::UserScene& scene) {
    auto user = scene.LoggedUser();
    auto& prefs = PlayerPrefsStream::GetInstance();
    user->CreditRewardReceived(15);
    if (!user->UseHint(3, LevelStartData{Level{911, 4, 1, Level::LatticeType::hard}, 0, false, 0})) return 1;
    auto& progress = scene.Resolve<Velmo::Common::User::IUserProgressStream>();
    auto subscription = progress.Subscribe([](int) {});
    progress.Progress(12);
    scene.localization.SetCurrentLanguage("fr");
    user->LanguageChanged();
    const Velmo::Common::WallClock clock{[] { return Ticks::ToTimePoint(kDailyPuzzleDoneAt); }};
    user->DailyPuzzleDone(20);
    prefs.SetBoolValue(PersistedKeys::ToggleSound, true);
    prefs.SetLongValue(PersistedKeys::DailyBonusTime, kDailyBonusTime);
    prefs.SetIntValue(PersistedKeys::LevelTries, 3);
    prefs.SetStringValue(PersistedKeys::UsedThemes, "1,4");
    // A record change last: no later write commits it in its place.
    if (!user->UseHint(4, LevelStartData{Level{77, 0, 0, Level::LatticeType::daily_puzzle}, 0, false, 0}))
        return 1;
    if (!prefs.Store().Flush(std::chrono::seconds(10))) return 1;
    std::printf("%s\n", user->Guid().c_str());
    std::fflush(stdout);
    std::_Exit(0);
}

int Read(UserTest::UserScene& scene) {
    const auto user = scene.LoggedUser();
    auto& prefs = PlayerPrefsStream::GetInstance();
    const nlohmann::json found{{"guid", user->Guid()},
                               {"credits", user->Credits()},
                               {"progression", user->Progression()},
                               {"language", user->Language()},
                               {"interfaceLanguage", scene.localization.CurrentLanguageCode()},
                               {"hintUsed", user->GetUsedHint()},
                               {"dailyPuzzleDone", user->DailyBonusTimingTicks()},
                               {"dailyPuzzleId", user->DailyBonusLevelId()},
                               {"dailyPuzzleHintUsed", user->DailyPuzzleHintUsed()},
                               {"soundOff", prefs.GetBoolValue(PersistedKeys::ToggleSound, false)},
                               {"dailyBonusTime", prefs.GetLongValue(PersistedKeys::DailyBonusTime, -1)},
                               {"levelTries", prefs.GetIntValue(PersistedKeys::LevelTries, -1)},
                               {"usedThemes", prefs.Store().GetString(PersistedKeys::UsedThemes)}};
    std::printf("%s\n", found.dump().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "write" && mode != "read") {
        std::fprintf(stderr, "usage: user_restart_probe write|read DATA_DIR\n");
        return 2;
    }
    Velmo::Engine::SqliteSettingsStore store(argv[2]);
    if (!store.IsOnDisk()) return 1;
    UserTest::UserScene scene(store);
    scene.Start();
    return mode == "write" ? Write(scene) : Read(scene);
}
