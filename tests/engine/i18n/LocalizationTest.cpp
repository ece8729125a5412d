/*
 * Checks lookup, fallback, formatting, plural choice and language detection on small tables
 * written for the purpose, so the wording of the shipped texts does not matter. The fixture writes
 * its tables to a temporary folder, starts capturing the log and only then builds the
 * Localization, because the tables are read and their faults reported during construction. Its
 * tests switch the current language and look at the returned texts, the log or the listener calls.
 * The remaining tests call static functions, which need no tables, or build a folder or an
 * environment of their own.
 */
#include "engine/i18n/Localization.h"
#include "engine/log/Log.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Testing::ScopedEnvironment;
using Velmo::Testing::TempDir;
using Velmo::Testing::WriteBytes;

namespace {

// Tables in the forms a broken install may have: fr malformed, it missing, es not an object,
// pt with a term that is not a text.
class LocalizationWithTestTables : public testing::Test {
protected:
    // The files must be on disk before emplace() at the end, which reads them all. No it.json is
    // written, so Italian stands for the missing table.
    LocalizationWithTestTables() {
        WriteBytes(_dir.Path() / "en.json",
                   R"j({"A": "en A", "B": "en B", "Empty": "en Empty", "Level": "Level {0}"})j");
        // The raw strings need the delimiter j: the text "Level {0} (de)" has a bracket followed
        // by a quote, which would end a plain raw string early.
        WriteBytes(_dir.Path() / "de.json", R"j({"A": "de A", "Empty": "", "Level": "Level {0} (de)"})j");
        WriteBytes(_dir.Path() / "fr.json", R"j({"A": "fr A", )j");
        WriteBytes(_dir.Path() / "es.json", R"j(["A", "es A"])j");
        WriteBytes(_dir.Path() / "pt.json", R"j({"A": 5, "B": "pt B"})j");
        _localization.emplace(_dir.Path());
    }

    // The order of these members matters. The log is listening before the tables load, and the
    // folder is removed last, after the Localization is gone.
    TempDir _dir;
    LogCapture _log;
    // Optional, so that its construction can wait until the constructor body has written the
    // tables.
    std::optional<Localization> _localization;
};

// An empty German text and a Portuguese number both count as no translation and give the English
// text. French, Italian and Spanish can still be selected though their tables are unusable, and
// then every term comes from English.
TEST_F(LocalizationWithTestTables, LooksUpTheCurrentLanguageThenEnglishThenEmpty) {
    const struct {
        const char* language;
        const char* term;
        const char* expected;
    } cases[] = {
        {"de", "A", "de A"},     {"de", "B", "en B"},      {"de", "Empty", "en Empty"}, {"de", "Missing", ""},
        {"French", "A", "en A"}, {"Italian", "A", "en A"}, {"es", "A", "en A"},         {"pt", "A", "en A"},
        {"pt", "B", "pt B"},     {"en", "A", "en A"},      {"en", "Missing", ""},
    };
    for (const auto& c : cases) {
        // One object serves all the cases, so each must choose its language before looking
        // anything up.
        ASSERT_TRUE(_localization->SetCurrentLanguage(c.language));
        EXPECT_EQ(_localization->GetTranslation(c.term), c.expected) << c.language << " " << c.term;
    }
}

TEST_F(LocalizationWithTestTables, BrokenTablesAreReportedByPath) {
    for (const char* table : {"fr.json", "it.json", "es.json"})
        EXPECT_TRUE(_log.Contains(LogLevel::Error, (_dir.Path() / table).string())) << table << "\n"
                                                                                    << _log.AllText();
    // One bad term costs a warning, not the table: "B" of the same Portuguese file is still used,
    // as the lookup cases show.
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "term \"A\" is not a text")) << _log.AllText();
    // An empty text, as German has for "Empty", does not make a table broken.
    EXPECT_FALSE(_log.Contains(LogLevel::Error, (_dir.Path() / "de.json").string()));
}

// Opening a FIFO to read normally blocks until someone opens it to write, so the loader has to
// look at the file's type before it opens a table.
TEST(Localization, ATableThatIsNoRegularFileIsReportedUnread) {
    TempDir dir;
    WriteBytes(dir.Path() / "en.json", R"j({"A": "en A"})j");
    const auto fifo = dir.Path() / "de.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    // If the loader opened the FIFO, the test would hang here instead of failing.
    Localization localization(dir.Path());
    ASSERT_TRUE(localization.SetCurrentLanguage("de"));
    // The language stays selectable and falls back to English, as it does with a missing table.
    EXPECT_EQ(localization.GetTranslation("A"), "en A");
    EXPECT_TRUE(log.Contains(LogLevel::Error, fifo.string() + " is not a regular file (it is a FIFO)"))
        << log.AllText();
}

