// The game's localisation: the language table, the current language, and translated terms read
// from assets/i18n/<code>.json (flat objects of term -> text), with English as the fallback.
// Main thread only.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmo::Engine {

struct Language {
    std::string_view name;  // "English", "German"...: the names the game looks codes up by
    std::string_view code;  // "en", "de"...: stored in the player record
    std::string_view nativeName;
};

// The plural forms the game's languages tell apart; a term with plurals has a text per form,
// "Term/One" and "Term/Other".
enum class PluralForm { One, Other };

class Localization {
public:
    using ListenerId = std::uint64_t;
    using LanguageChanged = std::function<void(const Language&)>;

    // English, German, French, Italian, Spanish, Portuguese; English first.
    static std::span<const Language> Languages();
    // By name ("German") or code ("de", "DE", "de_AT", "de-AT"); nullptr when not supported.
    static const Language* FindLanguage(std::string_view nameOrCode);
    // The code of a language name, or empty text when the name is not in the table.
    static std::string GetLanguageCode(std::string_view name);
    // The first supported language of LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "en" when none is.
    static std::string SystemLanguageCode();

    // Loads every language's table from `tablesDir`. A missing or malformed table is logged as
    // an error and its language shows the English texts.
    explicit Localization(const std::filesystem::path& tablesDir);

    const Language& CurrentLanguage() const { return *_current; }
    std::string_view CurrentLanguageCode() const { return _current->code; }
    // Unknown languages are refused with a warning and the current one stays. Listeners hear
    // about real changes only.
    bool SetCurrentLanguage(std::string_view nameOrCode);

    // The text of `term` in the current language; when that is absent or empty, the English
    // text; when that is absent too, empty text (callers test for empty to use a fallback term).
    std::string GetTranslation(std::string_view term) const;
    // Whether GetTranslation would find a text; asks quietly, without the missing-term warning.
    bool HasTranslation(std::string_view term) const;

    // The translation of `term` used as a format with positional arguments ("{0}", "{1:02}").
    template <typename... Args>
    std::string Format(std::string_view term, const Args&... args) const {
        return FormatText(GetTranslation(term), args...);
    }
    // The form of `count` in language `code`: French and Portuguese say one of 0 and 1, the
    // others of 1 alone.
    static PluralForm PluralOf(std::string_view code, std::int64_t count);
    // Format of the form of `count` in the current language ("Term/One" or "Term/Other"; the
    // other form when the one form is missing).
    template <typename... Args>
    std::string FormatPlural(std::string_view term, std::int64_t count, const Args&... args) const {
        return FormatText(GetTranslation(PluralTerm(term, count)), args...);
    }
    // Longest field width or precision, and longest formatted text, that a format may ask for.
    static constexpr std::size_t MaxFieldWidth = 1024;
    static constexpr std::size_t MaxTextLength = 16384;

    // Formats a text read at run time. A malformed format, one that asks for a missing
    // argument, or one whose fields or result exceed the bounds above, is logged as a warning
    // and the text comes back unformatted.
    template <typename... Args>
    static std::string FormatText(std::string_view format, const Args&... args) {
        return FormatArgs(format, fmt::make_format_args(args...));
    }
    static std::string FormatArgs(std::string_view format, fmt::format_args args);

    ListenerId AddLanguageChangedListener(LanguageChanged listener);
    void RemoveLanguageChangedListener(ListenerId id);

    // When enabled, the culture (number and date conventions) follows the current language;
    // otherwise it stays English.
    void SetCultureFollowsLanguage(bool follows) { _cultureFollowsLanguage = follows; }
    std::string_view CultureCode() const { return _cultureFollowsLanguage ? _current->code : "en"; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string PluralTerm(std::string_view term, std::int64_t count) const;
    // The largest number inside any replacement field (widths, precisions, argument indices).
    static std::size_t WidestField(std::string_view format);
    // A table holds a few hundred terms; far beyond that the file is not one.
    static constexpr std::size_t MaxTableBytes = 1024 * 1024;
    static Table LoadTable(const std::filesystem::path& path, const Language& language);
    const std::string* Find(const Language& language, std::string_view term) const;

    std::map<std::string_view, Table> _tables;
    const Language* _current;
    bool _cultureFollowsLanguage = false;
    std::vector<std::pair<ListenerId, LanguageChanged>> _listeners;
    ListenerId _nextListenerId = 1;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace Velmo::Engine
