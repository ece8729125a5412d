/*
 * Keeps the level begin stream subscribed and discards its values, so it runs without another
 * listener.
 */
#include "features/flow/LevelBeginCountController.h"

#include "core/rx/Rx.h"
#include "game/flow/ILevelBeginStream.h"

void LevelBeginCountController::Initialize() {
    _disposable.Add(_levelBeginStream->Subscribe(
        Velmo::Common::Rx::IgnoreValues<Velmo::Common::LevelDesign::LevelStartData>()));
}
