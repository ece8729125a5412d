// The daily bonus popup's offer to be paid once more for a video: a click (after the latest
// payment of this run) asks for a rewarded video worth that payment's amount, and counts once
// the video has ended, whatever its outcome; the video's own flow pays it. A click before any
// payment, or while no video can be asked for, does nothing. A newer click replaces a pending one.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "ui/viewmanager/AnimationPreClickButton.h"

#include <functional>
#include <optional>
#include <string>

struct IDailyBonusObtained;

class DailyBonusRewardedButton final : public Velmo::ViewManager::AnimationPreClickButton {
public:
    // Shows a rewarded video that pays `overrideAmount` for `source`; ends with one unit once the
    // video's outcome is known.
    using VideoRequest = std::function<Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit>(
        const std::string& source, int overrideAmount)>;

    using AnimationPreClickButton::AnimationPreClickButton;

    std::string _source = "DailyBonus";

    void Init(IDailyBonusObtained& obtained);
    // The rewarded-video flow; until it is set the button cannot be pressed.
    void SetVideoRequest(VideoRequest request);

protected:
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> GetBaseObservable() override;

private:
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> RequestVideo();

    IDailyBonusObtained* _obtained = nullptr;
    VideoRequest _request;
    std::optional<int> _lastPaid;
    Velmo::Common::Rx::ScopedDisposable _payments;
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> _clicks;
};
