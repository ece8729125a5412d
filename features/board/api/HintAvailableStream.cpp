/*
 * Routes what OnNext pushes into the subject through DistinctUntilChanged to subscribers.
 */
#include "features/board/api/HintAvailableStream.h"

#include "core/rx/operators/DistinctUntilChanged.h"

namespace Rx = Velmo::Common::Rx;

void HintAvailableStream::Init() {
    SetObservable(_subject | Rx::DistinctUntilChanged());
}