TEST_F(LocalizationWithTestTables, MissingTermIsReportedOnceNotOnEveryLookup) {
    EXPECT_FALSE(_localization->HasTranslation("Missing"));
    EXPECT_TRUE(_localization->HasTranslation("B"));
    // Checked before the first lookup, as the lookups below do log the term.
    EXPECT_FALSE(_log.Contains("\"Missing\"")) << "asking is quiet";
    // Three lookups must leave one line in the log, so a text asked for every frame cannot flood
    // it.
    for (int i = 0; i < 3; ++i) _localization->GetTranslation("Missing");
    const auto lines = _log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& l) { return l.text.find("\"Missing\"") != std::string::npos; }),
              1);
}

TEST_F(LocalizationWithTestTables, FormatsTheTranslationWithItsArguments) {
    ASSERT_TRUE(_localization->SetCurrentLanguage("de"));
    EXPECT_EQ(_localization->Format("Level", 12), "Level 12 (de)");
    // A term that neither table has formats to an empty text, and its argument goes unused.
    EXPECT_EQ(_localization->Format("Missing", 12), "");
}

TEST_F(LocalizationWithTestTables, UnknownLanguageIsRefusedAndTheCurrentOneStays) {
    ASSERT_TRUE(_localization->SetCurrentLanguage("German"));
    EXPECT_FALSE(_localization->SetCurrentLanguage("Klingon"));
    EXPECT_FALSE(_localization->SetCurrentLanguage(""));
    // The language was chosen by name but is reported by code, and the two refused names have left
    // it alone.
    EXPECT_EQ(_localization->CurrentLanguageCode(), "de");
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "Unknown language \"Klingon\"")) << _log.AllText();
}

TEST_F(LocalizationWithTestTables, CultureStaysEnglishUnlessAllowedToFollowTheLanguage) {
    ASSERT_TRUE(_localization->SetCurrentLanguage("fr"));
    EXPECT_EQ(_localization->CultureCode(), "en");
    // Takes effect at once for the language already chosen, without choosing it again.
    _localization->SetCultureFollowsLanguage(true);
    EXPECT_EQ(_localization->CultureCode(), "fr");
}

// Of the four changes made while listening, two are heard. "French" is the language "fr" already
// set, and "Klingon" is refused.
TEST_F(LocalizationWithTestTables, ListenersHearRealChangesOnlyUntilRemoved) {
    std::vector<std::string> heard;
    const auto id = _localization->AddLanguageChangedListener(
        [&](const Language& language) { heard.emplace_back(language.code); });
    _localization->SetCurrentLanguage("fr");
    _localization->SetCurrentLanguage("French");
    _localization->SetCurrentLanguage("Klingon");
    _localization->SetCurrentLanguage("es");
    // The id returned when the listener was added is what removes it, so the switch to Italian
    // goes unheard.
    _localization->RemoveLanguageChangedListener(id);
    _localization->SetCurrentLanguage("it");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "es"}));
}

// French and Portuguese use the singular for 0 as well as 1, where the other languages take the
// plural for 0. Italian 21 shows that the whole number decides, not its last digit.
TEST(Localization, PluralFormsFollowEachLanguagesRule) {
    const struct {
        const char* code;
        std::int64_t count;
        PluralForm form;
    } cases[] = {{"en", 0, PluralForm::Other},  {"en", 1, PluralForm::One},   {"en", 2, PluralForm::Other},
                 {"de", 1, PluralForm::One},    {"de", 0, PluralForm::Other}, {"es", 1, PluralForm::One},
                 {"it", 21, PluralForm::Other}, {"fr", 0, PluralForm::One},   {"fr", 1, PluralForm::One},
                 {"fr", 2, PluralForm::Other},  {"pt", 0, PluralForm::One},   {"pt", 11, PluralForm::Other}};
    for (const auto& c : cases)
        EXPECT_EQ(Localization::PluralOf(c.code, c.count), c.form) << c.code << " " << c.count;
}

// Codes match in either case, and whatever follows the language part is ignored: "fr_FR.UTF-8"
// gives fr and "es-MX" gives es.
TEST(Localization, FindsLanguagesByNameOrCode) {
    const struct {
        const char* query;
        const char* code;  // empty: not supported
    } cases[] = {
        {"English", "en"},     {"German", "de"}, {"French", "fr"}, {"Italian", "it"}, {"Spanish", "es"},
        {"Portuguese", "pt"},  {"pt", "pt"},     {"DE", "de"},     {"pt_BR", "pt"},   {"es-MX", "es"},
        {"fr_FR.UTF-8", "fr"}, {"Klingon", ""},  {"ja", ""},       {"", ""},          {"C", ""},
    };
    for (const auto& c : cases) {
        const auto* language = Localization::FindLanguage(c.query);
        // An unsupported query yields a null pointer, which is turned into an empty code for the
        // comparison.
        EXPECT_EQ(language ? std::string(language->code) : "", c.code) << c.query;
    }
    EXPECT_EQ(Localization::GetLanguageCode("Spanish"), "es");
    EXPECT_EQ(Localization::GetLanguageCode("es"), "") << "GetLanguageCode takes names";
    // An assertion, because the next check indexes the first element.
    ASSERT_EQ(Localization::Languages().size(), 6u);
    EXPECT_EQ(Localization::Languages()[0].code, "en");
}

