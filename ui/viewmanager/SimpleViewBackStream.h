// A back-button click returns to the view this one was last entered from. Clicks before the view
// was ever entered are dropped.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/ICurrentViewAccessStream.h"
#include "ui/viewmanager/IViewBackByClickStream.h"
#include "ui/viewmanager/IViewBackStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class SimpleViewBackStream final : public Common::Rx::SharedStream<Common::Rx::Unit, IViewBackStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewBackStream>;

    void Init(IViewBackByClickStream& viewBackByClickStream,
              ICurrentViewAccessStream& currentViewAccessStream, ViewManager& viewManager);
};

}  // namespace Velmo::ViewManager
