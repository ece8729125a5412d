/*
 * Checks how marked-up text is split into text and sprite runs, and that a label rebuilds its
 * runs, plain text and link flag each time its text is set.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Engine;

namespace {
// In these helpers an index of -1 stands for no index, which is how a sprite given by name differs
// from one given by number.
TextRun Text(std::string text, std::string link = {}) {
    return {TextRun::Kind::Text, std::move(text), {}, -1, std::move(link)};
}
TextRun SpriteNamed(std::string name) {
    return {TextRun::Kind::Sprite, {}, std::move(name), -1, {}};
}
TextRun SpriteAt(int index) {
    return {TextRun::Kind::Sprite, {}, {}, index, {}};
}
}  // namespace

TEST(RichText, SplitsTextAndInlineSprites) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Tags that are unknown or malformed, such as a negative sprite index, stay in the text as
    // written. Quotes round a value are dropped, and an empty string gives no runs at all.
    const Case cases[] = {
        {"plain", {Text("plain")}},
        {"+50 <sprite index=1>", {Text("+50 "), SpriteAt(1)}},
        {"25<sprite=3>", {Text("25"), SpriteAt(3)}},
        {"<sprite name=credit> x2", {SpriteNamed("credit"), Text(" x2")}},
        {"<sprite name=\"credit\">", {SpriteNamed("credit")}},
        {"mail <link=\"mailto:a@b\">us</link>!", {Text("mail "), Text("us", "mailto:a@b"), Text("!")}},
        {"<b>bold</b> a < b", {Text("<b>bold</b> a < b")}},
        {"<sprite=x> <sprite index=-1> <sprite>", {Text("<sprite=x> <sprite index=-1> <sprite>")}},
        {"open <", {Text("open <")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRichText(c.text), c.runs);
    }
}

TEST(Label, KeepsItsRunsInStepWithItsText) {
    Label label;
    label.SetText("+50 <sprite index=1>");
    // Sprites leave no trace in the plain text, while a link keeps its visible words.
    EXPECT_EQ(label.PlainText(), "+50 ");
    EXPECT_EQ(label.Runs().size(), 2U);
    EXPECT_FALSE(label.HasLinks());
    label.SetText("see <link=site>here</link>");
    EXPECT_EQ(label.PlainText(), "see here");
    EXPECT_TRUE(label.HasLinks());
    EXPECT_FALSE(label.raycastTarget);
}
