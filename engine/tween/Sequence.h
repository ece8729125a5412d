// A timeline of tweens, intervals and callbacks played as one tween. Build it before it first
// updates; from then on it is locked. A nested tween plays only with its sequence (it cannot be
// played, paused or killed on its own), and one that would loop forever runs once.
#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace Velmo::Engine {

class Sequence final : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    // Adds at the current end.
    Sequence& Append(Tween& tween);
    Sequence& Append(const std::shared_ptr<Tween>& tween) { return Append(*tween); }
    // Adds at the start time of the element or interval added last (0 when empty).
    Sequence& Join(Tween& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween) { return Join(*tween); }
    // Adds at `time` seconds from the start; the sequence grows to hold it.
    Sequence& Insert(float time, Tween& tween);
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween) { return Insert(time, *tween); }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    float Duration() const override { return static_cast<float>(static_cast<double>(_duration) / 1e6); }
    std::size_t ElementCount() const { return _elements.size(); }

protected:
    Micros LoopMicros() const override { return _duration; }
    void SeekLoop(Micros time, bool callbacks) override;
    void RewindLoop() override;

private:
    struct Element {
        Micros start;
        std::shared_ptr<Tween> tween;
        bool entered = false;
        bool done = false;
    };

    Sequence() = default;
    bool CanAdd(const Tween& tween) const;
    void Add(Micros start, Tween& tween);

    std::vector<Element> _elements;  // sorted by start time, insertion order among equals
    Micros _duration = 0;
    Micros _lastStart = 0;
    bool _locked = false;
};

}  // namespace Velmo::Engine
