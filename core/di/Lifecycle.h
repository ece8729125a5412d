// The two lifecycle interfaces the container drives: Initialize once every object of a context
// is created and injected, Dispose when the context is torn down.
#pragma once

#include "core/di/DiNamespace.h"

namespace Velmo::Common::DI {

struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Velmo::Common::DI
