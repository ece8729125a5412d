/*
 * Subscribes and ignores the values, as the counting is a side effect inside the begin stream.
 */
#include "features/flow/api/LevelBeginCountController.h"

#include "core/rx/Rx.h"
#include "game/flow/ILevelBeginStream.h"

namespace Rx = Velmo::Common::Rx;

void LevelBeginCountController::Initialize() {
    _disposable.Add(
        _levelBeginStream->Subscribe(Rx::IgnoreValues<Velmo::Common::LevelDesign::LevelStartData>()));
}
