// Tells the player, once for good, that the shipped levels are over and that the boards from
// here on are generated: shown over the board with the first level past the list, hidden when
// tapped or when another level comes; the saved "eolShown" keeps it from showing again.
#pragma once

#include "core/di/Id.h"
#include "core/streams/ObservableBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/levels/GameDesign.h"

class EndOfListNoticeBehaviour final
    : public Velmo::Common::Rx::ObservableBehaviour<Velmo::Common::Rx::Unit> {
public:
    // The notice itself, a child: the behaviour's own object stays active to keep listening.
    Velmo::Engine::GameObject* _notice = nullptr;
    // A tap on the notice puts it away.
    Velmo::Engine::Button* _dismissButton = nullptr;

    void Init(ILevelInitializedStream& levelInitialized,
              Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesign&> gameDesign);
};
