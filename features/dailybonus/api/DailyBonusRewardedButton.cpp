/*
 * Turns clicks into rewarded-video requests: the payments followed since Init give the amount,
 * SetVideoRequest gives the flow, and both are read at the click.
 */
#include "features/dailybonus/api/DailyBonusRewardedButton.h"

#include "core/rx/Rx.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "ui/widgets/ButtonClickStream.h"

#include <utility>

namespace Rx = Velmo::Common::Rx;

void DailyBonusRewardedButton::Init(IDailyBonusObtained& obtained) {
    _obtained = &obtained;
    _payments = Rx::ScopedDisposable(
        obtained.Subscribe([this](const DailyBonusObtainedData& data) { _lastPaid = data.bonusAmount; }));
    SetInteractable(static_cast<bool>(_request));
}

void DailyBonusRewardedButton::SetVideoRequest(VideoRequest request) {
    _request = std::move(request);
    SetInteractable(static_cast<bool>(_request));
}

Rx::Observable<Rx::Unit> DailyBonusRewardedButton::RequestVideo() {
    // Empty completes without a value, so such a click never reaches the button's subscribers.
    if (!_lastPaid || !_request) return Rx::Empty<Rx::Unit>();
    return _request(_source, *_lastPaid) | Rx::Take(1);
}

Rx::Observable<Rx::Unit> DailyBonusRewardedButton::GetBaseObservable() {
    if (!_clicks) {
        // Built once and shared, so that several subscribers do not each start a video for the
        // same click.
        _clicks = Velmo::ViewManager::ClickEventsOf(*this) |
                  Rx::Select([this](Rx::Unit) { return RequestVideo(); }) | Rx::Switch() | Rx::Share();
    }
    return _clicks;
}
