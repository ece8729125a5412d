/*
 * Runs the program one frame at a time. A step drains the inbox, moves the scheduler's clock on,
 * then calls the systems in the order they were added. A new loop becomes the current one and its
 * destructor restores the previous, so nested loops must be destroyed in reverse order.
 */
#include "engine/FrameLoop.h"

#include <cassert>

namespace Velmo::Engine {

namespace {
FrameLoop* current = nullptr;
}

FrameLoop::FrameLoop() : _previous(current) { current = this; }

FrameLoop::~FrameLoop() { current = _previous; }

FrameLoop& FrameLoop::Current() {
    assert(current != nullptr && "no FrameLoop is running");
    return *current;
}

bool FrameLoop::HasCurrent() { return current != nullptr; }

void FrameLoop::AddSystem(System system) { _systems.push_back(std::move(system)); }

void FrameLoop::Step(Duration delta) {
    _inbox.Drain();
    _scheduler.BeginFrame(_scheduler.Now() + delta);
    bool busy = false;
    // The call stands left of ||, so a busy system does not keep later ones from running.
    for (std::size_t i = 0; i < _systems.size(); ++i) busy = _systems[i]() || busy;
    _systemsBusy = busy;
}

void FrameLoop::StepFrames(int frames, Duration delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

// The last step is cut to fit: a total of 100 ms with a delta of 40 ms steps 40, 40 and 20.
void FrameLoop::Advance(Duration total, Duration delta) {
    const Duration end = _scheduler.Now() + total;
    while (_scheduler.Now() < end) Step(std::min(delta, end - _scheduler.Now()));
}

bool FrameLoop::WantsFrame() const { return _systemsBusy || _scheduler.HasFrameTasks() || !_inbox.Empty(); }

}  // namespace Velmo::Engine
