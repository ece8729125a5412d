// Something that plays over time: a value tween or a sequence of them. It runs a loop of
// Duration() seconds Loops() times (Endless: forever), then completes: OnComplete runs and, with
// auto-kill (the default), the tween is killed. Tweens:: factories hand new tweens to the current
// TweenRunner (Create alone makes one that moves only when updated by hand); a tween added to a
// Sequence is driven by that sequence instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace Velmo::Engine {

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int Endless = -1;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Loop count; a negative count (Endless) loops forever and 0 counts as 1. Each loop starts
    // again from the values captured when the tween first started.
    Tween& SetLoops(int loops);
    Tween& SetAutoKill(bool autoKill);
    // An object the tween works on, so TweenRunner::Kill(target) can find it.
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);

    void Play();
    void Pause();
    // Jumps to the end (the end of the last loop, or of the current one when endless) without
    // running the callbacks inside a sequence, runs OnComplete, and kills it if auto-kill is on.
    // Asked from one of its own callbacks, it happens when the current update has finished.
    void Complete();
    // Stops it for good; with `complete`, Complete() runs first. Killing a killed tween does nothing.
    void Kill(bool complete = false);

    // Moves it on by `elapsed` play time. The runner calls this every frame; a paused, completed,
    // killed or nested tween does not move. Time is counted in whole microseconds, as engine time
    // is, so a tween ends exactly when engine time says. A tween that lasts no time completes on
    // its first update, whatever its loop count.
    void Update(std::chrono::microseconds elapsed) { Advance(elapsed.count()); }
    void Update(float seconds) { Advance(ToMicros(seconds)); }

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return _playing && !_killed && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    const void* Target() const { return _target; }
    int Loops() const { return _loops; }
    std::int64_t CompletedLoops() const { return _complete ? _loops : _loop; }
    // Seconds of one loop.
    virtual float Duration() const = 0;
    // Seconds of all loops; infinity when endless.
    float FullDuration() const;

protected:
    using Micros = std::int64_t;

    Tween() = default;

    static Micros ToMicros(float seconds);
    // One loop in microseconds, the time base of every tween.
    virtual Micros LoopMicros() const { return ToMicros(Duration()); }
    // Poses the tween at `time` within the current loop, a time at or after the last one posed.
    // `callbacks` is false while jumping to the end.
    virtual void SeekLoop(Micros time, bool callbacks) = 0;
    // Poses the start of a loop again, undoing the loop just played.
    virtual void RewindLoop() = 0;
    bool KillRequested() const { return _killed || _killPending; }

private:
    friend class Sequence;

    void Advance(Micros elapsed);
    // Moves forward to `time` within loop `loop`, finishing the loops in between.
    void MoveTo(std::int64_t loop, Micros time, bool callbacks);
    // Driven by a parent sequence: moves to `total` since the start of the first loop.
    void MoveToTotal(Micros total, bool callbacks);
    Micros FullMicros() const;
    // Back to before the first loop, keeping the captured start values.
    void ResetToStart();
    void Finish();
    bool IsEndless() const { return _loops == Endless; }

    std::function<void()> _onComplete;
    const void* _target = nullptr;
    Sequence* _parent = nullptr;
    int _loops = 1;
    std::int64_t _loop = 0;
    // Within (0, loop duration] once started: the end of a loop is posed before the next begins.
    Micros _loopTime = 0;
    bool _autoKill = true;
    bool _playing = true;
    bool _complete = false;
    bool _killed = false;
    bool _updating = false;
    bool _killPending = false;
    bool _completePending = false;
};

}  // namespace Velmo::Engine
