// Levels played for practice, which the level loop builds in place of the player's level until
// they end. Boards of shared codes: once the player's own level is built, the frame after a request
// takes it and goes straight to the board, as a level of the list does; a code whose design item
// the shipped definitions lack is dropped with an error. Replays: a completed main level asked for from the
// level list; any other request is refused with a warning.
#pragma once

#include "core/di/Id.h"
#include "core/di/Interfaces.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/PracticeRequest.h"
#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/user/IUserLoggedStream.h"

namespace Velmo::Common::User {
class IUserProgressStream;
}

class PracticeLevelStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData,
                                             IPracticeLevelStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IPracticeLevelStream>;

    void Init(
        PracticeRequest& request, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
        Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesignDefinition&> definition,
        Velmo::Common::DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesignDefinition&> dailyPuzzle,
        Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign,
        Velmo::Common::User::IUserProgressStream& userProgressStream, IGameViewNavigator& viewNavigator);
    void Practise(std::int32_t levelIndex) override { _requests.OnNext(levelIndex); }

private:
    Velmo::Common::Rx::Subject<std::int32_t> _requests;
};
