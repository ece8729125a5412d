// The credit ledger of a runtime: every credit movement of its players, never completed, and what
// counts a paid rewarded video for its cooldown. Each runtime owns one; a User announces to the one
// alive on this thread. Main thread only.
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"
#include "engine/loop/CurrentOnThread.h"
#include "game/user/CreditMovement.h"

#include <functional>

namespace Velmo::Common::User {

class CreditLedger {
public:
    CreditLedger() = default;
    CreditLedger(const CreditLedger&) = delete;
    CreditLedger& operator=(const CreditLedger&) = delete;

    // The ledger alive on this thread; null when there is none.
    static CreditLedger* Current() { return Engine::CurrentOnThread<CreditLedger>::Get(); }

    Rx::Observable<CreditMovement> Movements() const { return _movements.AsObservable(); }
    // A handle to the ledger's stream that announcements made later still reach.
    const Rx::Subject<CreditMovement>& Announcements() const { return _movements; }

    // Called with every paid rewarded video, before it is credited; set by the ads composition.
    void SetRewardedVideoSeenRecorder(std::function<void()> recorder) { _recorder = std::move(recorder); }
    const std::function<void()>& RewardedVideoSeenRecorder() const { return _recorder; }

private:
    Rx::Subject<CreditMovement> _movements;
    std::function<void()> _recorder;
    Engine::CurrentOnThread<CreditLedger> _current{*this};
};

}  // namespace Velmo::Common::User
