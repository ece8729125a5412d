// Checks the shipped tables: every language loads, has every English term, and keeps the
// placeholders the game fills in.
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <set>

using namespace Velmo::Engine;

namespace {

const std::filesystem::path kTables = std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n";

// Parsing runs with exceptions off, so a missing or malformed file comes back as a discarded value
// instead of throwing. Such a value is not an object, which is what the is_object() assertions of
// the callers catch.
nlohmann::json ReadTable(std::string_view code) {
    std::ifstream file(kTables / fmt::format("{}.json", code));
    return nlohmann::json::parse(file, nullptr, false);
}

// The argument indices a text uses: "{0:02} of {1}" -> {0, 1}.
std::set<int> Placeholders(const std::string& text) {
    // An index counts only when a colon or closing brace follows its digits, so "{0:02}" and "{1}"
    // match and "{}" does not.
    static const std::regex placeholder(R"(\{(\d+)[:}])");
    // A set, because a translation may reorder or repeat an argument: "{0} {0}" and "{0}" both
    // give {0}.
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        found.insert(std::stoi((*it)[1]));
    return found;
}

// Every replacement field with its format ("{0:02}") and every inline tag ("<sprite name=credit>"),
// as many times as the text holds it.
std::multiset<std::string> FieldsAndTags(const std::string& text) {
    // Matches the shortest closed piece, a brace pair or an angle bracket pair with none of its
    // own kind inside. The format is part of the match, so "{0:02}" and "{0}" count as different
    // pieces.
    static const std::regex piece(R"(\{[^{}]*\}|<[^<>]*>)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), piece); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(LocalizationTables, EveryLanguageLoadsWithoutComplaint) {
    // Set up before the tables load, since the constructor is what reports a broken one.
    LogCapture log;
    const Localization localization(kTables);
    EXPECT_TRUE(log.Lines().empty()) << log.AllText();
}

TEST(LocalizationTables, EveryLanguageTranslatesEveryEnglishTermWithTheSamePlaceholders) {
    const auto english = ReadTable("en");
    ASSERT_TRUE(english.is_object());
    for (const auto& language : Localization::Languages()) {
        const auto table = ReadTable(language.code);
        ASSERT_TRUE(table.is_object()) << language.name;
        // Equal sizes alone prove little, but with every English term found below they mean that
        // both tables hold exactly the same terms.
        EXPECT_EQ(table.size(), english.size()) << language.name << " has terms English lacks";
        for (const auto& [term, text] : english.items()) {
            // Stops the test before the next line, where indexing a missing term or converting a
            // value that is not a text would go wrong.
            ASSERT_TRUE(table.contains(term) && table[term].is_string()) << language.name << ": " << term;
            const auto translation = table[term].get<std::string>();
            EXPECT_FALSE(translation.empty()) << language.name << ": " << term;
            EXPECT_EQ(Placeholders(translation), Placeholders(text.get<std::string>()))
                << language.name << ": " << term;
            LogCapture log;
            // The result is dropped, as only the warning matters. The arguments are integers
            // because a format such as "{0:02}" refuses a text, and three of them cover the
            // indices 0 to 2.
            Localization::FormatText(translation, 1, 2, 3);
            EXPECT_FALSE(log.Contains(LogLevel::Warning, "Malformed format"))
                << language.name << ": " << term;
        }
    }
}

// Stricter than comparing indices: a translation that turns "{0:02}" into "{0}", drops a sprite
// tag or repeats a field keeps the same index set but fails here.
TEST(LocalizationTables, EveryTranslationKeepsTheEnglishFieldsWithTheirFormatsAndTags) {
    // Tries the helper itself first: the repeated "{0:02}" must be counted twice, and order must
    // not matter.
    EXPECT_EQ(FieldsAndTags("Next in {0:02}:{1:02} <sprite name=credit> {0:02}"),
              (std::multiset<std::string>{"{0:02}", "{0:02}", "{1:02}", "<sprite name=credit>"}));
    const auto english = ReadTable("en");
    for (const auto& language : Localization::Languages()) {
        const auto table = ReadTable(language.code);
        for (const auto& [term, text] : english.items()) {
            EXPECT_EQ(FieldsAndTags(table.value(term, "")), FieldsAndTags(text.get<std::string>()))
                << language.name << ": " << term;
        }
    }
}

TEST(LocalizationTables, TermsTheGameLooksUpExistInEveryLanguage) {
    Localization localization(kTables);
    const char* terms[] = {"Settings/ShareText", "DailyBonus/timeLeftTimer", "DailyPuzzle/timeLeftTimer",
                           "DailyBonus/Notif1",  "DailyBonus/Notif2",        "DailyBonus/Notif3",
                           "DailyBonus/Notif4"};
    for (const auto& language : Localization::Languages()) {
        ASSERT_TRUE(localization.SetCurrentLanguage(language.code));
        for (const char* term : terms) {
            const auto table = ReadTable(language.code);
            // The expected text comes straight from the language's own file, so a lookup that fell
            // back to a differing English text would fail.
            EXPECT_EQ(localization.GetTranslation(term), table.value(term, ""))
                << language.name << ": " << term;
        }
    }
}

TEST(LocalizationTables, TimersAndRemindersFormatAsTheGameFillsThem) {
    Localization localization(kTables);
    // Begun after loading, so it covers the lookups and the formatting only.
    LogCapture log;
    EXPECT_EQ(localization.Format("DailyBonus/timeLeftTimer", 3, 7, 9), "Next bonus in 03:07:09");
    ASSERT_TRUE(localization.SetCurrentLanguage("German"));
    EXPECT_EQ(localization.Format("DailyPuzzle/timeLeftTimer", 0, 0, 5), "Nächstes Rätsel in 00:00:05");
    // Builds the key "DailyBonus/Notif2" through the same formatter that fills the texts.
    const auto key = Localization::FormatText("DailyBonus/Notif{0}", 2);
    EXPECT_NE(localization.Format(key, "Velmo").find("Velmo"), std::string::npos);
    EXPECT_NE(
        localization.Format("Settings/ShareText", "https://example.test/s").find("https://example.test/s"),
        std::string::npos);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "")) << log.AllText();
}

