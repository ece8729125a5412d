// Pays the daily bonus on offer when it is claimed: the step index ("dbl") and the claim time
// ("dbt") are written first, and the payment's save commits them with the new balance, so a
// crash leaves either no payment or a payment with its claim: never one that pays again.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/config/streams/IDailyBonusConfigStream.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
}

struct IDailyBonusAvailable;

class DailyBonusObtained final
    : public Velmo::Common::Rx::SharedStream<DailyBonusObtainedData, IDailyBonusObtained> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IDailyBonusObtained>;

    void Init(IDailyBonusAvailable& available, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              IDailyBonusConfigStream& config);
    void Obtained(std::int64_t obtainedLocalTicks) override;

private:
    Velmo::Common::Rx::Subject<std::int64_t> _claims;
};
