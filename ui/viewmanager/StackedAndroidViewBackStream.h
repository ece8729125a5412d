// The device back key, handled by the view shown at the press: one frame later it takes the
// stacked back step (the view the newest history entry left).
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewHistoryStream.h"
#include "ui/viewmanager/IViewNativeBackStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class StackedAndroidViewBackStream final
    : public Common::Rx::SharedStream<Common::Rx::Unit, IViewNativeBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewNativeBackStream>;

    void Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
              IViewChangedStream& viewChangedStream, IViewHistoryStream& viewHistoryStream,
              ViewManager& viewManager, Common::DI::Id<"currentViewIndex", int> currentViewIndex);
};

}  // namespace Velmo::ViewManager
