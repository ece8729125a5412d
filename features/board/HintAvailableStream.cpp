/*
 * Publishes whether hints remain, dropping consecutive repeats of a value.
 */
#include "features/board/HintAvailableStream.h"

#include "core/rx/operators/DistinctUntilChanged.h"

void HintAvailableStream::Init() {
    SetObservable(_subject | Velmo::Common::Rx::DistinctUntilChanged());
}
