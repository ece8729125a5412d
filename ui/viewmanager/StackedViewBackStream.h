// A back-button click walks the history down: it returns to the view the newest history entry
// left (the view this one was entered from while the history is empty). Each back step drops
// that entry, so repeated clicks retrace the way in. Clicks before the view was ever entered
// are dropped.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/ICurrentViewAccessStream.h"
#include "ui/viewmanager/IViewBackByClickStream.h"
#include "ui/viewmanager/IViewBackStream.h"
#include "ui/viewmanager/IViewHistoryStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class StackedViewBackStream final : public Common::Rx::SharedStream<Common::Rx::Unit, IViewBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewBackStream>;

    void Init(IViewBackByClickStream& viewBackByClickStream,
              ICurrentViewAccessStream& currentViewAccessStream, IViewHistoryStream& viewHistoryStream,
              ViewManager& viewManager);
};

}  // namespace Velmo::ViewManager
