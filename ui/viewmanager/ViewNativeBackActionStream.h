// The device back key, handled by the view shown at the press: one frame later it runs the
// view's own back action (the start screen asks whether to quit) instead of changing view.
// The view shown is the manager's current one, so the start-up view answers before any change.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/IOnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/IViewNativeBackStream.h"
#include "ui/viewmanager/ViewManager.h"

#include <functional>

namespace Velmo::ViewManager {

using ViewBackAction = std::function<void()>;

class ViewNativeBackActionStream final
    : public Common::Rx::SharedStream<Common::Rx::Unit, IViewNativeBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewNativeBackStream>;

    void Init(Android::IOnNativeBackClickedAsObservable& nativeBackClicked, ViewManager& viewManager,
              Common::DI::Id<"currentViewIndex", int> currentViewIndex,
              Common::DI::Id<"AndroidBackAction", ViewBackAction&> action);
};

}  // namespace Velmo::ViewManager
