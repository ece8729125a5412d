#include "engine/ui/Label.h"

#include <algorithm>

namespace Velmo::Engine {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _runs = ParseRichText(_text);
}

bool Label::HasLinks() const {
    return std::any_of(_runs.begin(), _runs.end(), [](const TextRun& run) { return !run.link.empty(); });
}

}  // namespace Velmo::Engine
