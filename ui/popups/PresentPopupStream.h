// Chooses the popup to present when a space becomes ready: among the available records of that
// space in the waiting list, the lowest priority wins and, among equal ones, the record added
// last. The winner is taken from the queue and presented only if it was still waiting. Nothing
// is chosen before the queue has published its list once.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "ui/popups/IPopupSpaceReady.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentPopupStream.h"

#include <optional>
#include <vector>

namespace Popups {

class PresentPopupStream final : public Velmo::Common::Rx::SharedStream<PopupData, IPresentPopupStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPresentPopupStream>;

    void Init(IPopupSpaceReady& popupSpaceReady, IPopupWaitingQueueStream& popupWaitingQueueStream);
    void ShowNow(const PopupData& data) override { _showNow.OnNext(data); }

private:
    static std::optional<PopupData> Choose(const std::vector<PopupData>& waiting, int spaceId);

    Velmo::Common::Rx::Subject<PopupData> _showNow;
};

}  // namespace Popups
