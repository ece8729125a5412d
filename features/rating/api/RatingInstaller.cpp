/*
 * Supplies the rating controller with its buttons and with the stream that says when to prompt.
 */
#include "features/rating/api/RatingInstaller.h"

#include "core/di/Container.h"
#include "features/rating/PresentRatingPopup.h"
#include "features/rating/RatingPopupController.h"

namespace Rating {

void RatingInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // This binds a copy of the list, so `buttons` must be filled before installation; later
    // changes do not reach the controller.
    container.BindInstance(std::vector<Velmo::Engine::Button*>(buttons))
        .WithId(RatingPopupController::ButtonsId);
    container.BindInterfacesAndSelfTo<RatingPopupController>().AsSingle().NonLazy();
    container.BindInterfacesTo<PresentRatingPopup>().AsSingle().NonLazy();
}

}  // namespace Rating
