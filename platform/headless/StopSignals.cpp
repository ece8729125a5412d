/*
 * Records the latest SIGINT or SIGTERM in one flag shared by the whole process, which the handler
 * writes and Raised reads.
 */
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
