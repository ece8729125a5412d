// Offers the daily bonus: puts its popup in the waiting queue whenever a bonus becomes available,
// and claims it the moment that popup is presented.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "ui/popups/PopupData.h"

namespace Popups {
class IPopupWaitingQueueStream;
class IPresentingPopupStream;
}  // namespace Popups

struct IDailyBonusAvailable;
struct IDailyBonusObtained;

class DailyBonusController final : public Velmo::Common::Rx::BaseController {
public:
    static constexpr char PopupDataId[] = "DailyBonusPopupData";

    void Init(IDailyBonusObtained& obtained, IDailyBonusAvailable& available,
              Popups::IPopupWaitingQueueStream& waitingQueue, Popups::IPresentingPopupStream& presenting,
              Velmo::Common::DI::Id<PopupDataId, Popups::PopupData> popupData);
    void Initialize() override;

private:
    IDailyBonusObtained* _obtained = nullptr;
    IDailyBonusAvailable* _available = nullptr;
    Popups::IPopupWaitingQueueStream* _waitingQueue = nullptr;
    Popups::IPresentingPopupStream* _presenting = nullptr;
    Popups::PopupData _popupData;
};
