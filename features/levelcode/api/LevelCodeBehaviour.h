// The shareable code of the board being played, shown on the board view; its button copies the
// code to the clipboard, so the player can paste it to a friend, and says so.
#pragma once

#include "core/rx/Rx.h"
#include "core/services/IClipboard.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/flow/ILevelInitializedStream.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

#include <string>

class LevelCodeBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(Velmo::Engine::Button& copy, Velmo::Engine::Label& code,
               Velmo::Platform::IClipboard& clipboard);
    void Init(ILevelInitializedStream& levelInitializedStream,
              InGameNotification::IInGameNotificationStream& notifications,
              Velmo::Engine::Localization& localization);

    // The code of `level`'s board; empty for one whose design item is past what a code holds.
    static std::string CodeOf(const Velmo::Common::LevelDesign::LevelStartData& level);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Velmo::Engine::Button* _copy = nullptr;
    Velmo::Engine::Label* _code = nullptr;
    Velmo::Platform::IClipboard* _clipboard = nullptr;
    ILevelInitializedStream* _levelInitializedStream = nullptr;
    InGameNotification::IInGameNotificationStream* _notifications = nullptr;
    Velmo::Engine::Localization* _localization = nullptr;
    std::string _shown;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
};
