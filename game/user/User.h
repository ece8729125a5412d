// The player: owns the player record and is the only way to change it, saving every change at
// once. Every change of the credit balance is announced on the runtime's ledger (the CreditLedger
// alive on this thread), once the balance it leaves is durable (at once on a store that saves at
// once, a frame or so later on the disk store). Main thread only.
#pragma once

#include "core/rx/observable/Observable.h"
#include "game/levels/LevelStartData.h"
#include "game/user/CreditMovement.h"
#include "game/user/UserData.h"

#include <string>
#include <string_view>

namespace Velmo::Engine {
class Localization;
}

namespace Velmo::Common {
class ApplicationConfig;
}

namespace Velmo::Common::User {

class User {
public:
    // A new player: a new identifier (stored under "GUID" first), `startingCredits`, saved.
    User(const ApplicationConfig& applicationConfig, Engine::Localization& localization);
    // A stored player: its language becomes the interface language; a record of another version
    // is migrated and saved.
    User(UserData data, Engine::Localization& localization);
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // The ledger's movements: every credit movement of every User of the runtime, never completed.
    // Without a ledger, a stream that never moves.
    static Rx::Observable<CreditMovement> GetCreditMovement();

    const std::string& Guid() const { return _userdata.guid; }
    const std::string& Language() const { return _userdata.language; }
    int Progression() const { return _userdata.progression; }
    void Progression(int progression);
    int Credits() const { return _userdata.credits; }
    std::int64_t DailyBonusTimingTicks() const { return _userdata.dailyPuzzleDone; }
    int DailyBonusLevelId() const { return _userdata.dailyPuzzleId; }
    int DailyPuzzleHintUsed() const { return _userdata.dailyPuzzleHintUsed; }

    // Copies the interface language into the record and saves.
    void LanguageChanged();
    // Hands the record to the store's commit; false, with the error logged, when the store cannot
    // save it.
    bool SaveData();

    // The reward is credited separately through DailyPuzzleRewardReceived.
    void DailyPuzzleDone(int configReward);
    void ResetDailyPuzzle();
    // Lets the wait for the next daily puzzle run from `ticks` (UTC), as if the last was done then.
    void DailyPuzzleWaitFrom(std::int64_t ticks);

    void Receive(int amount, CreditMovementReason reason, std::string_view objectId);
    void DailyBonusReceived(int amount);
    void CreditRewardReceived(int amount);
    void DailyPuzzleRewardReceived(int amount);
    // `source` names the rewarded-ad request that paid.
    void VideoRewardReceived(int amount, std::string_view source);

    bool CanUseHint(int amount) const;
    // Spends `amount` on a hint of `levelStartData`; false (nothing changed, nothing announced)
    // when the balance is short or the record could not be saved.
    bool UseHint(int amount, const LevelDesign::LevelStartData& levelStartData);
    int GetUsedHint() const { return _userdata.hintUsed; }
    // Not saved here: the next save of the record carries it.
    void ResetUsedHint() { _userdata.hintUsed = 0; }

private:
    static std::string GenerateGuid();

    void InitUserData(const ApplicationConfig& applicationConfig);
    void AllowCultureSwitch();

    UserData _userdata;
    Engine::Localization& _localization;
};

}  // namespace Velmo::Common::User
