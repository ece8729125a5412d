/*
 * Builds each outward address and passes it through Checked together with the verdict on the
 * setting it came from. An empty verdict lets the address through; any other text is logged and
 * gives nullopt, which callers must handle. ShareMail has no configured address to check, so it
 * always returns a string.
 */
#include "features/contact/ContactAddresses.h"

#include "core/config/AddressText.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Velmo::Common::Contact {

namespace {

// The address is already built when the problem is looked at, so a refused one is simply dropped
// here and never reaches the caller.
std::optional<std::string> Checked(std::string address, std::string_view action, std::string_view field,
                                   const std::string& problem) {
    if (problem.empty()) return address;
    Engine::Log::Error("Refusing to open the {}: the setting {} is refused, {}", action, field, problem);
    return std::nullopt;
}

std::string WebProblem(std::string_view base) {
    return AddressText::WebBaseProblem(base, {"https", "http"});
}

}  // namespace

std::optional<std::string> ContactAddresses::Contact(const ApplicationConfig& config, std::string_view guid) {
    const std::string mail = AddressText::Escape(AddressText::MailAddressOf(config.contactMail), "@");
    return Checked(fmt::format("mailto:{}?body=user_id:{}", mail, AddressText::Escape(guid)), "support mail",
                   "contactMail", AddressText::MailProblem(config.contactMail));
}

std::optional<std::string> ContactAddresses::Rating(const ApplicationConfig& config) {
    // A missing identifier is reported under its own setting's name, before the store's web
    // address is looked at.
    if (config.androidApplicationId.empty())
        return Checked({}, "store page", "androidApplicationId", "it is not configured");
    return Checked(config.RatingUri(), "store page", "storeWebAddress", WebProblem(config.storeWebAddress));
}

std::optional<std::string> ContactAddresses::OtherGames(const ApplicationConfig& config) {
    if (config.developerStoreName.empty())
        return Checked({}, "developer page", "developerStoreName", "it is not configured");
    return Checked(config.DeveloperPageUri(), "developer page", "storeWebAddress",
                   WebProblem(config.storeWebAddress));
}

std::optional<std::string> ContactAddresses::ShareLink(const ApplicationConfig& config) {
    return Checked(config.AttributionShareLink(), "share link", "attributionLinkAddress",
                   WebProblem(config.attributionLinkAddress));
}

std::string ContactAddresses::ShareMail(std::string_view text) {
    // Escaping keeps characters such as & inside the body, where a mail program would otherwise
    // read them as the start of another field.
    return "mailto:?body=" + AddressText::Escape(text);
}

}  // namespace Velmo::Common::Contact
