/*
 * Fills the scene's container with the user bindings, mixing its own with those of the installers
 * it was given. InstallBindings sets the order and passes outside installers to InstallFeature,
 * which logs a null one and carries on. The public flags and the button list are read during that
 * call, so they must be set before it.
 */
#include "features/user/api/UserInstaller.h"

#include "core/di/Container.h"
#include "core/rx/operators/Merge.h"
#include "core/rx/sources/Values.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "features/user/UserLoginController.h"
#include "features/user/UserProgressStream.h"
#include "features/user/UserWantsToUseHintsByButtonStream.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"
#include "ui/widgets/ButtonClickStream.h"

#include <memory>
#include <vector>

namespace Velmo::Common::User {

void UserInstaller::InstallBindings(DI::Container& container) {
    InstallFeature(container, features.preferenceStreams, "preference streams");
    container.BindInterfacesAndSelfTo<UserLoginController>().AsSingle().NonLazy();
    InstallFeature(container, features.preferenceControllers, "preference controllers");
    InstallFeature(container, features.contactControllers, "contact controllers");
    container.BindInterfacesAndSelfTo<UserProgressStream>().AsSingle().NonLazy();
    if (bindUserUsedHint) InstallFeature(container, features.userUsedHints, "used hints");
    // Either flag is enough, because the simple hint request installed inside depends on the click
    // stream bound there.
    if (bindHintByClick || bindHintByClickSimple) InstallHintClicks(container);
}

void UserInstaller::InstallHintClicks(DI::Container& container) {
    std::vector<Rx::Observable<Rx::Unit>> clicks;
    for (auto* button : useHintButtons) {
        // Empty button slots are skipped; with no button at all the merged stream is still bound,
        // so its consumers resolve.
        if (button != nullptr) clicks.push_back(ViewManager::ClickEventsOf(*button));
    }
    // Bound under an id because UserWantsToUseHintsByButtonStream asks for its clicks by that id;
    // a plain binding would not match its Init.
    container.BindInstance(Rx::FromVector(std::move(clicks)) | Rx::Merge())
        .WithId(UserWantsToUseHintsByButton);
    container.Bind<IUserWantsToUseHintsByButtonStream>()
        .To<UserWantsToUseHintsByButtonStream>()
        .AsSingle()
        .Lazy();
    if (bindHintByClickSimple)
        InstallFeature(container, features.simpleUserWantsToUseHint, "simple hint request");
}

// A feature that is asked for but missing shows at Build as the bindings its consumers lack;
// the warning names the cause.
void UserInstaller::InstallFeature(DI::Container& container, DI::IInstaller* installer, const char* name) {
    if (installer != nullptr) {
        container.Install(*installer);
    } else {
        Engine::Log::Warning("UserInstaller: no installer for the {} is given; they are not bound", name);
    }
}

}  // namespace Velmo::Common::User
