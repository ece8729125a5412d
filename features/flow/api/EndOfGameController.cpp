/*
 * Joins the end of the sequence to the interstitial request. Init only stores the two streams and
 * must run before Initialize, which subscribes and leaves the subscription to _disposable.
 */
#include "features/flow/api/EndOfGameController.h"

#include "core/rx/Rx.h"
#include "game/flow/IEndGameFlowEndedStream.h"
#include "game/flow/IInterstitialWantToShowStream.h"

namespace Rx = Velmo::Common::Rx;

void EndOfGameController::Init(IEndGameFlowEndedStream& endGameFlowEnded,
                               IInterstitialWantToShowStream& interstitialWantToShow) {
    _endGameFlowEnded = &endGameFlowEnded;
    _interstitialWantToShow = &interstitialWantToShow;
}

void EndOfGameController::Initialize() {
    _disposable.Add(_endGameFlowEnded->Subscribe([this](Rx::Unit) { _interstitialWantToShow->Show(); }));
}
