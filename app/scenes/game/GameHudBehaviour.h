// The board view's two labels: the level being played and the player's credits, in the player's
// language.
#pragma once

#include "core/rx/Rx.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLoggedStream.h"

#include <optional>

class GameHudBehaviour final : public Velmo::Engine::Component {
public:
    // Stores plain pointers; the labels must exist for as long as the subscriptions can write to
    // them.
    void Setup(Velmo::Engine::Label& level, Velmo::Engine::Label& credits);
    // Only stores the pointers. Listening begins in Start, which does nothing when this was not
    // called before it.
    void Init(ILevelInitializedStream& levelInitializedStream,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              Velmo::Engine::Localization& localization);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLevel();

    Velmo::Engine::Label* _level = nullptr;
    Velmo::Engine::Label* _credits = nullptr;
    ILevelInitializedStream* _levelInitializedStream = nullptr;
    Velmo::Common::User::IUserLoggedStream* _userLoggedStream = nullptr;
    Velmo::Engine::Localization* _localization = nullptr;
    // Empty until the first level starts; kept so that the label can be rewritten in another
    // language.
    std::optional<Velmo::Common::LevelDesign::LevelStartData> _shown;
    // Set only once Start has registered the listener, which tells OnDestroy whether there is one
    // to remove.
    std::optional<Velmo::Engine::Localization::ListenerId> _languageListener;
    Velmo::Common::Rx::CompositeDisposable _subscriptions;
};
