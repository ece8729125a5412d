/*
 * Keeps a tween's clock: elapsed time becomes a loop number and a time within that loop, which
 * MoveTo poses through the subclass's SeekLoop and RewindLoop. Advance moves a tween that stands
 * alone, while a parent sequence moves a nested one through MoveToTotal. Kill and Complete called
 * during Advance only set pending flags, which are carried out after the posing. A tween that
 * stands alone ends in Finish, which stops it, runs OnComplete and applies auto-kill.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmo::Engine {

namespace {
void WarnNested() {
    Log::Warning("A tween inside a sequence plays with its sequence");
}
}  // namespace

Tween::Micros Tween::ToMicros(float seconds) {
    // Written as a negation so that NaN counts as 0 too, like negative times.
    if (!(seconds > 0)) return 0;
    if (std::isinf(seconds)) return std::numeric_limits<Micros>::max();
    return std::llround(static_cast<double>(seconds) * 1e6);
}

Tween& Tween::SetLoops(int loops) {
    _loops = loops < 0 ? Endless : std::max(loops, 1);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (IsNested()) return WarnNested();
    _playing = true;
}

void Tween::Pause() {
    if (IsNested()) return WarnNested();
    _playing = false;
}

float Tween::FullDuration() const {
    if (IsEndless()) return std::numeric_limits<float>::infinity();
    return Duration() * static_cast<float>(_loops);
}

Tween::Micros Tween::FullMicros() const {
    const Micros loop = LoopMicros();
    if (IsEndless()) return std::numeric_limits<Micros>::max();
    // Dividing first finds an overflow before the multiplication could cause it; such a length is
    // held at the maximum.
    if (loop > 0 && _loops > std::numeric_limits<Micros>::max() / loop)
        return std::numeric_limits<Micros>::max();
    return loop * _loops;
}

void Tween::Advance(Micros elapsed) {
    if (_killed || !_playing || _complete || IsNested() || elapsed < 0) return;
    _updating = true;
    const Micros duration = LoopMicros();
    if (duration == 0) {
        MoveTo(_loop, 0, true);
        // A callback that asked for a kill keeps the tween from completing by itself; OnComplete
        // then runs only if the kill asked for it.
        _complete = !KillRequested();
    } else {
        const Micros time = _loopTime + elapsed;
        // Loop times run in (0, duration]: the end of a loop is posed before the next one begins.
        const Micros wholeLoops = time > duration ? (time - 1) / duration : 0;
        // With 1 s loops, 0.8 s plus 1.5 s makes 2.3 s: two loops on, at 0.3 s. Exactly 2 s is one
        // loop on, at 1 s.
        const std::int64_t loop = _loop + wholeLoops;
        const Micros loopTime = time - wholeLoops * duration;
        if (!IsEndless() && (loop >= _loops || (loop == _loops - 1 && loopTime == duration))) {
            MoveTo(_loops - 1, duration, true);
            _complete = !KillRequested();
        } else {
            MoveTo(loop, loopTime, true);
        }
    }
    _updating = false;
    // _updating is already off, so the Complete below acts at once instead of being put off again.
    // The kill comes last, because Complete does nothing on a killed tween.
    const bool killAsked = std::exchange(_killPending, false);
    const bool completeAsked = std::exchange(_completePending, false);
    if (_complete) {
        Finish();
    } else if (completeAsked) {
        Complete();
    }
    if (killAsked) {
        _killed = true;
        _playing = false;
    }
}

void Tween::MoveTo(std::int64_t loop, Micros time, bool callbacks) {
    // Each loop passed over is played to its end before it is rewound, so a long frame still runs
    // the callbacks in it.
    while (_loop < loop) {
        SeekLoop(LoopMicros(), callbacks);
        if (KillRequested()) return;
        RewindLoop();
        ++_loop;
        _loopTime = 0;
    }
    SeekLoop(time, callbacks);
    _loopTime = time;
}

void Tween::MoveToTotal(Micros total, bool callbacks) {
    if (_complete) return;
    const Micros duration = LoopMicros();
    if (duration == 0) {
        MoveTo(0, 0, callbacks);
        _complete = true;
    } else if (total >= FullMicros()) {
        MoveTo(_loops - 1, duration, callbacks);
        _complete = true;
    } else {
        // Three 1 s loops at a total of 2.5 s give loop 2 at 0.5 s; a total of 2 s gives loop 1 at
        // its end.
        const std::int64_t loop = total > 0 ? (total - 1) / duration : 0;
        MoveTo(loop, total - loop * duration, callbacks);
    }
    if (_complete && callbacks && _onComplete) {
        // Called through a copy, since the callback may replace _onComplete while it runs.
        const auto onComplete = _onComplete;
        onComplete();
    }
}

void Tween::ResetToStart() {
    RewindLoop();
    _loop = 0;
    _loopTime = 0;
    _complete = false;
}

void Tween::Complete() {
    if (_killed || _complete) return;
    if (IsNested()) return WarnNested();
    if (_updating) {
        _completePending = true;
        return;
    }
    // Only the current loop is posed to its end; the loops left are counted as done without being
    // played.
    SeekLoop(LoopMicros(), false);
    if (!IsEndless()) _loop = _loops - 1;
    _loopTime = LoopMicros();
    _complete = true;
    Finish();
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (IsNested()) return WarnNested();
    if (_updating) {
        _killPending = true;
        _completePending = _completePending || complete;
        return;
    }
    if (complete && !_complete) {
        // With auto-kill off, Finish leaves the kill to the lines below, and the setting is put
        // back afterwards.
        const bool autoKill = std::exchange(_autoKill, false);
        Complete();
        _autoKill = autoKill;
    }
    _killed = true;
    _playing = false;
}

void Tween::Finish() {
    _playing = false;
    if (_onComplete) {
        const auto onComplete = _onComplete;
        onComplete();
    }
    // Tested after the callback, so OnComplete still sees an active tween and can switch auto-kill
    // off.
    if (_autoKill) _killed = true;
}

}  // namespace Velmo::Engine
