/*
 * Connects the consent switch to the settings store: the switch is set from the stored answer, and
 * each value it emits is stored and passed on to the services present.
 */
#include "features/startup/api/GDPRToggleController.h"

#include "core/storage/PlayerPrefsStream.h"
#include "features/startup/api/GDPR.h"

namespace Velmo::Common {

void GDPRToggleController::Init(DI::Id<"ToggleGDPR", ImprovedToggle&> toggle,
                                Platform::IAnalyticsUserProperties& analytics,
                                Platform::IAdConsent* adConsent, Platform::IAnalyticsSharing* sharing) {
    _toggle = &toggle.value;
    _analytics = &analytics;
    _adConsent = adConsent;
    _sharing = sharing;
}

void GDPRToggleController::Initialize() {
    auto& store = PlayerPrefsStream::GetInstance().Store();
    _disposable.Add(_toggle->AsObservable().Subscribe([this, &store](bool active) {
        GDPR::SetAccepted(store, *_analytics, active, false);
        // SetState reads the answer back from the store, so it has to follow SetAccepted; before
        // it, the previous answer would be handed over.
        if (_adConsent != nullptr) GDPR::SetState(store, *_adConsent);
        if (_sharing != nullptr) _sharing->ShareIdentity(active);
    }));
    _toggle->SetSelected(GDPR::WasAccepted(store));
}

}  // namespace Velmo::Common
