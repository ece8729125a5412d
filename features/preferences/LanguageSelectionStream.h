// The language the player picks with the six buttons of the settings screen: each click gives
// its button's code, unless that language is already in use; one subscription to the buttons
// however many listen.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "engine/i18n/Localization.h"
#include "features/preferences/ILanguageSelectionStream.h"
#include "features/preferences/api/LanguageButtons.h"

#include <string>

class LanguageSelectionStream final
    : public Velmo::Common::Rx::SharedStream<std::string, ILanguageSelectionStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<ILanguageSelectionStream>;

    // The codes of the language table's names, looked up on first use.
    static const std::string& enCode();
    static const std::string& deCode();
    static const std::string& frCode();
    static const std::string& itCode();
    static const std::string& spCode();
    static const std::string& ptCode();

    void Init(LanguageButtons::En enButton, LanguageButtons::De deButton, LanguageButtons::Fr frButton,
              LanguageButtons::It itButton, LanguageButtons::Sp spButton, LanguageButtons::Pt ptButton,
              Velmo::Engine::Localization& localization);
};
