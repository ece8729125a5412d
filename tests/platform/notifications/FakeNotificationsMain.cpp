// fake_notifications: the tests' notification service on the session bus of the environment, for
// trying the reminders by hand. Each notification is clicked as it comes (`--close`: closed
// unclicked); on SIGTERM or SIGINT it prints how many it was asked to show and the last one.
#include "tests/platform/notifications/FakeNotificationService.h"

#include <csignal>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    using Velmo::Testing::FakeNotificationService;
    const bool close = argc > 1 && std::strcmp(argv[1], "--close") == 0;
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    FakeNotificationService service(close ? FakeNotificationService::Answer::Close
                                          : FakeNotificationService::Answer::Click);
    if (!service.Ready()) {
        std::cerr << "fake_notifications: cannot serve org.freedesktop.Notifications\n";
        return 1;
    }
    std::cout << "fake_notifications: serving" << std::endl;
    int signal = 0;
    sigwait(&stop, &signal);
    std::cout << "Notify calls: " << service.Calls() << "\n";
    for (const auto& field : service.Shown()) std::cout << "  " << field << "\n";
    return 0;
}
