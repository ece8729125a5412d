// The shipped theme files: they all load, the classic file is the built-in theme, every text is
// readable on what it is drawn on and every board marker stands out from the cells. And theme
// files that cannot be used: a clear error naming the file, the classic theme in their place.
#include "features/themes/ThemeFileReader.h"
#include "features/themes/api/ThemeCollection.h"
#include "game/look/ColorContrast.h"
#include "game/look/Palette.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace Theme = Velmo::Theme;
using ::testing::HasSubstr;
using Theme::ColorContrast;
using Theme::ThemeCollection;
using Theme::ThemeColor;
using Theme::ThemeDefinition;
using Velmo::Engine::Color;

// The files are read from the source tree, so the tests check the themes exactly as they are
// stored there.
std::filesystem::path ShippedThemes() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "themes";
}

// Load errors are not looked at here. A file that failed would appear as the classic theme, and
// the test that all files load is the one that catches it.
std::vector<ThemeDefinition> EveryShippedTheme() {
    ThemeCollection shipped = ThemeCollection::Load(ShippedThemes());
    std::vector<ThemeDefinition> all = shipped.collections;
    all.push_back(shipped.dark);
    all.push_back(shipped.colorBlind);
    return all;
}

// `top` as drawn on `under`, which is itself drawn on the view's background.
float Contrast(const ThemeDefinition& theme, ThemeColor top, ThemeColor under) {
    // The background is forced to be opaque and colours are then laid on it from the bottom up, so
    // a translucent colour is measured as it appears on screen. The ratio is taken between two
    // opaque colours.
    const Color background = theme.Get(ThemeColor::Background).WithAlpha(1);
    const Color bottom = ColorContrast::Over(theme.Get(under), background);
    return ColorContrast::Ratio(ColorContrast::Over(theme.Get(top), bottom), bottom);
}

struct Pair {
    ThemeColor top;
    ThemeColor under;
};

// Every text colour on the backgrounds it is drawn on.
const Pair TextPairs[] = {
    {ThemeColor::Text, ThemeColor::Background},      {ThemeColor::Text, ThemeColor::Surface},
    {ThemeColor::Text, ThemeColor::TopBar},          {ThemeColor::Text, ThemeColor::Secondary},
    {ThemeColor::MutedText, ThemeColor::Background}, {ThemeColor::MutedText, ThemeColor::Surface},
    {ThemeColor::MutedText, ThemeColor::Secondary},  {ThemeColor::Primary, ThemeColor::Surface},
    {ThemeColor::OnPrimary, ThemeColor::Primary},    {ThemeColor::OnSecondary, ThemeColor::Secondary},
    {ThemeColor::OnDisabled, ThemeColor::Disabled},  {ThemeColor::GuideText, ThemeColor::Background},
    {ThemeColor::OnNotice, ThemeColor::Notice},      {ThemeColor::OnSplash, ThemeColor::Splash},
};

// The path with its end, the start marker and the hint line against the cells they cross; the
// cells against the background; a usable button against an unusable one.
const Pair MarkerPairs[] = {
    {ThemeColor::Path, ThemeColor::Tile},        {ThemeColor::Path, ThemeColor::Selected},
    {ThemeColor::Start, ThemeColor::Tile},       {ThemeColor::Start, ThemeColor::Selected},
    {ThemeColor::Hint, ThemeColor::Tile},        {ThemeColor::Tile, ThemeColor::Background},
    {ThemeColor::Primary, ThemeColor::Disabled},
};

// Turns a colour into its name for the failure messages, so a failing pair can be found in the
// theme file.
std::string NameOf(ThemeColor color) {
    return std::string(Theme::ThemeColorNames[static_cast<std::size_t>(Theme::IndexOf(color))]);
}

