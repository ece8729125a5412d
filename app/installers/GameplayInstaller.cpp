/*
 * Installs the level flow and then the user module, whose hint parts are wired to members of this
 * object.
 */
#include "app/installers/GameplayInstaller.h"

#include "core/di/Container.h"

#include <utility>

GameplayInstaller::GameplayInstaller(GameFlowInstaller::Scene scene, Velmo::Engine::Button& hintButton,
                                     GameFlowInstaller::Options options,
                                     Velmo::Common::User::UserInstaller::FeatureInstallers features)
    : _gameFlow(std::move(scene), options) {
    _user.useHintButtons = {&hintButton};
    _user.bindUserUsedHint = true;
    _user.features = features;
    // Set after the whole struct is assigned: the other way round, the caller's `features` would
    // overwrite these two pointers.
    _user.features.userUsedHints = &_userUsedHints;
    _user.features.simpleUserWantsToUseHint = &_simpleHint;
}

void GameplayInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.Install(_gameFlow);
    container.Install(_user);
}
