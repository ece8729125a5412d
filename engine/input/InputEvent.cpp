/*
 * Converts input events to their one-line text form and back. Writing picks the layout by event
 * type; reading splits the line into words, finds the type from the first and passes the line on
 * to the parsing for that kind. Both directions take the type words from TypeWord, and Escaped and
 * Unescaped are a matched pair, so an escape added to one must be added to the other. A refused
 * line gives no event and a reason in `error`, which is left untouched on success.
 */
#include "engine/input/InputEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace Velmo::Engine {

namespace {

// The words are views into `text` and live only as long as its characters do. A run of blanks is
// one separator, and blank text gives no words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\r", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be the number: from_chars stops at the first character it cannot use, so
// "12px" is refused, as are an empty word and a value out of T's range.
template <typename T>
std::optional<T> Number(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan" as floating-point values.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string_view TypeWord(InputEventType type) {
    switch (type) {
        case InputEventType::PointerDown:
            return "down";
        case InputEventType::PointerMove:
            return "move";
        case InputEventType::PointerUp:
            return "up";
        case InputEventType::KeyDown:
            return "key_down";
        case InputEventType::KeyUp:
            return "key_up";
        case InputEventType::Text:
            return "text";
        case InputEventType::Drop:
            return "drop";
        case InputEventType::Quit:
            return "quit";
    }
    return "?";
}

// Searches through TypeWord so that reading and writing share one spelling. A new event type must
// join this list too, or its written lines read back as unknown.
std::optional<InputEventType> TypeFromWord(std::string_view word) {
    for (const auto type : {InputEventType::PointerDown, InputEventType::PointerMove,
                            InputEventType::PointerUp, InputEventType::KeyDown, InputEventType::KeyUp,
                            InputEventType::Text, InputEventType::Drop, InputEventType::Quit}) {
        if (TypeWord(type) == word) return type;
    }
    return std::nullopt;
}

std::optional<InputEvent> ParsePointer(InputEventType type, const std::vector<std::string_view>& words,
                                       std::string& error) {
    // The count includes the event word itself, as in "down 0 540 960".
    if (words.size() != 4) {
        error = fmt::format("'{}' takes a pointer id and a position", words[0]);
        return std::nullopt;
    }
    const auto id = Number<int>(words[1]);
    const auto x = Number<float>(words[2]);
    const auto y = Number<float>(words[3]);
    if (!id || !x || !y) {
        error = fmt::format("bad pointer id or position in '{} {} {} {}'", words[0], words[1], words[2],
                            words[3]);
        return std::nullopt;
    }
    return InputEvent{type, *id, {*x, *y}, Key::Escape, {}};
}

// A log line is read with its trailing spaces trimmed, so a last space is written \s.
std::string Escaped(std::string_view text) {
    std::string written;
    written.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\') {
            // Doubled so that a typed backslash followed by n does not read back as a line break.
            written += "\\\\";
        } else if (c == '\n') {
            written += "\\n";
        } else if (c == '\r') {
            written += "\\r";
        } else if (c == '\t') {
            written += "\\t";
        } else if (c == ' ' && at + 1 == text.size()) {
            // Only the last space needs this: two spaces at the end become a space and \s, and the
            // \s shields the one before it from trimming.
            written += "\\s";
        } else {
            written += c;
        }
    }
    return written;
}

std::optional<std::string> Unescaped(std::string_view written, std::string& error) {
    std::string text;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] != '\\') {
            text += written[at];
            continue;
        }
        // Steps past the escaped character too, so the second backslash of a pair does not start
        // another escape. A backslash at the very end yields a null character, which matches no
        // escape and is refused.
        const char next = at + 1 < written.size() ? written[++at] : '\0';
        if (next == '\\') {
            text += '\\';
        } else if (next == 'n') {
            text += '\n';
        } else if (next == 'r') {
            text += '\r';
        } else if (next == 't') {
            text += '\t';
        } else if (next == 's') {
            text += ' ';
        } else {
            error = "a text's backslash is followed by none of \\\\, n, r, t or s";
            return std::nullopt;
        }
    }
    return text;
}

// Text and drop events carry everything after their word and one space, spaces included.
std::optional<InputEvent> ParseText(InputEventType type, std::string_view line, std::string& error) {
    const std::string_view word = TypeWord(type);
    // The caller has matched the word already, so the cut stays inside the line. For "text hello
    // world" it falls at 4, leaving " hello world".
    const std::size_t start = line.find_first_not_of(" \t") + word.size();
    std::string_view rest = line.substr(start);
    if (!rest.empty() && rest.front() != ' ') {
        error = fmt::format("'{}' takes a space and then its text", word);
        return std::nullopt;
    }
    // Only the separating space goes; further spaces belong to the text. A bare "text" is accepted
    // as an empty text.
    if (!rest.empty()) rest.remove_prefix(1);
    auto text = Unescaped(rest, error);
    if (!text) return std::nullopt;
    if (type == InputEventType::Drop && text->empty()) {
        error = "'drop' names no file";
        return std::nullopt;
    }
    return InputEvent{type, 0, {}, Key::Escape, std::move(*text)};
}

}  // namespace

bool InputEvent::IsPointer() const {
    return type == InputEventType::PointerDown || type == InputEventType::PointerMove ||
           type == InputEventType::PointerUp;
}

// Fields the type does not use are ignored. Two quit events reach the last line and compare their
// texts, which InputEvent::Quit leaves empty.
bool operator==(const InputEvent& a, const InputEvent& b) {
    if (a.type != b.type) return false;
    if (a.IsPointer()) return a.pointerId == b.pointerId && a.position == b.position;
    if (a.type == InputEventType::KeyDown || a.type == InputEventType::KeyUp) return a.key == b.key;
    return a.text == b.text;
}

std::string FormatInputEvent(const InputEvent& event) {
    if (event.IsPointer()) {
        // Without a precision, fmt writes the fewest digits that read back as the same float, such
        // as 541.5.
        return fmt::format("{} {} {} {}", TypeWord(event.type), event.pointerId, event.position.x,
                           event.position.y);
    }
    if (event.type == InputEventType::Quit) return std::string(TypeWord(event.type));
    if (event.type == InputEventType::Text || event.type == InputEventType::Drop)
        return fmt::format("{} {}", TypeWord(event.type), Escaped(event.text));
    return fmt::format("{} {}", TypeWord(event.type), KeyName(event.key));
}

std::optional<InputEvent> ParseInputEvent(std::string_view text, std::string& error) {
    const auto words = Words(text);
    if (words.empty()) {
        error = "no event";
        return std::nullopt;
    }
    const auto type = TypeFromWord(words[0]);
    if (!type) {
        error = fmt::format("unknown event '{}'", words[0]);
        return std::nullopt;
    }
    switch (*type) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp:
            return ParsePointer(*type, words, error);
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            // A wrong word count and an unknown key name share one message.
            const auto key = words.size() == 2 ? KeyFromName(words[1]) : std::nullopt;
            if (!key) {
                error = fmt::format("'{}' takes one key name", words[0]);
                return std::nullopt;
            }
            return InputEvent{*type, 0, {}, *key, {}};
        }
        case InputEventType::Text:
        case InputEventType::Drop:
            // The line goes in whole, as the word list no longer tells how many spaces stood
            // between words.
            return ParseText(*type, text, error);
        case InputEventType::Quit:
            if (words.size() != 1) {
                error = "'quit' takes nothing";
                return std::nullopt;
            }
            return InputEvent::Quit();
    }
    return std::nullopt;
}

}  // namespace Velmo::Engine
