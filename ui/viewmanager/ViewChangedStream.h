// Publishes each switch the view manager reports, to every subscriber at that moment.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SubjectStream.h"
#include "ui/viewmanager/IVIewStreamWrapper.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace Velmo::ViewManager {

class ViewChangedStream final : public Common::Rx::SubjectStream<ViewChangeData, IViewChangedStream>,
                                public IVIewStreamWrapper {
public:
    using Interfaces = Common::DI::Interfaces<IViewChangedStream, IVIewStreamWrapper>;

    void NotifyViewChanged(int viewIn, int viewOut, const std::string& action) override {
        OnNext(ViewChangeData{viewIn, viewOut, action});
    }
};

}  // namespace Velmo::ViewManager
