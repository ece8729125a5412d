// Rich-text labels: the text split into runs of plain text and inline sprites, with the link each
// run belongs to. Tags understood: <sprite name=x>, <sprite name="x">, <sprite index=n>,
// <sprite=n>, and <link="id">...</link> (quotes optional). Any other tag, or a malformed one,
// stays in the text as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

struct TextRun {
    enum class Kind { Text, Sprite };

    Kind kind = Kind::Text;
    std::string text;        // Text runs
    std::string spriteName;  // Sprite runs named by name (empty when by index)
    int spriteIndex = -1;    // Sprite runs named by index (-1 when by name)
    std::string link;        // identifier of the enclosing link, empty outside links

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);

// The text without tags, sprites left out: what a screen reader or a log would show.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace Velmo::Engine