TEST(ColorContrast, FollowsTheGuidelinesFormula) {
    // The formula adds 0.05 to both luminances, so black against white gives 1.05 / 0.05 = 21, the
    // highest ratio there is. Equal colours give 1, the lowest.
    EXPECT_NEAR(ColorContrast::Ratio(Color::Black(), Color::White()), 21.0F, 0.01F);
    EXPECT_NEAR(ColorContrast::Ratio(Color::White(), Color::White()), 1.0F, 1e-6F);
    // #777777 on white, a well-known 4.48:1.
    EXPECT_NEAR(ColorContrast::Ratio(Color{0x77 / 255.0F, 0x77 / 255.0F, 0x77 / 255.0F, 1}, Color::White()),
                4.48F, 0.01F);
    // Half-transparent black over white mixes each channel evenly, 0 * 0.5 + 1 * 0.5 = 0.5, and
    // the result is opaque.
    EXPECT_EQ(ColorContrast::Over(Color{0, 0, 0, 0.5F}, Color::White()), (Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST(ShippedThemes, AllLoadWithSixInTheCycleAndTheTwoFixedChoices) {
    const ThemeCollection shipped = ThemeCollection::Load(ShippedThemes());
    // This check is needed beside the count: an unusable file is replaced by the classic theme, so
    // the number of themes alone would not show the failure.
    EXPECT_THAT(shipped.errors, ::testing::IsEmpty());
    EXPECT_GE(shipped.collections.size(), 6U);
    EXPECT_EQ(shipped.collections.front().name, "classic");
    EXPECT_EQ(shipped.dark.name, "dark");
    EXPECT_EQ(shipped.colorBlind.name, "colorblind");
    // The whole definitions are compared, so a change to the built-in theme or to classic.json has
    // to be made in both.
    EXPECT_EQ(shipped.collections.front(), Theme::Palette::Classic())
        << "the file and the built-in theme agree";
}

TEST(ShippedThemes, EveryTextIsReadableAndEveryBoardMarkerStandsOut) {
    for (const ThemeDefinition& theme : EveryShippedTheme()) {
        for (const Pair& pair : TextPairs) {
            // 4.5:1 is the minimum that the WCAG guidelines set at level AA for text of normal
            // size.
            EXPECT_GE(Contrast(theme, pair.top, pair.under), 4.5F)
                << theme.name << ": text " << NameOf(pair.top) << " on " << NameOf(pair.under);
        }
        for (const Pair& pair : MarkerPairs) {
            // Markers are shapes and not text, so the lower WCAG minimum of 3:1 for graphics
            // applies.
            EXPECT_GE(Contrast(theme, pair.top, pair.under), 3.0F)
                << theme.name << ": " << NameOf(pair.top) << " against " << NameOf(pair.under);
        }
    }
}

// A control for the test above: a light grey text on the classic surface must come out below the
// limit, which shows that the measurement can fail at all.
TEST(ShippedThemes, TheCheckFailsATextThatFallsShort) {
    ThemeDefinition faint = Theme::Palette::Classic();
    faint.colors[static_cast<std::size_t>(Theme::IndexOf(ThemeColor::Text))] = Color{0.8F, 0.8F, 0.8F, 1};
    EXPECT_LT(Contrast(faint, ThemeColor::Text, ThemeColor::Surface), 4.5F);
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// loader opens it.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

// The classic theme file with its first `from` replaced by `to`.
std::string ClassicWith(const std::string& from, const std::string& to) {
    std::ifstream in(ShippedThemes() / "classic.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    // If the text is not found, the file comes back unchanged. The case using it then fails,
    // because a valid file produces no error.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ThemeFiles, AFileThatCannotBeUsedIsNamedAndReplacedByTheClassicTheme) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // Each text breaks the file in one way. The sprites case puts an empty list in front and gives
    // the original list another key, so the JSON stays valid and only the length is wrong.
    // "#12345G" has the right length but a letter that is no hex digit.
    const Case cases[] = {
        {"not JSON", "{ nope", "not a JSON object"},
        {"no name", ClassicWith("\"classic\"", "\"\""), "\"name\" is missing"},
        {"a colour missing", ClassicWith("\"tile\"", "\"tyle\""), "colour \"tile\" is missing"},
        {"a colour that is not one", ClassicWith("\"#FFC738\"", "\"#12345G\""),
         "colour \"path\" is not a colour"},
        {"a list of the wrong length", ClassicWith("\"sprites\": [", "\"sprites\": [], \"unused\": ["),
         "\"sprites\" must be a list of 1"},
    };
    for (const Case& each : cases) {
        Velmo::Testing::TempDir folder;
        // The good file is a copy of meadow, not classic, so a theme that was really loaded can be
        // told from the classic replacement.
        std::filesystem::copy_file(ShippedThemes() / "meadow.json", folder.Path() / "good.json");
        Write(folder.Path() / "bad.json", each.text);
        // The list names a file that does not exist for the dark theme and uses the good one
        // twice, so usable and unusable entries are mixed in both the cycle and the fixed choices.
        Write(folder.Path() / "themes.json",
              R"({"cycle": ["good.json", "bad.json"], "dark": "missing.json", "colorBlind": "good.json"})");
        const ThemeCollection loaded = ThemeCollection::Load(folder.Path());
        // The bad file is replaced and not skipped. Stored theme indices count positions in the
        // cycle, so dropping an entry would shift the themes behind it.
        ASSERT_EQ(loaded.collections.size(), 2U) << each.name;
        EXPECT_EQ(loaded.collections[0].name, "meadow") << each.name;
        EXPECT_EQ(loaded.collections[1], Theme::Palette::Classic()) << each.name << ": keeps its index";
        EXPECT_EQ(loaded.dark, Theme::Palette::Classic()) << each.name;
        EXPECT_EQ(loaded.colorBlind.name, "meadow") << each.name;
        // One error for each unusable file, in the order cycle, then dark.
        ASSERT_EQ(loaded.errors.size(), 2U) << each.name;
        EXPECT_THAT(loaded.errors[0], HasSubstr("bad.json")) << each.name;
        EXPECT_THAT(loaded.errors[0], HasSubstr(each.error)) << each.name;
        EXPECT_THAT(loaded.errors[1], HasSubstr("missing.json")) << each.name;
    }
}

// The cases are a missing list file, JSON that is not an object, an empty cycle and a path that
// leads out of the folder. In each one a single classic theme remains, so the cycle is never
// empty.
TEST(ThemeFiles, AListThatCannotBeUsedLeavesTheClassicThemeAlone) {
    for (const std::string& list : {std::string(), std::string("[1, 2]"), std::string(R"({"cycle": []})"),
                                    std::string(R"({"cycle": ["../classic.json"]})")}) {
        Velmo::Testing::TempDir folder;
        // An empty text means that no list file is written at all.
        if (!list.empty()) Write(folder.Path() / "themes.json", list);
        const ThemeCollection loaded = ThemeCollection::Load(folder.Path());
        ASSERT_EQ(loaded.collections.size(), 1U) << list;
        EXPECT_EQ(loaded.collections[0], Theme::Palette::Classic()) << list;
        EXPECT_EQ(loaded.dark, Theme::Palette::Classic()) << list;
        EXPECT_FALSE(loaded.errors.empty()) << list;
    }
}

TEST(ThemeFiles, ColoursAreReadAsHexWithAnOptionalAlpha) {
    EXPECT_EQ(Theme::ThemeFileReader::ParseColor("#FF0000"), (Color{1, 0, 0, 1}));
    // Lower-case digits are accepted too, and the fourth pair is the alpha: 00 makes this green
    // fully transparent. Without that pair the colour is opaque.
    EXPECT_EQ(Theme::ThemeFileReader::ParseColor("#00ff0000"), (Color{0, 1, 0, 0}));
    // Only six or eight hex digits after a # make a colour. These fail for the missing #, for
    // four, seven or nine digits, for letters beyond F and for being empty.
    for (const char* bad : {"FF0000", "#FF00", "#FF00000", "#GG0000", "", "#FF0000FF0"})
        EXPECT_FALSE(Theme::ThemeFileReader::ParseColor(bad).has_value()) << bad;
}

}  // namespace
