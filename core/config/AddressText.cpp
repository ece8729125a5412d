/*
 * Percent-encodes texts and checks configured web and mail addresses by plain string inspection,
 * without any shared state. Both checks first take the scheme, then look at what follows it, and
 * return an empty string for an acceptable address or a phrase beginning with "it" that a caller
 * can put into a message. The first failed check decides the reason.
 */
#include "core/config/AddressText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Velmo::Common::AddressText {

namespace {

constexpr std::string_view MailtoPrefix = "mailto:";

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

// RFC 3986's reserved and unreserved characters, and '%' for what is already escaped.
bool IsAddressCharacter(unsigned char c) {
    static constexpr std::string_view Reserved = ":/?#[]@!$&'()*+,;=%";
    // The ASCII test comes first because isalnum depends on the locale and could accept higher
    // bytes.
    return c < 0x80 && (IsUnreserved(c) || Reserved.find(static_cast<char>(c)) != std::string_view::npos);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string SchemeList(std::initializer_list<std::string_view> schemes) {
    std::string list;
    for (const auto scheme : schemes) {
        if (!list.empty()) list += " or ";
        list += scheme;
    }
    return list;
}

}  // namespace

// "a b&c" becomes "a%20b%26c", or "a%20b&c" when `keep` holds "&". A "%" is encoded too, so
// escaping a text twice changes it: "%20" turns into "%2520".
std::string Escape(std::string_view text, std::string_view keep) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || keep.find(ch) != std::string_view::npos) {
            escaped += ch;
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::string SchemeOf(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const std::string_view scheme = address.substr(0, colon);
    if (std::isalpha(static_cast<unsigned char>(scheme.front())) == 0) return {};
    const bool valid = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '+' || c == '-' || c == '.';
    });
    return valid ? Lower(scheme) : std::string();
}

std::string WebBaseProblem(std::string_view address, std::initializer_list<std::string_view> schemes) {
    if (address.empty()) return "it is not configured";
    const std::string scheme = SchemeOf(address);
    if (scheme.empty()) return fmt::format("it has no scheme, and only {} opens", SchemeList(schemes));
    // SchemeOf returns lower case, so `schemes` must be written in lower case to match.
    if (std::find(schemes.begin(), schemes.end(), scheme) == schemes.end())
        return fmt::format("it has the scheme \"{}\", and only {} opens", Escape(scheme),
                           SchemeList(schemes));
    // Lower-casing keeps the length, so the scheme's size plus one for the colon finds the rest in
    // the original text.
    const std::string_view rest = address.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/') return "it names no host";
    const bool plain = std::all_of(address.begin(), address.end(),
                                   [](char c) { return IsAddressCharacter(static_cast<unsigned char>(c)); });
    if (!plain)
        return "it holds characters an address cannot (spaces, quotes, control or non-ASCII characters)";
    // Callers append a path to the base, which would land inside a query or fragment.
    if (address.find_first_of("?#") != std::string_view::npos) return "it holds a query or a fragment";
    return {};
}

// The result is a view into `mail`, so it is valid only as long as that text. A text shorter than
// the prefix simply does not match.
std::string_view MailAddressOf(std::string_view mail) {
    if (Lower(mail.substr(0, MailtoPrefix.size())) == MailtoPrefix) return mail.substr(MailtoPrefix.size());
    return mail;
}

std::string MailProblem(std::string_view mail) {
    if (mail.empty()) return "it is not configured";
    const std::string scheme = SchemeOf(mail);
    if (!scheme.empty() && scheme != "mailto")
        return fmt::format("it has the scheme \"{}\", and only mailto opens", Escape(scheme));
    const std::string_view address = MailAddressOf(mail);
    // The last "@" separates the domain, and both sides must be non-empty.
    const auto at = address.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size())
        return "it is not a mail address (local@domain)";
    return {};
}

}  // namespace Velmo::Common::AddressText
