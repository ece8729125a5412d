/*
 * Joins the bonus streams to the popup queue with two independent subscriptions. An available
 * offer queues the popup; later, when the presenting stream reports that popup, the claim is sent
 * to IDailyBonusObtained. Init must come first, since both subscriptions use the pointers and the
 * popup data it stores.
 */
#include "features/dailybonus/DailyBonusController.h"

#include "core/rx/Rx.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/user/Ticks.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Popups::PopupData;

void DailyBonusController::Init(IDailyBonusObtained& obtained, IDailyBonusAvailable& available,
                                Popups::IPopupWaitingQueueStream& waitingQueue,
                                Popups::IPresentingPopupStream& presenting,
                                DI::Id<PopupDataId, PopupData> popupData) {
    _obtained = &obtained;
    _available = &available;
    _waitingQueue = &waitingQueue;
    _presenting = &presenting;
    _popupData = popupData.Get();
}

void DailyBonusController::Initialize() {
    auto offered =
        Rx::From(*_available) | Rx::Where([](const DailyBonusAvailableData& data) { return data.available; });
    _disposable.Add(
        offered.Subscribe([this](const DailyBonusAvailableData&) { _waitingQueue->Add(_popupData); }));
    // Without this check the showing of an unrelated popup would claim the bonus.
    auto presented = Rx::From(*_presenting) |
                     Rx::Where([this](const PopupData& shown) { return shown.IsSamePopup(_popupData); });
    _disposable.Add(presented.Subscribe(
        [this](const PopupData&) { _obtained->Obtained(Velmo::Common::Ticks::LocalNow()); }));
}
