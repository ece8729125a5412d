#include "game/user/User.h"

#include "core/config/ApplicationConfig.h"
#include "core/storage/DataStorage.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/CreditLedger.h"
#include "game/user/Ticks.h"

#include <uuid.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Velmo::Common::User {

namespace {

// The balance has no bound but the int's own: a sum beyond it stops there instead of wrapping.
int ClampedSum(int balance, std::int64_t change) {
    constexpr std::int64_t min = std::numeric_limits<int>::min();
    constexpr std::int64_t max = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(balance + change, min, max));
}

// A movement is announced once the balance it leaves is durable: whoever hears of it may rely on
// it surviving a crash.
// Without a ledger on this thread nobody can hear of the movement.
void AnnounceWhenSaved(CreditMovement movement) {
    const CreditLedger* ledger = CreditLedger::Current();
    if (ledger == nullptr) return;
    PlayerPrefsStream::GetInstance().Store().WhenSaved(
        [announcements = ledger->Announcements(), movement = std::move(movement)] {
            announcements.OnNext(movement);
        });
}

// What a clamped change really moved the balance by.
int Moved(int before, int after) {
    return ClampedSum(after, -static_cast<std::int64_t>(before));
}

}  // namespace

User::User(const ApplicationConfig& applicationConfig, Engine::Localization& localization)
    : _localization(localization) {
    AllowCultureSwitch();
    _userdata.version = UserData::CurrentVersion;
    InitUserData(applicationConfig);
    SaveData();
}

User::User(UserData data, Engine::Localization& localization)
    : _userdata(std::move(data)), _localization(localization) {
    AllowCultureSwitch();
    if (!_userdata.language.empty()) _localization.SetCurrentLanguage(_userdata.language);
    _userdata.language = _localization.CurrentLanguageCode();
    if (_userdata.VersionUpdate()) SaveData();
}

Rx::Observable<CreditMovement> User::GetCreditMovement() {
    const CreditLedger* ledger = CreditLedger::Current();
    return ledger != nullptr ? ledger->Movements() : Rx::Subject<CreditMovement>().AsObservable();
}

std::string User::GenerateGuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

void User::InitUserData(const ApplicationConfig& applicationConfig) {
    _userdata.guid = GenerateGuid();
    PlayerPrefsStream::GetInstance().SetStringValue(UserData::GuidPrefsKey, _userdata.guid);
    _userdata.credits = applicationConfig.startingCredits;
    _userdata.progression = 0;
    _userdata.language = _localization.CurrentLanguageCode();
    _userdata.hintUsed = 0;
    _userdata.InitDailyPuzzle();
}

void User::AllowCultureSwitch() {
    _localization.SetCultureFollowsLanguage(true);
}

// A new progression ends a level: the store folds its log into the main file then, so that a main
// file kept without its log (a backup, a cleaner) loses at most the level in progress.
void User::Progression(int progression) {
    _userdata.progression = progression;
    SaveData();
    PlayerPrefsStream::GetInstance().Store().Checkpoint();
}

void User::LanguageChanged() {
    _userdata.language = _localization.CurrentLanguageCode();
    SaveData();
}

bool User::SaveData() {
    return DataStorage::SaveToPrefs(_userdata.guid, _userdata);
}

void User::DailyPuzzleDone([[maybe_unused]] int configReward) {
    _userdata.dailyPuzzleDone = Ticks::UtcNow();
    _userdata.dailyPuzzleId = ClampedSum(_userdata.dailyPuzzleId, 1);
    _userdata.dailyPuzzleHintUsed = 0;
    SaveData();
}

void User::DailyPuzzleWaitFrom(std::int64_t ticks) {
    _userdata.dailyPuzzleDone = ticks;
    SaveData();
}

void User::ResetDailyPuzzle() {
    _userdata.dailyPuzzleDone = -1;
    SaveData();
}

void User::Receive(int amount, CreditMovementReason reason, std::string_view objectId) {
    const int before = _userdata.credits;
    _userdata.credits = ClampedSum(before, amount);
    if (_userdata.credits - static_cast<std::int64_t>(before) != amount)
        Engine::Log::Warning("Credits {} + {} is beyond the balance's range: the balance stops at {}", before,
                             amount, _userdata.credits);
    const std::int64_t movedAt = Ticks::UtcNow();
    SaveData();
    AnnounceWhenSaved(CreditMovement{Moved(before, _userdata.credits), reason, std::string(objectId),
                                     _userdata.credits, 0, 0, std::nullopt, movedAt});
}

void User::DailyBonusReceived(int amount) {
    Receive(amount, CreditMovementReason::DailyBonus, {});
}

void User::CreditRewardReceived(int amount) {
    Receive(amount, CreditMovementReason::Progression, {});
}

void User::DailyPuzzleRewardReceived(int amount) {
    Receive(amount, CreditMovementReason::DailyPuzzle, {});
}

void User::VideoRewardReceived(int amount, std::string_view source) {
    const CreditLedger* ledger = CreditLedger::Current();
    if (ledger != nullptr && ledger->RewardedVideoSeenRecorder()) {
        ledger->RewardedVideoSeenRecorder()();
    } else {
        Engine::Log::Warning(
            "A rewarded video paid {} credits but no cooldown recorder is set: the cooldown does not count "
            "it",
            amount);
    }
    Receive(amount, CreditMovementReason::RewardedVideo, source);
}

bool User::CanUseHint(int amount) const {
    return static_cast<std::int64_t>(_userdata.credits) - amount >= 0;
}

bool User::UseHint(int amount, const LevelDesign::LevelStartData& levelStartData) {
    if (!CanUseHint(amount)) return false;
    const bool dailyPuzzle = levelStartData.LatticeType() == LevelDesign::Level::LatticeType::daily_puzzle;
    // A practice board keeps no count: the counters are replayed on the player's own levels.
    int practiceCounter = 0;
    int& counter = levelStartData.Practice ? practiceCounter
                   : dailyPuzzle           ? _userdata.dailyPuzzleHintUsed
                                           : _userdata.hintUsed;
    const int counterBefore = counter;
    const int creditsBefore = _userdata.credits;
    counter = ClampedSum(counter, 1);
    _userdata.credits = ClampedSum(creditsBefore, -static_cast<std::int64_t>(amount));
    const std::int64_t movedAt = Ticks::UtcNow();
    if (!SaveData()) {
        counter = counterBefore;
        _userdata.credits = creditsBefore;
        // The store keeps a failed write pending for its next commit: it must carry the record
        // as it is now, not the spending that was refused.
        DataStorage::PutInPrefs(_userdata.guid, _userdata);
        return false;
    }
    AnnounceWhenSaved(CreditMovement{Moved(creditsBefore, _userdata.credits), CreditMovementReason::Hint,
                                     std::to_string(levelStartData.LevelId()), _userdata.credits,
                                     levelStartData.LevelIndex(), levelStartData.DifficultyIndex(),
                                     LevelDesign::ToString(levelStartData.LatticeType()), movedAt});
    return true;
}

}  // namespace Velmo::Common::User
