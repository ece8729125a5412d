/*
 * Builds a new stream from the button's clicks on every call; the amount is used for the log line
 * alone and has no effect on the value emitted.
 */
#include "features/rewards/NoVideoPostRewardButton.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;

Rx::Observable<bool> NoVideoPostRewardButton::OnPostRewardClickAsObservable(int amount) {
    return Velmo::ViewManager::ClickStreamOf(_button) | Rx::DoOnNext([amount](Rx::Unit) {
               Velmo::Engine::Log::Info("No rewarded video to pay {} credits again", amount);
           }) |
           Rx::DelayFrame(1) | Rx::Select([](Rx::Unit) { return false; });
}
