/*
 * Parses rich text, lays it out in a box with made-up font metrics and checks where each piece
 * lands. The fixed sizes let positions be worked out by hand and keep fonts out of the test. Words
 * and sprites become separate pieces, while spaces and line breaks show up just as gaps between
 * them. A piece's y is its lower edge and grows upwards, so later lines have smaller values.
 */
#include "platform/sdl/TextLayout.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

namespace {

// Ten units per character, lines of 20, sprites of 16.
const TextMetrics Metrics{[](std::string_view text) { return 10.0F * static_cast<float>(text.size()); }, 20,
                          16};

std::vector<TextPiece> Layout(std::string_view text, Rect box, TextStyle style = {}) {
    return LayoutText(ParseRichText(text), box, style, Metrics);
}

// Puts sprite names in angle brackets, so one list can show words and sprites in order without
// mixing them up.
std::vector<std::string> Texts(const std::vector<TextPiece>& pieces) {
    std::vector<std::string> texts;
    for (const auto& piece : pieces)
        texts.push_back(piece.kind == TextRun::Kind::Sprite ? "<" + piece.spriteName + ">" : piece.text);
    return texts;
}

}  // namespace

TEST(TextLayout, AlignsALineWithinTheBox) {
    struct Case {
        HorizontalAlignment alignment;
        float firstX;
    };
    // "ab cd" is 50 wide in a box of 200 from x = 0.
    for (const Case c : {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, 75},
                         Case{HorizontalAlignment::Right, 150}, Case{HorizontalAlignment::Justified, 0}}) {
        // Centred, the spare 200 - 50 = 150 is halved to 75; right-aligned, all of it goes in
        // front. Justified text starts at 0 because a paragraph's last line, here its sole one, is
        // not stretched.
        const auto pieces = Layout("ab cd", {0, 0, 200, 100}, {c.alignment, VerticalAlignment::Middle, true});
        ASSERT_EQ(pieces.size(), 2U);
        EXPECT_FLOAT_EQ(pieces[0].rect.x, c.firstX) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(pieces[1].rect.x, c.firstX + 30) << "one space between the words";
        EXPECT_FLOAT_EQ(pieces[0].rect.y, 40) << "a middle line of 20 in a box of 100";
    }
}

TEST(TextLayout, PlacesTheBlockOfLinesAtTheTopMiddleOrBottom) {
    struct Case {
        VerticalAlignment alignment;
        float firstLineY;
    };
    // Two lines make a block of 40 in a box of 100. At the top the first line spans 80 to 100; in
    // the middle the block spans 30 to 70, so its first line starts at 50; at the bottom it starts
    // at 20.
    for (const Case c : {Case{VerticalAlignment::Top, 80}, Case{VerticalAlignment::Middle, 50},
                         Case{VerticalAlignment::Bottom, 20}}) {
        const auto pieces = Layout("a\nb", {0, 0, 200, 100}, {HorizontalAlignment::Left, c.alignment, true});
        ASSERT_EQ(pieces.size(), 2U);
        EXPECT_FLOAT_EQ(pieces[0].rect.y, c.firstLineY);
        EXPECT_FLOAT_EQ(pieces[1].rect.y, c.firstLineY - 20);
    }
}

TEST(TextLayout, WrapsAtSpacesKeepingLongWordsWhole) {
    const TextStyle left{HorizontalAlignment::Left, VerticalAlignment::Top, true};
    // "aaaa bbbb" is 90 wide and fits in 95, but another word would make it 140. The long word is
    // 210 wide, so it overflows a line of its own instead of being cut.
    const auto pieces = Layout("aaaa bbbb cccc averyveryverylongword d", {0, 0, 95, 200}, left);
    ASSERT_EQ(Texts(pieces),
              (std::vector<std::string>{"aaaa", "bbbb", "cccc", "averyveryverylongword", "d"}));
    const std::vector<float> lineTops{180, 180, 160, 140, 120};
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_FLOAT_EQ(pieces[i].rect.y, lineTops[i]) << i;
    EXPECT_FLOAT_EQ(pieces[2].rect.x, 0) << "a wrapped line starts without its space";
}

