/*
 * Loads one term table per supported language at construction and answers a lookup from the
 * current language's table, then the English one, then with empty text. Plural lookups first
 * choose a suffixed term and then follow the same chain. Texts used as formats pass through
 * FormatArgs, which bounds the numbers in their fields before formatting and the length of the
 * result after it. Languages are handed around as pointers into one constant table, so comparing
 * addresses is enough to tell them apart.
 */
#include "engine/i18n/Localization.h"

#include "engine/io/BoundedFileReader.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace Velmo::Engine {

namespace {

// English has to stay first: entry 0 is both the starting language and the fallback of each
// lookup.
constexpr std::array<Language, 6> kLanguages{{
    {"English", "en", "English"},
    {"German", "de", "Deutsch"},
    {"French", "fr", "Français"},
    {"Italian", "it", "Italiano"},
    {"Spanish", "es", "Español"},
    {"Portuguese", "pt", "Português"},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter because tolower is undefined for negative values, which bytes of
        // accented UTF-8 letters become where char is signed.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// "de", "de_AT.UTF-8" and "de-AT" all name German.
std::string_view LanguagePart(std::string_view locale) {
    // With no separator the search gives npos and min turns it into the full length, so "German"
    // stays whole while "de_AT.UTF-8" is cut at 2 to "de".
    return locale.substr(0, std::min(locale.find_first_of("_-.@"), locale.size()));
}

}  // namespace

std::span<const Language> Localization::Languages() {
    return kLanguages;
}

const Language* Localization::FindLanguage(std::string_view nameOrCode) {
    for (const auto& language : kLanguages) {
        // Names are compared whole and codes after the cut, so "DE_at" finds German but
        // "German_AT" finds nothing.
        if (EqualsIgnoringCase(nameOrCode, language.name)) return &language;
        if (EqualsIgnoringCase(LanguagePart(nameOrCode), language.code)) return &language;
    }
    return nullptr;
}

std::string Localization::GetLanguageCode(std::string_view name) {
    for (const auto& language : kLanguages)
        if (language.name == name) return std::string(language.code);
    return {};
}

std::string Localization::SystemLanguageCode() {
    std::vector<std::string_view> candidates;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string_view rest(list);
        // "de_AT:fr" yields "de_AT", then "fr", after which the rest is empty and the loop ends.
        // An empty entry, as in "de::fr", is still collected and gets skipped below.
        for (auto colon = rest.find(':'); !rest.empty(); colon = rest.find(':')) {
            candidates.push_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable)) candidates.emplace_back(value);
    for (const auto candidate : candidates) {
        const auto part = LanguagePart(candidate);
        if (part.empty()) continue;
        // Values such as "C.UTF-8" name no supported language, so the search moves on to the next
        // candidate instead of settling for English here.
        if (const auto* language = FindLanguage(part)) return std::string(language->code);
    }
    return "en";
}

Localization::Localization(const std::filesystem::path& tablesDir) : _current(&kLanguages[0]) {
    for (const auto& language : kLanguages)
        _tables[language.code] = LoadTable(tablesDir / fmt::format("{}.json", language.code), language);
}

Localization::Table Localization::LoadTable(const std::filesystem::path& path, const Language& language) {
    const auto fallback =
        language.code == "en" ? "missing terms show as empty text" : "its texts fall back to English";
    const auto read = BoundedFileReader::Read(path, MaxTableBytes);
    if (!read.Ok()) {
        Log::Error("Localization table for {} unusable ({}): {}", language.name, read.error, fallback);
        return {};
    }
    // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
    // next.
    const auto json = nlohmann::json::parse(read.text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Localization table {} for {} is not a JSON object of texts: {}", path.string(),
                   language.name, fallback);
        return {};
    }
    Table table;
    for (const auto& [term, value] : json.items()) {
        if (value.is_string()) {
            table.emplace(term, value.get<std::string>());
        } else {
            Log::Warning("Localization table {}: term \"{}\" is not a text, ignored", path.string(), term);
        }
    }
    return table;
}

bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
    const auto* language = FindLanguage(nameOrCode);
    if (!language) {
        Log::Warning("Unknown language \"{}\": staying with {}", nameOrCode, _current->name);
        return false;
    }
    // Naming the current language again, by name or code, counts as success but tells no listener.
    if (language == _current) return true;
    _current = language;
    // Listeners may add or remove listeners while being called, so the loop walks a copy. The
    // check against the live list skips those removed during the round; those added during it are
    // not called in it.
    const auto listeners = _listeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillListening = std::any_of(_listeners.begin(), _listeners.end(),
                                                [id = id](const auto& entry) { return entry.first == id; });
        if (stillListening) listener(*language);
    }
    return true;
}

const std::string* Localization::Find(const Language& language, std::string_view term) const {
    const auto& table = _tables.at(language.code);
    const auto it = table.find(term);
    // An empty text counts as absent, which lets the caller fall back to English. The pointer
    // stays valid because the tables do not change after construction.
    return it == table.end() || it->second.empty() ? nullptr : &it->second;
}

std::string Localization::GetTranslation(std::string_view term) const {
    if (const auto* text = Find(*_current, term)) return *text;
    if (const auto* text = Find(kLanguages[0], term)) return *text;
    // Each missing term is remembered, so a text looked up again and again warns once.
    if (!_reportedMissing.contains(term)) {
        _reportedMissing.emplace(term);
        Log::Warning("No translation for term \"{}\"", term);
    }
    return {};
}

bool Localization::HasTranslation(std::string_view term) const {
    return Find(*_current, term) || Find(kLanguages[0], term);
}

PluralForm Localization::PluralOf(std::string_view code, std::int64_t count) {
    const bool zeroIsOne = code == "fr" || code == "pt";
    return count == 1 || (zeroIsOne && count == 0) ? PluralForm::One : PluralForm::Other;
}

std::string Localization::PluralTerm(std::string_view term, std::int64_t count) const {
    const std::string other = std::string(term) + "/Other";
    if (PluralOf(CurrentLanguageCode(), count) == PluralForm::Other) return other;
    const std::string one = std::string(term) + "/One";
    // The check accepts an English text too, so the other form is chosen only when neither
    // language has the one form.
    return HasTranslation(one) ? one : other;
}

std::string Localization::FormatArgs(std::string_view format, fmt::format_args args) {
    if (const auto width = WidestField(format); width > MaxFieldWidth) {
        Log::Warning("Over-long format \"{}\" (a field of {} characters, at most {}): shown unformatted",
                     format, width, MaxFieldWidth);
        return std::string(format);
    }
    try {
        std::string text;
        // Allowing one character beyond the limit tells a text of exactly 16384, which is
        // returned, from a longer one, which stops at 16385 and is refused.
        fmt::vformat_to_n(std::back_inserter(text), MaxTextLength + 1, format, args);
        if (text.size() <= MaxTextLength) return text;
        Log::Warning("Over-long format \"{}\" (more than {} characters): shown unformatted", format,
                     MaxTextLength);
    } catch (const fmt::format_error& error) {
        Log::Warning("Malformed format \"{}\" ({}): shown unformatted", format, error.what());
    }
    return std::string(format);
}

// Fill and padding are written before the total length can be checked, so widths and
// precisions are bounded up front.
std::size_t Localization::WidestField(std::string_view format) {
    std::size_t widest = 0;
    bool inSpec = false;
    std::size_t number = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (!inSpec && c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            ++i;
        } else if (c == '{' || c == '}') {
            inSpec = c == '{';
        } else if (inSpec && c >= '0' && c <= '9') {
            // Digits build up one number: "{0:>20}" gives 0, is reset by the colon, then gives 2
            // and 20. The cap keeps a long run of digits from overflowing and still lies far above
            // MaxFieldWidth.
            number = std::min(number * 10 + static_cast<std::size_t>(c - '0'), MaxTextLength + 1);
            widest = std::max(widest, number);
            continue;
        }
        number = 0;
    }
    return widest;
}

Localization::ListenerId Localization::AddLanguageChangedListener(LanguageChanged listener) {
    // Ids count up and are not reused, so removing with an old id cannot hit a later listener.
    const auto id = _nextListenerId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChangedListener(ListenerId id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Velmo::Engine
