// The addresses of the settings screen's outward actions, built from the application
// configuration with every configured and player text escaped into its place. An action whose
// configured address has a scheme it does not need (a local file, a script) gets none, and the
// log says which setting is refused and why.
#pragma once

#include "core/config/ApplicationConfig.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common::Contact {

struct ContactAddresses {
    // A new mail to support whose body is "user_id:" and the player identifier.
    static std::optional<std::string> Contact(const ApplicationConfig& config, std::string_view guid);
    // The store's page of the game.
    static std::optional<std::string> Rating(const ApplicationConfig& config);
    // The store's page of the maker's games.
    static std::optional<std::string> OtherGames(const ApplicationConfig& config);
    // The share link the share text carries.
    static std::optional<std::string> ShareLink(const ApplicationConfig& config);
    // A new mail, to nobody yet and without subject, whose body is `text`.
    static std::string ShareMail(std::string_view text);
};

}  // namespace Velmo::Common::Contact
