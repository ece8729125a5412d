// SIGINT and SIGTERM as a request to stop a run without a window (in a window SDL turns them into
// a quit event). While an instance lives the signals only raise a flag that the run loops read
// between frames, so the run ends normally and what it recorded is saved; a second signal ends the
// process.
#pragma once

#include <csignal>

namespace Velmo::Headless {

class StopSignals {
public:
    // Clears the flag and catches the signals; the handlers in place before come back at the end.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 when none did.
    static int Raised();

private:
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

}  // namespace Velmo::Headless
