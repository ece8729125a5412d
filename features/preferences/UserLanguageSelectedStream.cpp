/*
 * Merges two sources of the player's language: the user given at log-in, and a selection applied
 * to the latest logged user. A selection made before any log-in has no user to pair with and gives
 * nothing.
 */
#include "features/preferences/UserLanguageSelectedStream.h"

#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/WithLatestFrom.h"
#include "game/user/User.h"

#include <memory>

namespace Rx = Velmo::Common::Rx;

using Velmo::Common::User::User;

void UserLanguageSelectedStream::Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                                      ILanguageSelectionStream& languageSelectionStream,
                                      Velmo::Engine::Localization& localization,
                                      Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    auto chosen = languageSelectionStream |
                  Rx::WithLatestFrom(userLoggedStream, [&localization](const std::string& code,
                                                                       const std::shared_ptr<User>& user) {
                      // The order matters: LanguageChanged takes no argument, so the new language
                      // must be set first, and Language is read last to pass on the updated value.
                      localization.SetCurrentLanguage(code);
                      user->LanguageChanged();
                      return user->Language();
                  });
    auto logged =
        userLoggedStream | Rx::Select([](const std::shared_ptr<User>& user) { return user->Language(); });
    SetObservable(Rx::Merge(chosen, logged));
}
