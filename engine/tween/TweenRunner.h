// Plays the tweens of a frame loop: every frame it moves each playing tween on by the frame's
// engine time and drops the killed ones. Its frame system reports "busy" while a tween plays, so
// an idle front end keeps stepping. A tween made during a frame first moves in the next one.
// The latest runner alive on a thread is its current one, where Tweens:: factories put new tweens. It must
// not outlive its loop.
#pragma once

#include "engine/loop/CurrentOnThread.h"
#include "engine/tween/Tween.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace Velmo::Engine {

class FrameLoop;

class TweenRunner {
public:
    explicit TweenRunner(FrameLoop& loop);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    static TweenRunner& Current();
    static bool HasCurrent();

    void Add(std::shared_ptr<Tween> tween);
    // Kills every tween made for `target`; returns how many.
    int Kill(const void* target, bool complete = false);

    // Tweens that are alive and not inside a sequence, paused ones included.
    std::size_t ActiveCount() const;
    bool IsBusy() const;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        std::int64_t addedInFrame;
    };

    bool Step(std::int64_t frame, std::chrono::microseconds elapsed);
    void DropFinished();

    FrameLoop& _loop;
    std::uint64_t _system = 0;
    std::vector<Entry> _tweens;
    CurrentOnThread<TweenRunner> _current{*this};
};

}  // namespace Velmo::Engine
