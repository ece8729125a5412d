// Keeps the popup chain running (readiness, choice, presentation) by subscribing to the
// presenting stream.
#pragma once

#include "core/streams/BaseController.h"
#include "ui/popups/IPresentingPopupStream.h"

namespace Popups {

class PopupsController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(IPresentingPopupStream& presentingPopupStream) {
        _presentingPopupStream = &presentingPopupStream;
    }
    void Initialize() override;

private:
    IPresentingPopupStream* _presentingPopupStream = nullptr;
};

}  // namespace Popups
