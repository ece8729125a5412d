// Opens the boards of shared codes: once the player's own level is built, every frame that finds
// a practice request takes it, goes back to the start screen and emits the practice level, which
// the level loop builds in place of the player's level until it ends. A code whose design item
// the shipped definitions lack is dropped with an error.
#pragma once

#include "core/di/Id.h"
#include "core/streams/SharedStream.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/PracticeRequest.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/user/IUserLoggedStream.h"

class PracticeLevelStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::LevelDesign::LevelStartData,
                                             IPracticeLevelStream> {
public:
    void Init(
        PracticeRequest& request, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
        Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesignDefinition&> gameDesign,
        Velmo::Common::DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesignDefinition&> dailyPuzzle,
        IGameViewNavigator& viewNavigator);
};
