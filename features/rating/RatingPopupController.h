// The rating popup's life: a due prompt joins the popup queue, each presentation of it counts
// as a showing at the current level, and a click on any of its buttons answers it for good and
// takes it out of the queue.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "engine/ui/Button.h"
#include "features/rating/IPresentRatingPopup.h"
#include "game/flow/ILevelInitializedStream.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"
#include "ui/popups/PopupData.h"

#include <vector>

namespace Rating {

class RatingPopupController final : public Velmo::Common::Rx::BaseController {
public:
    static constexpr char ButtonsId[] = "RatePopupButtons";

    void Init(ILevelInitializedStream& levelInitializedStream, IPresentRatingPopup& presentRatingPopup,
              Popups::IPresentingPopupStream& presentingPopupStream,
              Popups::IPopupWaitingQueueStream& popupWaitingQueueStream,
              Velmo::Common::DI::Id<ButtonsId, std::vector<Velmo::Engine::Button*>&> buttons,
              Velmo::Common::DI::Id<"RatePopupDataId", Popups::PopupData&> popupData);
    void Initialize() override;

private:
    ILevelInitializedStream* _levelInitialized = nullptr;
    IPresentRatingPopup* _presentRatingPopup = nullptr;
    Popups::IPresentingPopupStream* _presentingPopup = nullptr;
    Popups::IPopupWaitingQueueStream* _waitingQueue = nullptr;
    std::vector<Velmo::Engine::Button*> _buttons;
    Popups::PopupData _popupData;
};

}  // namespace Rating
