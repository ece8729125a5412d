// The game's application icon, drawn from a few shapes on a 64-unit square: a dark tile, a
// three-by-three board and the one path through it. Written as SVG, and rasterised to any size
// for the PNG icons of the desktop menus.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

class IconDrawing {
public:
    // Side of the drawing in SVG units.
    static constexpr double Side = 64;

    IconDrawing();

    std::string Svg() const;
    // Row-major RGBA bytes of a `size` x `size` image, each pixel averaged over 4 x 4 samples.
    std::vector<std::uint8_t> Rasterize(int size) const;

private:
    struct Point {
        double x;
        double y;
    };
    struct RoundRect {
        double x, y, side, radius;
        Velmo::Engine::Color color;
    };

    // The colour the topmost shape gives the point, transparent outside all of them.
    Velmo::Engine::Color ColorAt(Point p) const;

    std::vector<RoundRect> _rects;
    std::vector<Point> _path;
    double _pathWidth = 6;
    Velmo::Engine::Color _pathColor;
    double _startRadius = 5;
    Velmo::Engine::Color _startColor;
};
