// Asks for an interstitial each time an end-of-level sequence is over.
#pragma once

#include "core/streams/BaseController.h"

struct IEndGameFlowEndedStream;
struct IInterstitialWantToShowStream;

class EndOfGameController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(IEndGameFlowEndedStream& endGameFlowEnded,
              IInterstitialWantToShowStream& interstitialWantToShow);
    void Initialize() override;

private:
    IEndGameFlowEndedStream* _endGameFlowEnded = nullptr;
    IInterstitialWantToShowStream* _interstitialWantToShow = nullptr;
};
