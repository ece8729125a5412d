/*
 * Keeps the button and code pairs built in Init and goes through them at each language received.
 * Init must run before Initialize, which uses the stream pointer unchecked.
 */
#include "features/preferences/UserLanguageButtonsController.h"

void UserLanguageButtonsController::Init(
    LanguageButtons::En enButton, LanguageButtons::De deButton, LanguageButtons::Fr frButton,
    LanguageButtons::It itButton, LanguageButtons::Sp spButton, LanguageButtons::Pt ptButton,
    Velmo::Common::User::IUserLanguageSelectedStream& userLanguageSelectedStream) {
    _buttons = LanguageButtons::Of(enButton, deButton, frButton, itButton, spButton, ptButton);
    _userLanguageSelectedStream = &userLanguageSelectedStream;
}

void UserLanguageButtonsController::Initialize() {
    _disposable.Add(_userLanguageSelectedStream->Subscribe([this](const std::string& language) {
        // A code that matches no entry leaves all the buttons enabled.
        for (const auto& entry : _buttons) entry.button->SetInteractable(entry.code != language);
    }));
}
