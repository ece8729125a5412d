// The board view's two labels: the level being played and the player's credits.
#pragma once

#include "core/rx/Rx.h"
#include "engine/Component.h"
#include "engine/ui/Label.h"
#include "gameplay/flow/ILevelInitializedStream.h"
#include "user/IUserLoggedStream.h"

class GameHudBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(Velmo::Engine::Label& level, Velmo::Engine::Label& credits);
    void Init(ILevelInitializedStream& levelInitializedStream,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Velmo::Engine::Label* _level = nullptr;
    Velmo::Engine::Label* _credits = nullptr;
    ILevelInitializedStream* _levelInitializedStream = nullptr;
    Velmo::Common::User::IUserLoggedStream* _userLoggedStream = nullptr;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
};
