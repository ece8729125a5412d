/*
 * Drives tweens from a system registered with the frame loop, which calls Step with the frame
 * number and elapsed time. Step and Kill both walk a copy of the shared list, so callbacks can
 * change the list itself, and then drop dead entries.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Velmo::Engine {

namespace {
bool Dead(const std::shared_ptr<Tween>& tween) {
    // A nested tween counts as dead here because its sequence moves it; updating it here too would
    // advance it twice.
    return !tween->IsActive() || tween->IsNested();
}
}  // namespace

TweenRunner::TweenRunner(FrameLoop& loop) : _loop(loop) {
    _system = loop.AddSystem([this] {
        const Scheduler& scheduler = _loop.GetScheduler();
        // Rounds to whole microseconds: 0.0166667 s gives 16667, where truncation would give
        // 16666.
        const auto elapsed = std::chrono::microseconds(std::llround(scheduler.DeltaSeconds() * 1e6));
        return Step(scheduler.FrameCount(), elapsed);
    });
}

TweenRunner::~TweenRunner() {
    _loop.RemoveSystem(_system);
}

TweenRunner& TweenRunner::Current() {
    auto* current = CurrentOnThread<TweenRunner>::Get();
    assert(current != nullptr && "no TweenRunner is running");
    return *current;
}

bool TweenRunner::HasCurrent() {
    return CurrentOnThread<TweenRunner>::Get() != nullptr;
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) {
    // The frame stamp makes Step skip the rest of this frame: added in frame 7, first moved in
    // frame 8.
    _tweens.push_back({std::move(tween), _loop.GetScheduler().FrameCount()});
}

int TweenRunner::Kill(const void* target, bool complete) {
    int killed = 0;
    const auto tweens = _tweens;  // kill callbacks may add or kill tweens
    for (const auto& entry : tweens) {
        // Checked per entry, since an earlier kill's callback may have killed this one already.
        if (Dead(entry.tween) || entry.tween->Target() != target) continue;
        entry.tween->Kill(complete);
        ++killed;
    }
    DropFinished();
    return killed;
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const Entry& entry) { return !Dead(entry.tween); }));
}

bool TweenRunner::IsBusy() const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [](const Entry& entry) { return !Dead(entry.tween) && entry.tween->IsPlaying(); });
}

bool TweenRunner::Step(std::int64_t frame, std::chrono::microseconds elapsed) {
    const auto tweens = _tweens;  // callbacks may add, kill or drop tweens
    for (const auto& entry : tweens)
        if (entry.addedInFrame < frame && !Dead(entry.tween)) entry.tween->Update(elapsed);
    DropFinished();
    // Reads the live list, so tweens just added by callbacks count as busy.
    return IsBusy();
}

void TweenRunner::DropFinished() {
    std::erase_if(_tweens, [](const Entry& entry) { return Dead(entry.tween); });
}

}  // namespace Velmo::Engine
