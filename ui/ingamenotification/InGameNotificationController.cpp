/*
 * Pairs the nth request with the nth free turn, so a request waits until the banner before it has
 * reported itself gone. This relies on the panel reporting false once for each SetInfo: a missing
 * report would stall the queue, an extra one would let two banners overlap. Init must run before
 * Initialize, which dereferences the pointers it stores.
 */
#include "ui/ingamenotification/InGameNotificationController.h"

#include "core/rx/operators/Concat.h"
#include "core/rx/operators/Where.h"
#include "core/rx/operators/Zip.h"
#include "ui/ingamenotification/IInGameNotificationShowingStream.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"
#include "ui/ingamenotification/InGameNotificationPanel.h"

namespace Rx = Velmo::Common::Rx;

namespace InGameNotification {

void InGameNotificationController::Init(IInGameNotificationStream& requests,
                                        IInGameNotificationShowingStream& showing,
                                        InGameNotificationPanel& panel) {
    _requests = &requests;
    _showing = &showing;
    _panel = &panel;
}

void InGameNotificationController::Initialize() {
    // One free banner at the start, then one each time a banner has gone.
    auto free = Rx::From(*_showing) | Rx::Where([](bool showing) { return !showing; }) | Rx::StartWith(false);
    // Of three requests made at once, the first takes the starting turn and the other two wait in
    // Zip, each for a later false.
    auto queue = Rx::Zip(*_requests, free, [](const InGameNotificationData& data, bool) { return data; });
    _disposable.Add(
        queue.Subscribe([panel = _panel](const InGameNotificationData& data) { panel->SetInfo(data); }));
}

void InGameNotificationController::Dispose() {
    _disposable.Dispose();
}

}  // namespace InGameNotification
