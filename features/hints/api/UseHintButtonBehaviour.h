// Keeps a hint button usable only while the player can pay the current price and the board still
// has unrevealed hints: through its interactable state, its enabled state or its visibility.
#pragma once

#include "core/streams/ObservableBehaviour.h"
#include "engine/ui/Button.h"
#include "game/board/IHintAvailableStream.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/user/IUserLoggedStream.h"

class UseHintButtonBehaviour final
    : public Velmo::Common::Rx::ComponentObservableBehaviour<bool, Velmo::Engine::Button> {
public:
    enum class Method : int { Interactable = 0, Enable = 1, Active = 2 };

    Method _method = Method::Interactable;

    // Throws std::out_of_range for a method outside the enumeration.
    void Init(IHintConfigStream& hintConfigStream, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              IHintAvailableStream& hintAvailableStream);

    void Apply(bool usable);
};
