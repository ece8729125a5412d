/*
 * Places tweens on a timeline sorted by start time and drives them from the sequence's own clock.
 * Append, Join and Insert pass through CanAdd and Add, which nest the tween and stretch the
 * duration. SeekLoop gives each element it has reached the time since that element's start, and
 * RewindLoop resets them for another loop. The first seek locks the timeline.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <limits>

namespace Velmo::Engine {

namespace {
// A zero-length element that runs a function when the sequence reaches it.
class CallbackTween final : public Tween {
public:
    static std::shared_ptr<CallbackTween> Create(std::function<void()> callback) {
        return std::shared_ptr<CallbackTween>(new CallbackTween(std::move(callback)));
    }
    float Duration() const override { return 0; }

protected:
    void SeekLoop(Micros, bool callbacks) override {
        // Runs once per loop of the sequence, because the element is marked done afterwards and
        // skipped until a rewind.
        if (callbacks && _callback) _callback();
    }
    void RewindLoop() override {}

private:
    explicit CallbackTween(std::function<void()> callback) : _callback(std::move(callback)) {}
    std::function<void()> _callback;
};
}  // namespace

std::shared_ptr<Sequence> Sequence::Create() {
    return std::shared_ptr<Sequence>(new Sequence());
}

Sequence& Sequence::Append(Tween& tween) {
    if (CanAdd(tween)) Add(_duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    if (CanAdd(tween)) Add(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    if (CanAdd(tween)) Add(ToMicros(time), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_locked) {
        Log::Warning("A sequence cannot change once it has started");
    } else {
        // An interval adds no element, but a following Join starts with it: after 2 s of content,
        // a 1 s interval leaves _lastStart at 2 s and the end at 3 s.
        _lastStart = _duration;
        _duration += ToMicros(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The temporary pointer lives until Append returns; by then Add has stored a shared pointer of
    // its own.
    return Append(*CallbackTween::Create(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    return Insert(time, *CallbackTween::Create(std::move(callback)));
}

bool Sequence::CanAdd(const Tween& tween) const {
    if (_locked) {
        Log::Warning("A sequence cannot change once it has started");
        return false;
    }
    if (&tween == this || tween.IsNested() || !tween.IsActive() || tween._loopTime > 0 || tween._loop > 0) {
        Log::Warning("A tween can join a sequence only once, before it has started");
        return false;
    }
    return true;
}

void Sequence::Add(Micros start, Tween& tween) {
    if (tween._loops == Endless) {
        Log::Warning("A tween inside a sequence cannot loop forever; it runs once");
        tween._loops = 1;
    }
    tween._parent = this;
    // upper_bound lands behind elements with the same start, so callbacks set for one moment run
    // in the order they were added.
    const auto at =
        std::upper_bound(_elements.begin(), _elements.end(), start,
                         [](Micros time, const Element& element) { return time < element.start; });
    _elements.insert(at, Element{start, tween.shared_from_this()});
    _lastStart = start;
    const Micros full = tween.FullMicros();
    // The sequence only grows: a 3 s tween at 2 s makes a 4 s sequence 5 s long, and a 1 s tween
    // there changes nothing. Comparing with the maximum less start avoids signed overflow.
    _duration = std::max(_duration, full > std::numeric_limits<Micros>::max() - start ? full : start + full);
}

void Sequence::SeekLoop(Micros time, bool callbacks) {
    _locked = true;
    for (auto& element : _elements) {
        // A callback of the element before may have killed this sequence.
        if (KillRequested()) return;
        if (element.start > time) break;
        if (element.done) continue;
        element.entered = true;
        // With the sequence at 2.5 s, an element that starts at 2 s is moved to 0.5 s of its own
        // time.
        element.tween->MoveToTotal(time - element.start, callbacks);
        element.done = element.tween->IsComplete();
    }
}

void Sequence::RewindLoop() {
    // Goes backwards so that, where two elements change the same thing, the one that started first
    // restores its start pose last.
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        if (!it->entered) continue;
        it->tween->ResetToStart();
        it->entered = false;
        it->done = false;
    }
}

}  // namespace Velmo::Engine