// A count of one says "1 day", never "1 days", in every language, and every other count its
// plural; each plural term has both forms, with the same fields, in every table.
TEST(LocalizationTables, CountsTakeTheirPluralFormInEveryLanguage) {
    Localization localization(kTables);
    const auto english = ReadTable("en");
    std::vector<std::string> plurals;
    for (const auto& [term, text] : english.items()) {
        // Cuts the six characters of "/Other", so "Statistics/Streak/Other" leaves
        // "Statistics/Streak", the name FormatPlural takes.
        if (term.ends_with("/Other")) plurals.push_back(term.substr(0, term.size() - 6));
    }
    // With no plural terms the loops below would check nothing and still pass.
    ASSERT_FALSE(plurals.empty());
    for (const auto& language : Localization::Languages()) {
        SCOPED_TRACE(language.code);
        const auto table = ReadTable(language.code);
        for (const std::string& term : plurals) {
            ASSERT_TRUE(table.contains(term + "/One")) << term;
            ASSERT_TRUE(table.contains(term + "/Other")) << term;
            EXPECT_EQ(FieldsAndTags(table[term + "/One"].get<std::string>()),
                      FieldsAndTags(table[term + "/Other"].get<std::string>()))
                << term;
        }
        ASSERT_TRUE(localization.SetCurrentLanguage(language.code));
        // The first n chooses the form and the second fills {0}, while 9 fills {1}. The digit 9
        // keeps the longest streak from being mistaken for the 1 or 2 under test.
        const auto day = [&](int n) { return localization.FormatPlural("Statistics/Streak", n, n, 9); };
        EXPECT_EQ(day(1), Localization::FormatText(table["Statistics/Streak/One"].get<std::string>(), 1, 9));
        EXPECT_EQ(day(2),
                  Localization::FormatText(table["Statistics/Streak/Other"].get<std::string>(), 2, 9));
        // Puts a 1 in place of the 2 in the plural text, giving "1 days" in English, and requires
        // that the singular text differs from it. A table with the same wording in both forms
        // fails here.
        EXPECT_NE(day(1), day(2).replace(day(2).find('2'), 1, "1")) << "one and other differ: " << day(1);
    }
    ASSERT_TRUE(localization.SetCurrentLanguage("en"));
    EXPECT_EQ(localization.FormatPlural("Statistics/Streak", 1, 1, 4), "Daily streak: 1 day (longest 4)");
    // The count is apart from the text's arguments: here {0} is the board name, and the 1 is
    // passed once to choose the form and once to be shown.
    EXPECT_EQ(localization.FormatPlural("Statistics/Board", 1, "3x3", 1), "3x3: 1 board");
    EXPECT_EQ(localization.FormatPlural("Statistics/Board", 7, "3x3", 7), "3x3: 7 boards");
}

}  // namespace
