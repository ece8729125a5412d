// The history of switches since the stream was first subscribed: every switch that is not a
// back step is appended (the oldest entries beyond MaxHistory are dropped), and a back step
// removes the newest entry. Replays the latest list to every subscriber.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewHistoryStream.h"

#include <cstddef>
#include <vector>

namespace Velmo::ViewManager {

class ViewHistoryStream final
    : public Common::Rx::RepeatableStream<std::vector<ViewChangeData>, IViewHistoryStream> {
public:
    using Interfaces = Common::DI::Interfaces<IViewHistoryStream>;

    static constexpr std::size_t MaxHistory = 20;

    // `disposable` is the context's unnamed composite, which holds the replay's connection.
    void Init(IViewChangedStream& viewChangedStream, Common::Rx::CompositeDisposable& disposable);

private:
    static std::vector<ViewChangeData> Fold(std::vector<ViewChangeData> history,
                                            const ViewChangeData& change);
};

}  // namespace Velmo::ViewManager
