// The level whose board is (re)built: the normal level for the player's progression one frame
// after log-in, after every end-of-level sequence and after every developer level jump, the daily
// level on a daily-puzzle click, and the normal level again when the player goes back from the
// board to the splash view; a level played for practice (a shared code's board, a completed level
// chosen from the level list) in between.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/levels/GameDesign.h"

#include <vector>

namespace Velmo::Engine {
class Button;
}
namespace Velmo::Common::LevelDesign {
class EndlessLevelSource;
}
namespace Velmo::Common::User {
class IUserLoggedStream;
}

struct IDailyPuzzleIdStream;
struct IEndGameFlowEndedStream;
struct ILevelJumpStream;
struct IPracticeLevelStream;
namespace Velmo::ViewManager {
class IViewChangedStream;
}

class LevelInitializedStream final
    : public Velmo::Common::Rx::RepeatableStream<Velmo::Common::LevelDesign::LevelStartData,
                                                 ILevelInitializedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ILevelInitializedStream>;

    void Init(Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign,
              Velmo::Common::DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesign&> dailyPuzzle,
              IEndGameFlowEndedStream& endGameFlowEnded,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              Velmo::Common::DI::Id<"DailyPuzzle", std::vector<Velmo::Engine::Button*>*> dailyPuzzleButtons,
              IDailyPuzzleIdStream* dailyPuzzleStream,
              Velmo::ViewManager::IViewChangedStream& viewChangedStream, ILevelJumpStream* levelJumpStream,
              IPracticeLevelStream* practiceLevelStream,
              Velmo::Common::LevelDesign::EndlessLevelSource* endlessLevels,
              Velmo::Common::Rx::CompositeDisposable& disposable);
};
