// The composite disposable of one view's context: what the context's streams tie their
// connections to, disposed with the context.
#pragma once

#include "core/di/Lifecycle.h"
#include "core/rx/disposables/CompositeDisposable.h"

namespace Velmo::ViewManager {

class ViewContextDisposable final : public Common::Rx::CompositeDisposable, public Common::DI::IDisposable {
public:
    void Dispose() override { CompositeDisposable::Dispose(); }
};

}  // namespace Velmo::ViewManager
