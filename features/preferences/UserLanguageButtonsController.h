// Disables the button of the language in use and enables the five others, from start-up on
// (which also keeps the language choice listening from the start).
#pragma once

#include "core/streams/BaseController.h"
#include "features/preferences/api/LanguageButtons.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <array>

class UserLanguageButtonsController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(LanguageButtons::En enButton, LanguageButtons::De deButton, LanguageButtons::Fr frButton,
              LanguageButtons::It itButton, LanguageButtons::Sp spButton, LanguageButtons::Pt ptButton,
              Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream);
    void Initialize() override;

private:
    std::array<LanguageButtons::Entry, 6> _buttons{};
    Velmo::Common::User::IUserLanguageSelectedStream* _userLanguageSelectedStream = nullptr;
};
