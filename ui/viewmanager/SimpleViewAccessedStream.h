// Shows this view on each click of its access buttons.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/viewmanager/IViewAccessByClickStream.h"
#include "ui/viewmanager/IViewAccessedStream.h"
#include "ui/viewmanager/ViewBehaviour.h"

namespace Velmo::ViewManager {

class SimpleViewAccessedStream final
    : public Common::Rx::SharedStream<Common::Rx::Unit, IViewAccessedStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewAccessedStream>;

    void Init(IViewAccessByClickStream& viewAccessByClickStream, ViewBehaviour& viewBehaviour);
};

}  // namespace Velmo::ViewManager
