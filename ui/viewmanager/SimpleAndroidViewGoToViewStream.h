// The device back key, handled by the view shown at the press: one frame later it shows a fixed
// view (the board goes home to the start screen, whatever led to it).
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewNativeBackStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class SimpleAndroidViewGoToViewStream final
    : public Common::Rx::SharedStream<Common::Rx::Unit, IViewNativeBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewNativeBackStream>;

    void Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
              IViewChangedStream& viewChangedStream, ViewManager& viewManager,
              Common::DI::Id<"currentViewIndex", int> currentViewIndex,
              Common::DI::Id<"AndroidBackViewIndexId", int> backId);
};

}  // namespace Velmo::ViewManager
