// The player's language: the logged player's at log-in, then each language picked in the
// settings, which becomes the interface language and is saved in the player record first.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/streams/RepeatableStream.h"
#include "engine/i18n/Localization.h"
#include "features/preferences/ILanguageSelectionStream.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/IUserLoggedStream.h"

class UserLanguageSelectedStream final
    : public Velmo::Common::Rx::RepeatableStream<std::string,
                                                 Velmo::Common::User::IUserLanguageSelectedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Velmo::Common::User::IUserLanguageSelectedStream>;

    // `disposable` is the context's unnamed composite, which holds the replay's connection.
    void Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              ILanguageSelectionStream& languageSelectionStream, Velmo::Engine::Localization& localization,
              Velmo::Common::Rx::CompositeDisposable& disposable);
};
