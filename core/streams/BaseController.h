// Base of every object that subscribes to streams for their effects. Initialize (called once
// by the container) subscribes the chains and adds each subscription to _disposable; Dispose
// (called by the container at teardown) ends them all at once.
#pragma once

#include "core/di/Lifecycle.h"
#include "core/rx/disposables/CompositeDisposable.h"

namespace Velmo::Common::Rx {

class BaseController : public DI::IInitializable, public DI::IDisposable {
public:
    void Initialize() override = 0;
    void Dispose() override;

protected:
    CompositeDisposable _disposable;
};

}  // namespace Velmo::Common::Rx
