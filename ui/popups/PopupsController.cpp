#include "ui/popups/PopupsController.h"

namespace Popups {

void PopupsController::Initialize() {
    _disposable.Add(_presentingPopupStream->Subscribe(Velmo::Common::Rx::IgnoreValues<PopupData>()));
}

}  // namespace Popups
