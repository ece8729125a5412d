// The gameplay as every composition of the game binds it: the level flow with its end-of-level
// steps, then the user with the hint button's clicks and the hints they spend. The game scene
// brings its preference and contact installers into the user's bindings; the gameplay-only scene
// brings none.
#pragma once

#include "app/installers/GameFlowInstaller.h"
#include "core/di/IInstaller.h"
#include "features/hints/api/HintInstallers.h"
#include "features/user/api/UserInstaller.h"

namespace Velmo::Engine {
class Button;
}

class GameplayInstaller final : public Velmo::Common::DI::IInstaller {
public:
    // `features` may name the preference and contact installers; the hint ones are this
    // installer's own.
    GameplayInstaller(GameFlowInstaller::Scene scene, Velmo::Engine::Button& hintButton,
                      GameFlowInstaller::Options options = {},
                      Velmo::Common::User::UserInstaller::FeatureInstallers features = {});
    // The user's bindings point at this installer's hint installers.
    GameplayInstaller(const GameplayInstaller&) = delete;
    GameplayInstaller& operator=(const GameplayInstaller&) = delete;

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    GameFlowInstaller _gameFlow;
    UserUsedHintsInstaller _userUsedHints;
    SimpleUserWantsToUseHintInstaller _simpleHint;
    Velmo::Common::User::UserInstaller _user;
};
