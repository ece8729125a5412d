// A binding module: declares a group of bindings into a container.
#pragma once

#include "core/di/DiNamespace.h"

namespace Velmo::Common::DI {

class Container;

struct IInstaller {
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Velmo::Common::DI
