// The reactive names the ad network adapter uses, brought into its own namespace: its name `Rx`
// hides the game's reactive namespace of the same name inside it.
#pragma once

#include "core/rx/Rx.h"

namespace Plugins::AdNetwork::Rx {

using Velmo::Common::Rx::CompositeDisposable;
using Velmo::Common::Rx::Disposable;
using Velmo::Common::Rx::IObservable;
using Velmo::Common::Rx::Observable;
using Velmo::Common::Rx::Observer;
using Velmo::Common::Rx::Unit;
namespace Reactive = Velmo::Common::Rx;

}  // namespace Plugins::AdNetwork::Rx
