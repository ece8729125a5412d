// The button that offers a rewarded video after a reward: each request pays `amount` credits
// again when the video is watched. The credits-reward view waits on it; the ads composition
// supplies the real one.
#pragma once

#include "core/rx/observable/Observable.h"

struct IPostRewardVideoButton {
    virtual ~IPostRewardVideoButton() = default;
    // On the button's next click a video paying `amount` is requested; true when it was watched
    // to the end, false when it was skipped, failed or none was available.
    virtual Velmo::Common::Rx::Observable<bool> OnPostRewardClickAsObservable(int amount) = 0;
};
