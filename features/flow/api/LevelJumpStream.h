// Carries out the developer level jump: in the frame after a jump is asked (or a player logs in
// while one is asked), with a player logged, moves the player's progression to the target, goes
// back to the start screen and emits a unit, so the level loop builds the target level. Shared:
// one check whoever listens.
#pragma once

#include "core/streams/SharedStream.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/ILevelJumpStream.h"
#include "game/flow/LevelJumpOptions.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"

class LevelJumpStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, ILevelJumpStream> {
public:
    void Init(LevelJumpOptions& options, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              Velmo::Common::User::IUserProgressStream& userProgressStream,
              IGameViewNavigator& viewNavigator);
};
