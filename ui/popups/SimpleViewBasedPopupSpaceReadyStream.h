// Space readiness from view entries alone: entering a view listed in the view accesses makes its
// space ready one frame later.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "ui/popups/IPopupSpaceReady.h"
#include "ui/popups/PopupsInstaller.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <vector>

namespace Popups {

class SimpleViewBasedPopupSpaceReadyStream final
    : public Velmo::Common::Rx::SharedStream<int, IPopupSpaceReady> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPopupSpaceReady>;

    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
              std::vector<PopupsInstaller::ViewAccess>& viewAccesses);
};

}  // namespace Popups
