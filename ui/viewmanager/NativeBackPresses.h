// The device back presses that belong to one view: each press paired with the latest view
// change, kept only while that change entered this view, and let through one frame later.
#pragma once

#include "core/rx/observable/Observable.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace Velmo::ViewManager {

Common::Rx::Observable<ViewChangeData> NativeBackPressesOf(int view,
                                                           Android::IOnNativeBackClickedAsObservable& presses,
                                                           IViewChangedStream& viewChangedStream);

}  // namespace Velmo::ViewManager
