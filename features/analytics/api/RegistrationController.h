// Records every move on the board while the remote configuration switches it on, and sends the
// moves of each completed level as one "user_learn" event. A level left without completion keeps
// its moves: they go with the next completed level.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"
#include "core/services/ITelemetryAnalytics.h"
#include "core/streams/BaseController.h"
#include "features/analytics/AnalyticsEvents.h"
#include "game/board/IUserUsedHints.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/feedback/IMoveRegistration.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"

#include <vector>

class RegistrationController final : public Velmo::Common::Rx::BaseController, public IMoveRegistration {
public:
    using GameAction = ::GameAction;
    using Interfaces = Velmo::Common::DI::Interfaces<IMoveRegistration>;

    // `usedHints` and `analytics` are optional: without the first no hint is recorded, without
    // the second nothing is sent.
    void Init(ILevelCompleteStream& levelComplete, ILevelInitializedStream& levelInitialized,
              IRemoteConfigStream& remoteConfigStream, IUserUsedHints* usedHints,
              Velmo::Platform::ITelemetryAnalytics* analytics);
    void Initialize() override;

    void GoFromLastToCell(IntPair last, IntPair cell) override;
    void GoBack() override;
    // Every move as the board and the hints report it, recorded or not.
    Velmo::Common::Rx::Observable<GameAction> Steps() const { return _step.AsObservable(); }

private:
    ILevelCompleteStream* _levelComplete = nullptr;
    ILevelInitializedStream* _levelInitialized = nullptr;
    IRemoteConfigStream* _remoteConfigStream = nullptr;
    IUserUsedHints* _usedHints = nullptr;
    Velmo::Platform::ITelemetryAnalytics* _analytics = nullptr;
    Velmo::Common::Rx::Subject<GameAction> _step;
};
