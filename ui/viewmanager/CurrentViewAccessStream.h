// The switches into the view of this context (its "currentViewIndex").
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/streams/SimpleStream.h"
#include "ui/viewmanager/ICurrentViewAccessStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace Velmo::ViewManager {

class CurrentViewAccessStream final
    : public Common::Rx::SimpleStream<ViewChangeData, ICurrentViewAccessStream> {
public:
    using Interfaces = Common::DI::Interfaces<ICurrentViewAccessStream>;

    void Init(IViewChangedStream& viewChangedStream,
              Common::DI::Id<"currentViewIndex", int> currentViewIndex);
};

}  // namespace Velmo::ViewManager
