/*
 * Splits a label in one pass from left to right. Run hands the stretches between tags to AddText
 * and each tag's body to ApplyTag, which adds a sprite run, changes the current link or refuses. A
 * refused tag goes back through AddText, so it merges with the text around it. The current link is
 * carried from tag to tag and copied into each run as it is made.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Velmo::Engine {

namespace {

std::string_view Unquote(std::string_view value) {
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseIndex(std::string_view value) {
    value = Unquote(value);
    int index = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
    // The whole value must be a number: "3x", an empty value, a negative one and one too large for
    // int all fail, and the tag then stays as text.
    if (error != std::errc{} || end != value.data() + value.size() || index < 0) return std::nullopt;
    return index;
}

// A sprite tag's body after "sprite": "=3", " index=3", " name=x" or " name=\"x\"".
std::optional<TextRun> ParseSprite(std::string_view body) {
    TextRun run;
    run.kind = TextRun::Kind::Sprite;
    if (body.starts_with('=')) {
        const auto index = ParseIndex(body.substr(1));
        if (!index) return std::nullopt;
        run.spriteIndex = *index;
        return run;
    }
    if (body.starts_with(" index=")) {
        const auto index = ParseIndex(body.substr(7));
        if (!index) return std::nullopt;
        run.spriteIndex = *index;
        return run;
    }
    if (body.starts_with(" name=")) {
        run.spriteName = std::string(Unquote(body.substr(6)));
        if (run.spriteName.empty()) return std::nullopt;
        return run;
    }
    return std::nullopt;
}

class Parser {
public:
    // Keeps only a view, so the caller's text must outlive the parser.
    explicit Parser(std::string_view text) : _text(text) {}

    std::vector<TextRun> Run() {
        std::size_t at = 0;
        while (at < _text.size()) {
            const std::size_t open = _text.find('<', at);
            if (open == std::string_view::npos) {
                AddText(_text.substr(at));
                break;
            }
            AddText(_text.substr(at, open - at));
            // The first '>' ends the tag, even one inside quotes.
            const std::size_t close = _text.find('>', open);
            if (close == std::string_view::npos) {
                AddText(_text.substr(open));
                break;
            }
            const std::string_view tag = _text.substr(open, close - open + 1);
            if (!ApplyTag(tag.substr(1, tag.size() - 2))) AddText(tag);
            at = close + 1;
        }
        // Moves the runs out, so a parser is good for one Run.
        return std::move(_runs);
    }

private:
    bool ApplyTag(std::string_view body) {
        if (body.starts_with("sprite")) {
            auto sprite = ParseSprite(body.substr(6));
            if (!sprite) return false;
            sprite->link = _link;
            _runs.push_back(std::move(*sprite));
            return true;
        }
        if (body.starts_with("link=")) {
            // Links do not nest: a second opening tag replaces the first, and one closing tag ends
            // both. A link left open reaches to the end of the text.
            _link = std::string(Unquote(body.substr(5)));
            return true;
        }
        if (body == "/link") {
            _link.clear();
            return true;
        }
        return false;
    }

    void AddText(std::string_view text) {
        if (text.empty()) return;
        // Joins neighbouring text under the same link: "a<b>c" arrives as "a", "<b>" and "c" but
        // ends as one run.
        if (!_runs.empty() && _runs.back().kind == TextRun::Kind::Text && _runs.back().link == _link) {
            _runs.back().text += text;
            return;
        }
        TextRun run;
        run.text = std::string(text);
        run.link = _link;
        _runs.push_back(std::move(run));
    }

    std::string_view _text;
    std::vector<TextRun> _runs;
    std::string _link;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    return Parser(text).Run();
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string plain;
    for (const TextRun& run : runs) plain += run.text;
    return plain;
}

}  // namespace Velmo::Engine
