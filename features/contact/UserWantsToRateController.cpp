/*
 * Merges the clicks of several buttons into one stream and, on each click, works out the rating
 * address from the configuration and opens it. Init only stores what it is given, so it must run
 * before Initialize, which subscribes.
 */
#include "features/contact/UserWantsToRateController.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/sources/Values.h"
#include "features/contact/ContactAddresses.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Velmo::Common::Contact {

void UserWantsToRateController::Init(DI::Id<"ButtonRateMe", std::vector<Engine::Button*>&> buttons,
                                     ApplicationConfig& applicationConfig,
                                     Platform::IOpenAddress& openAddress) {
    _buttons = buttons.value;
    _applicationConfig = &applicationConfig;
    _openAddress = &openAddress;
}

void UserWantsToRateController::Initialize() {
    std::vector<Rx::Observable<Rx::Unit>> clicks;
    for (auto* button : _buttons) {
        // Null entries are skipped; with none left, the merged stream carries no click.
        if (button != nullptr) clicks.push_back(ViewManager::ClickStreamOf(*button));
    }
    _disposable.Add((Rx::FromVector(std::move(clicks)) | Rx::Merge()).Subscribe([this](Rx::Unit) {
        if (const auto address = ContactAddresses::Rating(*_applicationConfig)) _openAddress->Open(*address);
    }));
}

}  // namespace Velmo::Common::Contact
