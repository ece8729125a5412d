/*
 * Evaluates a gradient by sampling its colour keys and alpha keys separately and joining the
 * results. Sampling needs sorted, non-empty lists; the constructor that takes key lists ensures
 * both, and the other constructors delegate to it.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace Velmo::Engine {

namespace {

template <typename Key, typename Value, typename Read>
Value Sample(const std::vector<Key>& keys, float time, Read read) {
    if (time <= keys.front().time) return read(keys.front());
    if (time >= keys.back().time) return read(keys.back());
    // The two checks above leave a time with a key on either side. For keys at 0.2 and 0.6, time
    // 0.3 gives span 0.4 and t = 0.25.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    const auto before = after - 1;
    const float span = after->time - before->time;
    const float t = span > 0 ? (time - before->time) / span : 1.0F;
    return Lerp(read(*before), read(*after), t);
}

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times keep their given order. Two keys at 0.5 make a hard step:
    // the first ends the blend before it, the second starts the one after.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(Color color) : Gradient(color, color) {}

// Alpha is copied into its own keys because Evaluate overwrites the alpha of the sampled colour.
Gradient::Gradient(Color start, Color end) : Gradient({{0, start}, {1, end}}, {{0, start.a}, {1, end.a}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    if (_colorKeys.empty()) _colorKeys.push_back({0, Color::White()});
    if (_alphaKeys.empty()) _alphaKeys.push_back({0, 1});
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const Color rgb =
        Sample<GradientColorKey, Color>(_colorKeys, time, [](const auto& k) { return k.color; });
    const float alpha =
        Sample<GradientAlphaKey, float>(_alphaKeys, time, [](const auto& k) { return k.alpha; });
    return rgb.WithAlpha(alpha);
}

// With a single key, the first is also the last, so this changes the end colour too.
void Gradient::SetStartColor(Color color) {
    _colorKeys.front().color = color;
    _alphaKeys.front().alpha = color.a;
}

void Gradient::SetEndColor(Color color) {
    _colorKeys.back().color = color;
    _alphaKeys.back().alpha = color.a;
}

}  // namespace Velmo::Engine
