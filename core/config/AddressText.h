// Building the addresses the game hands to the system from configured and player texts: each
// text is percent-encoded into its place, and a configured base address is accepted only with a
// scheme its action needs, so no configuration can make "Rate the game" open a local file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Velmo::Common::AddressText {

// Percent-encodes every byte (UTF-8 included) but the unreserved characters of RFC 3986 and
// those of `keep`.
std::string Escape(std::string_view text, std::string_view keep = {});

// The scheme of an absolute address, lower-cased; empty when `address` has none.
std::string SchemeOf(std::string_view address);

// Empty when `address` is "scheme://host..." with one of `schemes`, no query or fragment, and
// only characters an address may hold as they are; otherwise the reason, which never quotes the
// address itself.
std::string WebBaseProblem(std::string_view address, std::initializer_list<std::string_view> schemes);

// Empty when `mail`, optionally written "mailto:...", is a mail address "local@domain" (the rest
// is escaped where it is placed); otherwise the reason.
std::string MailProblem(std::string_view mail);
// `mail` without a leading "mailto:".
std::string_view MailAddressOf(std::string_view mail);

}  // namespace Velmo::Common::AddressText
