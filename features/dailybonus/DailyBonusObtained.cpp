/*
 * Holds the newest offer ready and pays it when a claim arrives. Init pairs an available bonus
 * with the logged user and waits for one value from _claims, which Obtained feeds. Pay then stores
 * the claim, credits the user and returns the record for subscribers.
 */
#include "features/dailybonus/DailyBonusObtained.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <memory>
#include <string>
#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;
using Velmo::Common::User::User;

namespace {

using Offer = std::pair<DailyBonusAvailableData, std::shared_ptr<User>>;

DailyBonusObtainedData Pay(const Offer& offer, std::int64_t claimTicks, const DailyBonusConfig& config) {
    const auto& [available, user] = offer;
    const std::int64_t now = Ticks::LocalNow();
    const std::int64_t interval = static_cast<std::int64_t>(config.timingInMinutes) * Ticks::PerMinute;
    // Keeps the claim time while its interval is still running, else counts from now. With 60
    // minutes at 12:00, a claim at 11:30 is stored as 11:30, one at 10:30 as 12:00.
    const std::int64_t stored = claimTicks + interval > now ? claimTicks : now;
    // Not committed on their own: the payment's save carries them in the same commit.
    auto& store = PlayerPrefsStream::GetInstance().Store();
    store.SetInt(PersistedKeys::DailyBonusLast, available.lastWonBonus);
    store.SetString(PersistedKeys::DailyBonusTime, std::to_string(stored));
    user->DailyBonusReceived(available.Amount());
    return {available.Amount(), user->Credits(), stored};
}

}  // namespace

void DailyBonusObtained::Init(IDailyBonusAvailable& available,
                              Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                              IDailyBonusConfigStream& config) {
    auto* claims = &_claims;
    auto offers =
        Rx::CombineLatest(available, userLoggedStream,
                          [](const DailyBonusAvailableData& data, const std::shared_ptr<User>& user) {
                              return Offer{data, user};
                          }) |
        Rx::Where([](const Offer& offer) { return offer.first.available; });
    // Switch drops the wait for an older offer when a newer one comes, and after Take(1) a
    // repeated claim pays nothing until the next offer. Both _claims and config are captured by
    // address and must outlive the subscription.
    SetObservable(offers | Rx::Select([claims, &config](const Offer& offer) {
                      return claims->AsObservable() | Rx::Take(1) |
                             Rx::WithLatestFrom(config,
                                                [offer](std::int64_t claim, const DailyBonusConfig& value) {
                                                    return Pay(offer, claim, value);
                                                });
                  }) |
                  Rx::Switch());
}

// A Subject keeps no values, so a claim made with no offer waiting is lost.
void DailyBonusObtained::Obtained(std::int64_t obtainedLocalTicks) {
    _claims.OnNext(obtainedLocalTicks);
}
