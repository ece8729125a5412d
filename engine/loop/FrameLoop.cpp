/*
 * Every way of stepping goes through Run, which drains the inbox, lets the scheduler move time and
 * run its tasks, and then calls the systems. Run also records whether a system asked for more
 * frames, which WantsFrame reads later.
 */
#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cassert>

namespace Velmo::Engine {

FrameLoop::FrameLoop() = default;

FrameLoop::~FrameLoop() = default;

FrameLoop& FrameLoop::Current() {
    auto* current = CurrentOnThread<FrameLoop>::Get();
    assert(current != nullptr && "no FrameLoop is running");
    return *current;
}

bool FrameLoop::HasCurrent() {
    return CurrentOnThread<FrameLoop>::Get() != nullptr;
}

FrameLoop::SystemId FrameLoop::AddSystem(System system) {
    const SystemId id = _nextSystemId++;
    _systems.emplace_back(id, std::make_shared<System>(std::move(system)));
    return id;
}

void FrameLoop::RemoveSystem(SystemId id) {
    std::erase_if(_systems, [id](const auto& entry) { return entry.first == id; });
}

void FrameLoop::Step(Duration delta) {
    Run(delta, std::nullopt);
}

void FrameLoop::StepAfterSleep(Duration slept, Duration frame) {
    Run(slept, frame);
}

void FrameLoop::Run(Duration delta, std::optional<Duration> frameDelta) {
    // Drained before BeginFrame, so a NextFrame task queued from the inbox still runs in this
    // frame.
    _inbox.Drain();
    _scheduler.BeginFrame(_scheduler.Now() + delta, frameDelta);
    bool busy = false;
    // A snapshot: systems may add or remove systems (a scene built from a hook) while running.
    const auto systems = _systems;
    for (const auto& entry : systems) {
        // Skips a system that an earlier one removed in this same frame.
        const bool stillRegistered = std::any_of(_systems.begin(), _systems.end(),
                                                 [&](const auto& live) { return live.first == entry.first; });
        // The call stands left of || so that one busy system does not keep later ones from
        // running.
        if (stillRegistered) busy = (*entry.second)() || busy;
    }
    _systemsBusy = busy;
}

void FrameLoop::StepFrames(int frames, Duration delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void FrameLoop::Advance(Duration total, Duration delta) {
    // The last frame is cut to fit: 50000 in steps of 16667 runs as 16667, 16667 and 16666.
    const Duration end = _scheduler.Now() + total;
    while (_scheduler.Now() < end) Step(std::min(delta, end - _scheduler.Now()));
}

bool FrameLoop::WantsFrame() const {
    return _systemsBusy || _scheduler.HasFrameTasks() || !_inbox.Empty();
}

}  // namespace Velmo::Engine
