// The sprites the front end makes in code instead of loading pictures: "circle", "rounded_rect",
// "hand" (the tutorial's pointing hand), "credit" (the coin of the credit labels), "arrow"
// (pointing right) and "star". Edges are anti-aliased from signed distances. Shapes are white
// where they are meant to be tinted by their image's colour; the hand and the coin carry their
// own colours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Sdl {

struct PaintedSprite {
    int width = 0;
    int height = 0;
    // Rows from the top, four bytes per pixel: red, green, blue, alpha (not premultiplied).
    std::vector<std::uint8_t> rgba;

    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

class SpritePainter {
public:
    // The names it paints, in the order inline sprite tags count them (<sprite=0> is a circle); the
    // coin is 1, the index the credit labels' tags use.
    static const std::vector<std::string>& Names();
    static bool Knows(std::string_view name);

    // None for a name it does not paint. Sizes are clamped to 1..1024 pixels. The corner radius
    // (pixels) is used by "rounded_rect"; 0 gives a quarter of the shorter side.
    static std::optional<PaintedSprite> Paint(std::string_view name, int width, int height,
                                              float cornerRadius = 0);
};

}  // namespace Velmo::Sdl
