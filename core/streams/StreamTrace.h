// The diagnostic tap of the stream bases: in development builds a stream's source goes through
// Trace labelled with the concrete stream's type name; in release builds it goes through as is.
// Also the common answer to a subscription that arrives before the stream was given a source.
#pragma once

#include "core/rx/diagnostics/TypeName.h"
#include "core/rx/disposables/Disposable.h"
#include "core/rx/observable/Pipe.h"
#include "core/rx/operators/Trace.h"
#include "engine/log/Log.h"

#include <utility>

namespace Velmo::Common::Rx::detail {

template <typename Stream, typename T>
Observable<T> TracedAs(const Stream& stream, Observable<T> source) {
    if constexpr (Engine::IsDevelopmentBuild()) {
        return source | Trace(TypeNameOf(stream));
    } else {
        return source;
    }
}

// Logged rather than thrown: the subscriber gets nothing, the game carries on.
template <typename Stream>
Disposable SubscribedBeforeSource(const Stream& stream) {
    Engine::Log::Error("{0} was subscribed before SetObservable; the subscriber gets nothing",
                       TypeNameOf(stream));
    return Disposable::Empty();
}

}  // namespace Velmo::Common::Rx::detail
