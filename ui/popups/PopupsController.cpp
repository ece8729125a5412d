/*
 * Holds a subscription to the presenting stream and ignores its values.
 */
#include "ui/popups/PopupsController.h"

namespace Rx = Velmo::Common::Rx;

namespace Popups {

void PopupsController::Initialize() {
    _disposable.Add(_presentingPopupStream->Subscribe(Rx::IgnoreValues<PopupData>()));
}

}  // namespace Popups
