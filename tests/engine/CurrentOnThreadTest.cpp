/*
 * Checks that CurrentOnThread gives the latest object still alive, whichever goes first, using
 * services that register through a member of their own.
 */
#include "engine/loop/CurrentOnThread.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Velmo::Engine::CurrentOnThread;

struct Service {
    explicit Service(int number) : id(number) {}
    int id;
    // Declared after the id, so the number is set before the service can be found as current.
    CurrentOnThread<Service> current{*this};
};

int CurrentId() {
    const Service* service = CurrentOnThread<Service>::Get();
    return service != nullptr ? service->id : 0;
}

TEST(CurrentOnThread, TheLatestAliveIsCurrentWhicheverGoesFirst) {
    auto first = std::make_unique<Service>(1);
    {
        const Service second{2};
        EXPECT_EQ(CurrentId(), 2);
    }
    EXPECT_EQ(CurrentId(), 1) << "the one before is back once the later one goes";
    auto third = std::make_unique<Service>(3);
    first.reset();
    EXPECT_EQ(CurrentId(), 3) << "the earlier one going first leaves the later one current";
    third.reset();
    EXPECT_EQ(CurrentId(), 0);
}

}  // namespace
