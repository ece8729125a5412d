/*
 * Ends a controller's subscriptions together by disposing the composite that holds them.
 */
#include "core/streams/BaseController.h"

namespace Velmo::Common::Rx {

void BaseController::Dispose() {
    _disposable.Dispose();
}

}  // namespace Velmo::Common::Rx
