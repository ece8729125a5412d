// The device back key, handled by the view shown at the press: one frame later it returns to the
// view it was entered from.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewNativeBackStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class SimpleAndroidViewBackStream final
    : public Common::Rx::SharedStream<Common::Rx::Unit, IViewNativeBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewNativeBackStream>;

    void Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked,
              IViewChangedStream& viewChangedStream, ViewManager& viewManager,
              Common::DI::Id<"currentViewIndex", int> currentViewIndex);
};

}  // namespace Velmo::ViewManager
