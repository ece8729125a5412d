// The game scene's user bindings: the log-in, the progression stream and the hint buttons'
// clicks. The preference, contact and hint-spending features bring their own installers, which
// run here in their places of the binding order.
#pragma once

#include "core/di/IInstaller.h"

#include <vector>

namespace Velmo::Engine {
class Button;
}

namespace Velmo::Common::User {

class UserInstaller final : public DI::IInstaller {
public:
    static constexpr char UserWantsToUseHintsByButton[] = "UserWantsToUseHintsByButton";

    // Installers of the features bound among the user's bindings; an absent one binds nothing.
    struct FeatureInstallers {
        // Language selection, sound and vibration streams.
        DI::IInstaller* preferenceStreams = nullptr;
        // Language buttons, sound and vibration toggles.
        DI::IInstaller* preferenceControllers = nullptr;
        // Rate, contact, share and our-games actions.
        DI::IInstaller* contactControllers = nullptr;
        // IUserUsedHints, run when bindUserUsedHint is set.
        DI::IInstaller* userUsedHints = nullptr;
        // IUserWantsToUseHint from the button clicks, run when bindHintByClickSimple applies.
        DI::IInstaller* simpleUserWantsToUseHint = nullptr;
    };

    std::vector<Engine::Button*> useHintButtons;
    bool bindHintByClick = true;
    bool bindHintByClickSimple = true;
    bool bindUserUsedHint = false;
    FeatureInstallers features;

    void InstallBindings(DI::Container& container) override;

private:
    void InstallHintClicks(DI::Container& container);
    static void InstallFeature(DI::Container& container, DI::IInstaller* installer, const char* name);
};

}  // namespace Velmo::Common::User
