// A tween of one value through a getter and a setter: when it starts it reads the start value,
// then writes the eased blend towards the end value on every step.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace Velmo::Engine {

template <typename T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Turns the end value given into the one to reach, once the start value is known.
    using EndResolver = std::function<T(const T& start, const T& end)>;

    static std::shared_ptr<Tweener> Create(Getter getter, Setter setter, T end, float duration) {
        return std::shared_ptr<Tweener>(new Tweener(std::move(getter), std::move(setter), end, duration));
    }

    Tweener& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tweener& SetEndResolver(EndResolver resolver) {
        _resolveEnd = std::move(resolver);
        return *this;
    }

    float Duration() const override { return _duration; }
    bool HasStarted() const { return _started; }

protected:
    void SeekLoop(Micros time, bool) override {
        if (!_started) {
            _started = true;
            _start = _getter();
            if (_resolveEnd) _end = _resolveEnd(_start, _end);
        }
        const Micros duration = LoopMicros();
        const float progress =
            duration > 0 ? static_cast<float>(static_cast<double>(time) / static_cast<double>(duration))
                         : 1.0F;
        _setter(progress >= 1 ? _end : Lerp(_start, _end, Evaluate(_ease, progress)));
    }
    void RewindLoop() override {
        if (_started) _setter(_start);
    }

private:
    Tweener(Getter getter, Setter setter, T end, float duration)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _duration(std::max(duration, 0.0F)) {}

    Getter _getter;
    Setter _setter;
    EndResolver _resolveEnd;
    T _start{};
    T _end;
    float _duration;
    Ease _ease = DefaultEase;
    bool _started = false;
};

}  // namespace Velmo::Engine
