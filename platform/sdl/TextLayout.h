// Places a label's runs in its rectangle: words and inline sprites on lines, wrapped at spaces
// (a word longer than the line stays whole), explicit newlines kept, then aligned. Works in the
// label's local units; the font is reached only through the metrics, so layout needs no SDL.
// Text that does not fit vertically overflows the rectangle, as labels do by default.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Sdl {

struct TextMetrics {
    std::function<float(std::string_view)> width;
    float lineHeight = 0;
    // Inline sprites are squares of this side, centred on their line.
    float spriteSize = 0;
};

struct TextPiece {
    Engine::TextRun::Kind kind = Engine::TextRun::Kind::Text;
    std::string text;
    std::string spriteName;
    int spriteIndex = -1;
    std::string link;
    // Local units, y up: text pieces span their line's height.
    Engine::Rect rect;
};

struct TextStyle {
    Engine::HorizontalAlignment horizontal = Engine::HorizontalAlignment::Center;
    Engine::VerticalAlignment vertical = Engine::VerticalAlignment::Middle;
    bool wordWrap = true;
};

std::vector<TextPiece> LayoutText(const std::vector<Engine::TextRun>& runs, const Engine::Rect& box,
                                  const TextStyle& style, const TextMetrics& metrics);

}  // namespace Velmo::Sdl
