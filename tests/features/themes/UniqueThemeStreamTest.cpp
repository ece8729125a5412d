// The single-theme stream: one theme of the list, drawn on the first subscription, for everyone.
#include "core/rx/testing/Recorder.h"
#include "features/themes/UniqueThemeStream.h"
#include "game/look/Palette.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Each seed gets a fresh stream with two subscribers. Both must receive exactly one theme, and the
// same one, so the second subscription does not draw again.
TEST(UniqueThemeStream, DrawsOneThemeOnceAndGivesItToEverySubscriber) {
    Velmo::Theme::ThemeCollection themes;
    for (const char* name : {"a", "b", "c", "d"}) {
        Velmo::Theme::ThemeDefinition theme = Velmo::Theme::Palette::Classic();
        theme.name = name;
        themes.collections.push_back(theme);
    }
    std::set<std::string> drawn;
    for (int seed = 0; seed < 12; ++seed) {
        Velmo::Theme::UniqueThemeStream stream;
        stream.Init(themes);
        // The seed is set before the first subscription because that is when the theme is drawn.
        stream.SeedRandom(seed);
        Velmo::Common::Rx::Testing::Recorder<Velmo::Theme::ThemeDefinition> first;
        Velmo::Common::Rx::Testing::Recorder<Velmo::Theme::ThemeDefinition> second;
        stream.Subscribe(first.AsObserver());
        stream.Subscribe(second.AsObserver());
        ASSERT_EQ(first.Values().size(), 1U);
        ASSERT_EQ(second.Values().size(), 1U);
        EXPECT_EQ(first.Values()[0].name, second.Values()[0].name);
        drawn.insert(first.Values()[0].name);
    }
    // Twelve seeds over four themes must give at least two different names. A stream that kept to
    // one position in the list would leave a single name here.
    EXPECT_GT(drawn.size(), 1U) << "the theme is drawn, not always the first";
}

TEST(UniqueThemeStream, WithNoThemeItNeverEmits) {
    Velmo::Theme::ThemeCollection none;
    // Makes the list empty whatever a new collection starts with. Subscribing must then neither
    // fail nor emit a substitute theme.
    none.collections.clear();
    Velmo::Theme::UniqueThemeStream stream;
    stream.Init(none);
    Velmo::Common::Rx::Testing::Recorder<Velmo::Theme::ThemeDefinition> seen;
    stream.Subscribe(seen.AsObserver());
    EXPECT_TRUE(seen.Values().empty());
}

}  // namespace
