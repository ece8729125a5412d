#include "platform/headless/StopSignals.h"

namespace Velmo::Headless {

namespace {

// A volatile sig_atomic_t can be written by a handler that interrupts its reader.
volatile std::sig_atomic_t raised = 0;

void Raise(int signal) {
    raised = signal;
}

}  // namespace

StopSignals::StopSignals() {
    raised = 0;
    struct sigaction action {};
    action.sa_handler = &Raise;
    // The first signal asks; a second one, sent to a run stuck where no loop reads the flag, ends the
    // process at once (what was committed to the store is already durable).
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

int StopSignals::Raised() {
    return raised;
}

}  // namespace Velmo::Headless
