/*
 * Builds one small picture from fixed shapes and gives it out in two forms, SVG text and RGBA
 * pixels. The constructor fills in the rectangles, the nine path points and the colours; after
 * that the const methods only read them, so they can be called in any order. Svg writes the shapes
 * from the bottom up, rectangles, then path, then start dot, while ColorAt tests the dot and the
 * path first and blends the rectangles last, so a change of shape or order has to be made in both.
 * Rasterize knows no shapes itself and takes its colours from ColorAt.
 */
#include "game/look/IconDrawing.h"

#include "game/look/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using Velmo::Engine::Color;

namespace {

// Samples along one side of a pixel, so the cost grows with the square: 4 means 16 calls of
// ColorAt a pixel.
constexpr int Samples = 4;
constexpr double Cell = 15;
constexpr double Gap = 3;
// Centres the board: three cells of 15 and two gaps of 3 make 51 units, which leaves (64 - 51) / 2
// = 6.5 on either side.
constexpr double BoardOrigin = (IconDrawing::Side - 3 * Cell - 2 * Gap) / 2;

// Alpha is dropped, so a translucent colour needs its opacity written beside it, as Svg does for
// the rectangles. The clamp keeps a channel within two digits: 0.35 * 255 = 89.25 rounds to 89,
// written 59.
std::string Hex(const Color& c) {
    const auto channel = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(c.r), channel(c.g), channel(c.b));
}

// Squared distances throughout: the window's icon is drawn at start-up from 16 samples a pixel,
// and a square root per shape and sample was most of the time before the first frame.
double SquaredLength(double x, double y) {
    return x * x + y * y;
}

// Projects the point on the line through a and b; clamping t to 0..1 measures from the nearer end
// beyond the segment, which gives round caps and joints. The two ends must differ, or the division
// is by zero; neighbouring path points are 18 units apart.
double SegmentSquaredDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return SquaredLength(px - (ax + t * dx), py - (ay + t * dy));
}

}  // namespace

IconDrawing::IconDrawing() {
    const LoadingPalette loading;
    const BoardPalette board;
    // Pushed first so that it lies under the cells: it is the opaque ground their translucent
    // colour needs.
    _rects.push_back({2, 2, Side - 4, 13, loading.backdrop.color});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            _rects.push_back({BoardOrigin + column * (Cell + Gap), BoardOrigin + row * (Cell + Gap), Cell, 3,
                              board.tile.color.WithAlpha(0.16F)});
    }
    // The snake every board of three rows allows: along the top, back along the middle, along the bottom.
    const int order[9][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    // Each pair is column, then row. Cell centres fall on 14, 32 and 50, so {2, 1} becomes the
    // point (50, 32).
    for (const auto& cell : order)
        _path.push_back({BoardOrigin + cell[0] * (Cell + Gap) + Cell / 2,
                         BoardOrigin + cell[1] * (Cell + Gap) + Cell / 2});
    _pathColor = loading.accent.color;
    _startColor = loading.sheet.color;
}

std::string IconDrawing::Svg() const {
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{0}\" viewBox=\"0 0 {0} {0}\">\n",
        Side);
    for (const RoundRect& r : _rects) {
        svg += fmt::format(
            "  <rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" fill=\"{}\" "
            "fill-opacity=\"{:.2f}\"/>\n",
            r.x, r.y, r.side, r.side, r.radius, Hex(r.color), r.color.a);
    }
    std::string points;
    for (const Point& p : _path) points += fmt::format("{}{},{}", points.empty() ? "" : " ", p.x, p.y);
    svg += fmt::format(
        "  <polyline points=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{}\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"round\"/>\n",
        points, Hex(_pathColor), _pathWidth);
    svg += fmt::format("  <circle cx=\"{}\" cy=\"{}\" r=\"{}\" fill=\"{}\"/>\n", _path.front().x,
                       _path.front().y, _startRadius, Hex(_startColor));
    svg += "</svg>\n";
    return svg;
}

Color IconDrawing::ColorAt(Point p) const {
    // The dot lies over the path, so it is tested first. Both are returned unblended, which is
    // right only while their colours are opaque.
    if (SquaredLength(p.x - _path.front().x, p.y - _path.front().y) <= _startRadius * _startRadius)
        return _startColor;
    const double halfWidth = _pathWidth / 2;
    for (std::size_t i = 0; i + 1 < _path.size(); ++i) {
        const Point a = _path[i];
        const Point b = _path[i + 1];
        // Most samples are far from most segments: their box is cheaper than the projection.
        if (p.x < std::min(a.x, b.x) - halfWidth || p.x > std::max(a.x, b.x) + halfWidth ||
            p.y < std::min(a.y, b.y) - halfWidth || p.y > std::max(a.y, b.y) + halfWidth)
            continue;
        if (SegmentSquaredDistance(p.x, p.y, a.x, a.y, b.x, b.y) <= halfWidth * halfWidth) return _pathColor;
    }
    // Lays the rectangles over one another in list order. The formula is exact only if the shape
    // or what lies under it is opaque; that holds because the cells lie wholly inside the opaque
    // first rectangle.
    Color color = Color::Clear();
    for (const RoundRect& r : _rects) {
        // Distance outside the rectangle shrunk by its radius, which rounds the corners.
        const double qx = std::max(std::abs(p.x - (r.x + r.side / 2)) - (r.side / 2 - r.radius), 0.0);
        const double qy = std::max(std::abs(p.y - (r.y + r.side / 2)) - (r.side / 2 - r.radius), 0.0);
        // At the square corner of a cell both distances are 7.5 - 4.5 = 3, and 9 + 9 = 18 is more
        // than 3 * 3 = 9, so the point is outside.
        if (SquaredLength(qx, qy) > r.radius * r.radius) continue;
        const float a = r.color.a;
        color = {r.color.r * a + color.r * (1 - a), r.color.g * a + color.g * (1 - a),
                 r.color.b * a + color.b * (1 - a), a + color.a * (1 - a)};
    }
    return color;
}

std::vector<std::uint8_t> IconDrawing::Rasterize(int size) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    // Drawing units per pixel, 2 for a 32-pixel image. `size` must not be negative; 0 gives an
    // empty result.
    const double scale = Side / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Premultiplied sums, so that edges blend towards transparency and not towards black.
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < Samples; ++sy) {
                for (int sx = 0; sx < Samples; ++sx) {
                    // Samples sit in the middle of their sub-squares, at 0.125, 0.375, 0.625 and
                    // 0.875 of the pixel.
                    const Color c =
                        ColorAt({(x + (sx + 0.5) / Samples) * scale, (y + (sy + 0.5) / Samples) * scale});
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const auto at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                4;
            const auto byte = [](double v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            // Dividing by the summed alpha gives the straight colour back, and an uncovered pixel
            // avoids 0 / 0. With 8 of 16 samples opaque, the colour keeps its full strength and
            // the alpha is 8 / 16, byte 128.
            pixels[at + 0] = byte(a > 0 ? r / a : 0);
            pixels[at + 1] = byte(a > 0 ? g / a : 0);
            pixels[at + 2] = byte(a > 0 ? b / a : 0);
            pixels[at + 3] = byte(a / (Samples * Samples));
        }
    }
    return pixels;
}
