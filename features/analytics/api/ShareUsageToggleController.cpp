/*
 * Ties the toggle to the stored preference and the analytics: Initialize subscribes first, then
 * sets the toggle from storage and passes the same value on directly.
 */
#include "features/analytics/api/ShareUsageToggleController.h"

#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

void ShareUsageToggleController::Init(Velmo::Common::DI::Id<"ToggleShareUsage", ImprovedToggle&> toggle,
                                      Velmo::Platform::IAnalyticsSharing& sharing) {
    _toggle = &toggle.value;
    _sharing = &sharing;
}

void ShareUsageToggleController::Initialize() {
    _disposable.Add(_toggle->AsObservable().Subscribe([this](bool active) {
        // Stored inverted, so a player with no stored value reads the default 0 and starts with
        // sharing on.
        PlayerPrefsStream::GetInstance().SetBoolValue(PersistedKeys::ToggleShareUsage, !active);
        _sharing->ShareUsage(active);
    }));
    const bool shared = PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::ToggleShareUsage, 0) != 1;
    _toggle->SetSelected(shared);
    _sharing->ShareUsage(shared);
}
