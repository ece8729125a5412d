// Pays every rewarded video watched to the end that is worth credits, to the logged player (the
// paid video counts for the cooldown), and asks for a "Regular" video each time the rewarded view
// is entered.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"

#include <string_view>

namespace Velmo::Common::User {
class CreditLedger;
class IUserLoggedStream;
}  // namespace Velmo::Common::User
namespace Velmo::ViewManager {
class IViewChangedStream;
}

namespace Ads {

struct IRewardedEndedStream;
struct IRewardedWantToShowStream;

class RewardedController final : public Velmo::Common::Rx::BaseController {
public:
    static constexpr std::string_view RegularSource = "Regular";

    void Init(Velmo::ViewManager::IViewChangedStream& viewChanged, IRewardedWantToShowStream& wantToShow,
              IRewardedEndedStream& ended, Velmo::Common::User::IUserLoggedStream& userLogged,
              Velmo::Common::DI::Id<"RewardedView", int> rewardedView);
    void Initialize() override;
    void Dispose() override;

private:
    Velmo::ViewManager::IViewChangedStream* _viewChanged = nullptr;
    IRewardedWantToShowStream* _wantToShow = nullptr;
    IRewardedEndedStream* _ended = nullptr;
    Velmo::Common::User::IUserLoggedStream* _userLogged = nullptr;
    int _rewardedView = 0;
    // The runtime's ledger, whose paid videos count for the cooldown while this controller lives.
    Velmo::Common::User::CreditLedger* _ledger = nullptr;
};

}  // namespace Ads
