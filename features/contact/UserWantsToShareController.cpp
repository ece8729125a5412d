/*
 * Wires the button's clicks to Share, which builds the text once and hands the same string to the
 * clipboard and the mail. Init has to run before Initialize, which dereferences the stored button.
 */
#include "features/contact/UserWantsToShareController.h"

#include "features/contact/ContactAddresses.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Velmo::Common::Contact {

void UserWantsToShareController::Init(DI::Id<"ButtonShare", Engine::Button&> button,
                                      ApplicationConfig& applicationConfig,
                                      Engine::Localization& localization, Platform::IOpenAddress& openAddress,
                                      Platform::IClipboard& clipboard,
                                      InGameNotification::IInGameNotificationStream& notifications) {
    _button = &button.value;
    _applicationConfig = &applicationConfig;
    _localization = &localization;
    _openAddress = &openAddress;
    _clipboard = &clipboard;
    _notifications = &notifications;
}

void UserWantsToShareController::Initialize() {
    _disposable.Add(ViewManager::ClickStreamOf(*_button).Subscribe([this](Rx::Unit) { Share(); }));
}

void UserWantsToShareController::Share() {
    const auto link = ContactAddresses::ShareLink(*_applicationConfig);
    // Without a link nothing is copied, announced or opened.
    if (!link) return;
    const std::string text = _localization->Format(ShareTextTerm, *link);
    // Copied ahead of opening the mail, so the text is already on the clipboard if no mail program
    // answers.
    _clipboard->SetText(text);
    _notifications->ShowNotification(_localization->GetTranslation("Common/Copied"), std::nullopt, false);
    _openAddress->Open(ContactAddresses::ShareMail(text));
}

}  // namespace Velmo::Common::Contact
