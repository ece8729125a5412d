/*
 * Wires the back-key source into one pipeline of filter, delay and side effect, so the action runs
 * as a press passes through it.
 */
#include "ui/viewmanager/ViewNativeBackActionStream.h"

#include "core/rx/operators/Delay.h"
#include "core/rx/operators/Do.h"
#include "core/rx/operators/Where.h"

namespace Velmo::ViewManager {

namespace Rx = Common::Rx;

void ViewNativeBackActionStream::Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
                                      ViewManager& viewManager,
                                      Common::DI::Id<"currentViewIndex", int> currentViewIndex,
                                      Common::DI::Id<"AndroidBackAction", ViewBackAction&> action) {
    const int view = currentViewIndex;
    // The filter stands before the delay, so a view change during that frame neither cancels the
    // press nor redirects it; `viewManager` is captured by reference and must outlive the stream.
    SetObservable(nativeBackClicked |
                  Rx::Where([&viewManager, view](Rx::Unit) { return viewManager.CurrentView() == view; }) |
                  Rx::DelayFrame(1) | Rx::DoOnNext([run = action.Get()](Rx::Unit) { run(); }));
}

}  // namespace Velmo::ViewManager
