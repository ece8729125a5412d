// A colour gradient over [0, 1]: colour keys and alpha keys blended linearly, as trails and
// particle systems use for their colour over length or lifetime.
#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Velmo::Engine {

struct GradientColorKey {
    float time = 0;
    Color color;  // alpha ignored: alpha has its own keys
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float time = 0;
    float alpha = 1;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

class Gradient {
public:
    // A gradient that is `color` everywhere.
    Gradient(Color color = Color::White());
    Gradient(Color start, Color end);
    // Keys are sorted by time; empty key lists mean white and opaque.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    // The colour of the first or last key, as "start" and "end" colours of a trail; setting one
    // rewrites that end's colour and alpha keys and leaves the keys in between alone.
    Color StartColor() const { return Evaluate(0); }
    Color EndColor() const { return Evaluate(1); }
    void SetStartColor(Color color);
    void SetEndColor(Color color);

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace Velmo::Engine