TEST(TextLayout, WithoutWrappingEverythingStaysOnItsLine) {
    const auto pieces =
        Layout("aaaa bbbb cccc", {0, 0, 50, 100}, {HorizontalAlignment::Left, VerticalAlignment::Top, false});
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_FLOAT_EQ(pieces[2].rect.y, pieces[0].rect.y);
    // Two words of 40 and two spaces of 10 come first, which puts the third word beyond the box's
    // width of 50.
    EXPECT_FLOAT_EQ(pieces[2].rect.x, 100);
}

TEST(TextLayout, EmptyLinesKeepTheirPlace) {
    const auto pieces =
        Layout("a\n\nb", {0, 0, 100, 100}, {HorizontalAlignment::Left, VerticalAlignment::Top, true});
    // The empty line gives no piece but still takes its height of 20, so the last letter sits two
    // lines below the first.
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_FLOAT_EQ(pieces[1].rect.y, pieces[0].rect.y - 40);
}

TEST(TextLayout, AnInlineSpriteTouchingAWordWrapsWithItAndSitsCentredOnTheLine) {
    const TextStyle left{HorizontalAlignment::Left, VerticalAlignment::Top, true};
    // The whole text needs 40 + 10 + 30 + 16 = 96 in a box of 70, so the number and its sprite
    // move down together as a unit 46 wide.
    const auto pieces = Layout("aaaa 120<sprite name=credit>", {0, 0, 70, 100}, left);
    ASSERT_EQ(Texts(pieces), (std::vector<std::string>{"aaaa", "120", "<credit>"}));
    EXPECT_FLOAT_EQ(pieces[1].rect.x, 0) << "the number moved down with its coin";
    const Rect sprite = pieces[2].rect;
    EXPECT_FLOAT_EQ(sprite.x, 30);
    EXPECT_FLOAT_EQ(sprite.width, 16);
    // The sprite is 16 high on a line of 20, so it spans 62 to 78.
    EXPECT_FLOAT_EQ(sprite.y + sprite.height / 2, 70) << "centred on the second line (60 to 80)";
}

TEST(TextLayout, JustifiedLinesFillTheBoxExceptEachParagraphsLast) {
    const TextStyle justified{HorizontalAlignment::Justified, VerticalAlignment::Top, true};
    // "aa bb cc" takes 80 and a fourth word would need 110, so the line breaks there. The 20 left
    // over widens the gaps until "cc" ends at 100.
    const auto pieces = Layout("aa bb cc dd ee", {0, 0, 100, 100}, justified);
    ASSERT_EQ(Texts(pieces), (std::vector<std::string>{"aa", "bb", "cc", "dd", "ee"}));
    EXPECT_FLOAT_EQ(pieces[2].rect.x + pieces[2].rect.width, 100) << "the first line reaches the right edge";
    EXPECT_FLOAT_EQ(pieces[4].rect.x, 30) << "the last line keeps single spaces";
}

TEST(TextLayout, PiecesKeepTheLinkTheyBelongTo) {
    // The link covers two words, and each becomes a piece of its own, so both must carry the
    // link's name for a tap on either to find it.
    const auto pieces = Layout("see <link=\"terms\">the terms</link>", {0, 0, 500, 50});
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].link, "");
    EXPECT_EQ(pieces[1].link, "terms");
    EXPECT_EQ(pieces[2].link, "terms");
}

TEST(TextLayout, SpritesByIndexKeepTheirIndex) {
    // The tag gives a number instead of a name, and the piece must hand that number on unchanged.
    const auto pieces = Layout("<sprite=2>", {0, 0, 100, 50});
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0].kind, TextRun::Kind::Sprite);
    EXPECT_EQ(pieces[0].spriteIndex, 2);
}
