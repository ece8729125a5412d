// The theme choice of the settings: each press of the theme button moves to the next choice
// (automatic, dark, colour-blind-safe, automatic...) and stores it; the button's value label names
// the current choice in the player's language.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/themes/IThemeChoiceStream.h"
#include "game/user/IUserLanguageSelectedStream.h"

namespace Velmo::Theme {

class ThemeChoiceController final : public Common::Rx::BaseController {
public:
    static constexpr char ButtonId[] = "ButtonTheme";
    static constexpr char ValueId[] = "ThemeValue";

    void Init(Common::DI::Id<ButtonId, Engine::Button&> button, Common::DI::Id<ValueId, Engine::Label&> value,
              IThemeChoiceStream& themeChoiceStream,
              Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream,
              Engine::Localization& localization);
    void Initialize() override;

private:
    Engine::Button* _button = nullptr;
    Engine::Label* _value = nullptr;
    IThemeChoiceStream* _choices = nullptr;
    Common::User::IUserLanguageSelectedStream* _language = nullptr;
    Engine::Localization* _localization = nullptr;
    ThemeChoice _current = ThemeChoice::Automatic;
};

}  // namespace Velmo::Theme