TEST(Localization, FormatTakesPositionalArgumentsInAnyOrder) {
    EXPECT_EQ(Localization::FormatText("{1} before {0}", "a", "b"), "b before a");
    // Each field is padded to two digits, so 1 becomes "01" while 30 stays as it is.
    EXPECT_EQ(Localization::FormatText("{0:02}:{1:02}:{2:02}", 1, 2, 30), "01:02:30");
    EXPECT_EQ(Localization::FormatText("DailyBonus/Notif{0}", 3), "DailyBonus/Notif3");
    EXPECT_EQ(Localization::FormatText("no placeholder", 3), "no placeholder");
    // Doubled braces stand for literal ones, so the 0 between them is not an argument.
    EXPECT_EQ(Localization::FormatText("{{0}} is literal", 3), "{0} is literal");
}

// A faulty translation must not throw into the game. The cases are an unclosed field, an unknown
// format type, an index with no argument, a lone closing brace, and a mix of numbered and
// unnumbered fields.
TEST(Localization, MalformedFormatIsShownUnformattedWithAWarning) {
    for (const char* format : {"{0", "Level {0:zz}", "{1} needs two", "} stray", "{0} and {}"}) {
        LogCapture log;
        EXPECT_EQ(Localization::FormatText(format, 7), format);
        // The faulty text goes in as an argument, so its braces are not read as fields when the
        // expected message is built.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, fmt::format("Malformed format \"{}\"", format)))
            << format << "\n"
            << log.AllText();
    }
}

TEST(Localization, OverLongFormatIsShownUnformattedWithAWarning) {
    // Covers a huge width, one too large for an integer, a long precision, a width one above the
    // limit of 1024, and a width taken from the second argument.
    for (const char* format :
         {"{0:999999999}", "{0:>99999999999999999999}", "{0:.2000}", "[{0:1025}]", "{0:{1}}"}) {
        LogCapture log;
        // The 20000 is the width that "{0:{1}}" asks for; the other formats ignore it.
        EXPECT_EQ(Localization::FormatText(format, 7, 20000), format);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, fmt::format("Over-long format \"{}\"", format)))
            << format << "\n"
            << log.AllText();
    }
}

TEST(Localization, FormatsUpToTheBounds) {
    // One digit padded to 1024 characters is exactly the widest field allowed.
    EXPECT_EQ(Localization::FormatText("{0:1024}", 7).size(), Localization::MaxFieldWidth);
    // The long number lies between escaped braces, so it is plain text and must not be taken for a
    // width.
    EXPECT_EQ(Localization::FormatText("{{999999999}} {0}", 7), "{999999999} 7");
    // One character short of the limit, so that the appended "7" makes the result exactly as long
    // as allowed.
    const std::string longest(Localization::MaxTextLength - 1, 'a');
    EXPECT_EQ(Localization::FormatText("{0}{1}", longest, 7), longest + "7");
}

TEST_F(LocalizationWithTestTables, HugeWidthInATranslationIsShownUnformatted) {
    // Replaces the fixture's English table, which takes effect only in a newly built Localization.
    WriteBytes(_dir.Path() / "en.json", R"j({"Level": "Level {0:999999999}"})j");
    const Localization localization(_dir.Path());
    EXPECT_EQ(localization.Format("Level", 3), "Level {0:999999999}");
}

// LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG, and a value naming no supported
// language passes the choice on. In "ja:pt_BR" the unsupported ja is skipped and pt is taken
// before the German of LANG is looked at. English is left when nothing fits.
TEST(Localization, SystemLanguageIsTheFirstSupportedOneOfTheLocaleVariables) {
    const struct {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {"es", nullptr, nullptr, "fr_FR.UTF-8", "es"},
        {"ja:pt_BR", nullptr, nullptr, "de_DE.UTF-8", "pt"},
        {nullptr, "it_IT", nullptr, "de_DE", "it"},
        {nullptr, nullptr, "de_AT.UTF-8", "fr_FR.UTF-8", "de"},
        {nullptr, nullptr, "C", "es_ES@euro", "es"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "en"},
        {"klingon:", "POSIX", "xx", "nonsense", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {"", "", "", "fr_CA", "fr"},
    };
    for (const auto& c : cases) {
        // All four variables are set up for each case, so the locale of the machine running the
        // test cannot decide the result.
        const ScopedEnvironment language("LANGUAGE", c.language);
        const ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        const ScopedEnvironment lcMessages("LC_MESSAGES", c.lcMessages);
        const ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(Localization::SystemLanguageCode(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
}

}  // namespace
