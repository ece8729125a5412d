#include "engine/ui/Label.h"

#include <algorithm>

namespace Velmo::Engine {

void Label::SetText(std::string text) {
    if (text == _text && !_plain) return;
    _text = std::move(text);
    _runs = ParseRichText(_text);
    _plain = false;
}

void Label::SetPlainText(std::string text) {
    // A text field shows itself every frame it is typed in.
    if (_plain && text == _text) return;
    _text = std::move(text);
    _runs.assign(1, TextRun{TextRun::Kind::Text, _text, {}, -1, {}});
    _plain = true;
}

bool Label::HasLinks() const {
    return std::any_of(_runs.begin(), _runs.end(), [](const TextRun& run) { return !run.link.empty(); });
}

}  // namespace Velmo::Engine
