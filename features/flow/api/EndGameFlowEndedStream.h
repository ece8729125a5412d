// The end-of-level sequence: folds the completed level and the end of each step into the state
// of the sequence, shows the view of the next step and credits the rewards due at its start;
// emits one unit when the sequence returns to the board or splash view.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "features/flow/EndOfGameViewFlowData.h"
#include "game/flow/IEndGameFlowEndedStream.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
class IUserProgressStream;
}  // namespace Velmo::Common::User

struct ICreditsRewardEnded;
struct IEndOfGameboardEnded;
struct IGameViewNavigator;
struct ILevelCompleteStream;
struct INewScenaryEnded;
struct IRemoteConfigStream;

class EndGameFlowEndedStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IEndGameFlowEndedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IEndGameFlowEndedStream>;

    void Init(ILevelCompleteStream& levelCompleteStream, IEndOfGameboardEnded& endOfGameboardEnded,
              ICreditsRewardEnded& creditsRewardEnded, INewScenaryEnded& newScenaryEnded,
              Velmo::Common::User::IUserProgressStream& userProgressStream,
              IRemoteConfigStream& remoteConfigStream,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream, IGameViewNavigator& viewNavigator);

    const EndOfGameViewFlowData& State() const { return _state; }

private:
    // Returns whether the sequence is over.
    bool Apply(const EndOfGameViewFlowData& input);

    EndOfGameViewFlowData _state;
    IGameViewNavigator* _viewNavigator = nullptr;
};
