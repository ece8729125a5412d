/*
 * Links three streams to the popup queue and the stored rating state: due prompts, button clicks
 * and popup presentations. Init only stores what it is given, and Initialize must follow it
 * because it dereferences those pointers. The subscriptions capture this and are gathered in
 * _disposable.
 */
#include "features/rating/RatingPopupController.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Where.h"
#include "core/rx/operators/WithLatestFrom.h"
#include "core/rx/sources/Values.h"
#include "features/rating/PresentRatingPopup.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rating {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;

void RatingPopupController::Init(
    ILevelInitializedStream& levelInitializedStream, IPresentRatingPopup& presentRatingPopup,
    Popups::IPresentingPopupStream& presentingPopupStream,
    Popups::IPopupWaitingQueueStream& popupWaitingQueueStream,
    Velmo::Common::DI::Id<ButtonsId, std::vector<Velmo::Engine::Button*>&> buttons,
    Velmo::Common::DI::Id<"RatePopupDataId", Popups::PopupData&> popupData) {
    _levelInitialized = &levelInitializedStream;
    _presentRatingPopup = &presentRatingPopup;
    _presentingPopup = &presentingPopupStream;
    _waitingQueue = &popupWaitingQueueStream;
    _buttons = buttons.value;
    _popupData = popupData.value;
}

void RatingPopupController::Initialize() {
    _disposable.Add(
        Rx::From(*_presentRatingPopup).Subscribe([this](Rx::Unit) { _waitingQueue->Add(_popupData); }));

    std::vector<Rx::Observable<Rx::Unit>> clicks;
    for (auto* button : _buttons) {
        // Empty entries in the button list are skipped, as ClickStreamOf needs a real button.
        if (button != nullptr) clicks.push_back(Velmo::ViewManager::ClickStreamOf(*button));
    }
    _disposable.Add((Rx::FromVector(std::move(clicks)) | Rx::Merge()).Subscribe([this](Rx::Unit) {
        // The answer is stored before the popup leaves the queue, so whatever reacts to the
        // removal already reads it.
        PresentRatingPopup::Rate();
        _waitingQueue->Consume(_popupData);
    }));

    // The presenting stream carries other popups too, hence the filter. The level is sampled when
    // the popup appears, which may be later than the level that made it due.
    _disposable.Add(
        (Rx::From(*_presentingPopup) |
         Rx::Where([this](const Popups::PopupData& shown) { return shown == _popupData; }) |
         Rx::WithLatestFrom(*_levelInitialized, [](const Popups::PopupData&, const LevelStartData& level) {
             return level.LevelIndex();
         })).Subscribe([](int levelIndex) { PresentRatingPopup::Showing(levelIndex); }));
}

}  // namespace Rating
