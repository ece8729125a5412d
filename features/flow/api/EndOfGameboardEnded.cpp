/*
 * Turns each change into the end-of-game view, whichever view it came from, into a unit that
 * triggers the animation; the base class then emits the delayed end that EndGameFlowEndedStream
 * takes as a finished step.
 */
#include "features/flow/api/EndOfGameboardEnded.h"

#include "core/rx/Rx.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace DI = Velmo::Common::DI;

namespace Rx = Velmo::Common::Rx;

void EndOfGameboardEnded::Init(DI::Id<"EndOfGameAnimation", Rx::AnimationData&> animation,
                               Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    SetAnimation(animation.Get(),
                 viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
                     return change.viewIn == ViewConstants::EndOfGame;
                 }) | Rx::Select([](const Velmo::ViewManager::ViewChangeData&) { return Rx::unit; }));
}
