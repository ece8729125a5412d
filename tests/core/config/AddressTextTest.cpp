// Escaping configured and player texts into addresses, and refusing configured bases whose scheme
// an action does not need.
#include "core/config/AddressText.h"

#include <gtest/gtest.h>

#include <string>

namespace AddressText = Velmo::Common::AddressText;

namespace {

// Every byte of an escaped text is an unreserved character or part of a %XX escape.
bool OnlyUnreservedOrEscaped(const std::string& text) {
    // An escape takes three bytes. In "%20b" the index goes from 0 to 2 inside the body and to 3
    // by the loop, which lands on the "b".
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A plain char may be negative for bytes above 127, and std::isalnum is undefined for such
        // values.
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) != 0 || c == '-' || c == '.' || c == '_' || c == '~') continue;
        // The length is tested first, so a cut-off escape such as "%4" is refused before a byte
        // past its end is read.
        if (c != '%' || i + 2 >= text.size() || std::isxdigit(static_cast<unsigned char>(text[i + 1])) == 0 ||
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) == 0)
            return false;
        i += 2;
    }
    return true;
}

TEST(AddressText, EscapesEveryCharacterThatWouldChangeTheAddressAndKeepsTheRest) {
    // The text is a std::string because one case holds a zero byte, which would end a C string
    // early; its length of 8 is given for the same reason. Escaping works byte by byte, so "Ü",
    // two bytes in UTF-8, becomes %C3%9C. A percent sign is escaped too: "%41" becomes "%2541" and
    // is not taken for a finished escape.
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"app.velmo-puzzle_2~", "app.velmo-puzzle_2~"},
        {"a b", "a%20b"},
        {"x&y=1?z#f", "x%26y%3D1%3Fz%23f"},
        {"\"quoted\" 'single'", "%22quoted%22%20%27single%27"},
        {"Ünïcødé", "%C3%9Cn%C3%AFc%C3%B8d%C3%A9"},
        {"line\nbreak\r\t", "line%0Abreak%0D%09"},
        {"%41/:@+", "%2541%2F%3A%40%2B"},
        {std::string("nul\0byte", 8), "nul%00byte"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddressText::Escape(c.text), c.escaped) << c.text;
        EXPECT_TRUE(OnlyUnreservedOrEscaped(AddressText::Escape(c.text))) << c.text;
    }
    // The second argument lists characters to leave alone: the colon and the at sign stay, while
    // the space still becomes %20.
    EXPECT_EQ(AddressText::Escape("user id:1@x", ":@"), "user%20id:1@x");
}

TEST(AddressText, AcceptsOnlyWebBasesWithTheSchemesTheActionNeeds) {
    const struct {
        const char* address;
        bool accepted;
        const char* reason;
    } cases[] = {
        {"https://store.example", true, ""},
        {"http://store.example/path", true, ""},
        {"HTTPS://Store.Example", true, ""},
        {"", false, "not configured"},
        {"file:///etc/passwd", false, "scheme \"file\""},
        {"javascript:alert(1)", false, "scheme \"javascript\""},
        {"JavaScript://store.example", false, "scheme \"javascript\""},
        {"ftp://store.example", false, "scheme \"ftp\""},
        {"store.example", false, "no scheme"},
        {"https:store.example", false, "no host"},
        {"https:///path", false, "no host"},
        {"https://store.example/a b", false, "characters"},
        {"https://store.example/\"x\"", false, "characters"},
        {"https://störe.example", false, "characters"},
        {"https://store.example\n", false, "characters"},
        {"https://store.example?x=1", false, "query"},
        {"https://store.example#top", false, "query"},
    };
    for (const auto& c : cases) {
        const std::string problem = AddressText::WebBaseProblem(c.address, {"https", "http"});
        EXPECT_EQ(problem.empty(), c.accepted) << c.address << ": " << problem;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.address << ": " << problem;
    }
}

TEST(AddressText, TheReasonForARefusalNeverQuotesTheAddress) {
    // A configured address may hold something private, so the part after the scheme must not turn
    // up in the message.
    const std::string problem = AddressText::WebBaseProblem("javascript:secret-token", {"https"});
    EXPECT_EQ(problem.find("secret-token"), std::string::npos) << problem;
}

TEST(AddressText, AcceptsAMailAddressWithOrWithoutMailtoAndRefusesOtherSchemes) {
    // Text is needed on both sides of the at sign, and a space in the name is accepted. A prefix
    // other than mailto is refused even when an at sign follows, as in "javascript:alert(1)@x".
    const struct {
        const char* mail;
        bool accepted;
    } cases[] = {
        {"support@velmo.example", true},
        {"mailto:support@velmo.example", true},
        {"MAILTO:support@velmo.example", true},
        {"first last@velmo.example", true},
        {"", false},
        {"support", false},
        {"@velmo.example", false},
        {"support@", false},
        {"javascript:alert(1)@x", false},
        {"file:support@velmo.example", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AddressText::MailProblem(c.mail).empty(), c.accepted) << c.mail;
    // The prefix is taken off if present, so both spellings give the same bare address.
    EXPECT_EQ(AddressText::MailAddressOf("mailto:a@b"), "a@b");
    EXPECT_EQ(AddressText::MailAddressOf("a@b"), "a@b");
}

}  // namespace
