/*
 * Tests a queue that publishes its whole contents after each change. Add appends an item and
 * Consume removes one; each success emits the new list, while a refused call emits nothing. The
 * tests turn the emitted lists into plain ids so that they can be compared in one expression.
 */
#include "core/rx/testing/Recorder.h"
#include "core/streams/ProducerConsummerObservable.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;

namespace game {

struct Request {
    int id;
    // Items are matched by value: Consume({1}) finds a request added elsewhere as {1}, and a
    // second {1} counts as a duplicate.
    bool operator==(const Request&) const = default;
};
// Supplies the item text in the queue's warning, so {1} is reported as "request 1".
std::string ToString(const Request& request) {
    return fmt::format("request {}", request.id);
}

struct IRequestQueue : IProducerConsummerObservable<Request> {};
class RequestQueue final : public ProducerConsummerObservable<Request, IRequestQueue> {};

// Has no interface of its own and no ToString for its items; an int is written as it is.
class NumberQueue final : public ProducerConsummerObservable<int> {};

}  // namespace game

namespace {

std::vector<int> Ids(const std::vector<game::Request>& requests) {
    std::vector<int> ids;
    for (const auto& request : requests) ids.push_back(request.id);
    return ids;
}

// Stores the ids of each emitted list, one entry per emission. The observer captures this, so the
// object must stay in place while it is subscribed.
struct Snapshots {
    std::vector<std::vector<int>> lists;
    Observer<std::vector<game::Request>> AsObserver() {
        return Observer<std::vector<game::Request>>(
            [this](const std::vector<game::Request>& list) { lists.push_back(Ids(list)); });
    }
};

}  // namespace

TEST(ProducerConsummerObservable, PublishesTheWholeQueueInArrivalOrderAfterEveryChange) {
    game::RequestQueue queue;
    game::IRequestQueue& requests = queue;
    Snapshots seen;
    requests.Subscribe(seen.AsObserver());
    requests.Add({1});
    requests.Add({2});
    EXPECT_TRUE(requests.Consume({1}));
    EXPECT_EQ(seen.lists, (std::vector<std::vector<int>>{{1}, {1, 2}, {2}}));
}

TEST(ProducerConsummerObservable, RefusesADuplicateWithAWarningAndNoEmission) {
    LogCapture log;
    game::RequestQueue queue;
    Snapshots seen;
    // Added before the subscription, so that anything in seen could only come from the refused
    // Add.
    queue.Add({1});
    queue.Subscribe(seen.AsObserver());
    queue.Add({1});
    EXPECT_TRUE(seen.lists.empty());
    // The warning names the concrete class, not the interface or the base template.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "data request 1 already in queue game::RequestQueue"));

    game::NumberQueue numbers;
    numbers.Add(7);
    numbers.Add(7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "data 7 already in queue game::NumberQueue"));
}

TEST(ProducerConsummerObservable, ConsumingAnAbsentItemReturnsFalseWithoutEmitting) {
    game::RequestQueue queue;
    Snapshots seen;
    queue.Add({1});
    queue.Subscribe(seen.AsObserver());
    // The false result is the only sign that nothing was removed.
    EXPECT_FALSE(queue.Consume({2}));
    EXPECT_TRUE(seen.lists.empty());
}

// The queue does not replay: the list {1} is not sent on subscription, and the next change brings
// the full list {1, 2}.
TEST(ProducerConsummerObservable, GivesALateSubscriberNothingUntilTheNextChange) {
    game::RequestQueue queue;
    queue.Add({1});
    Snapshots seen;
    queue.Subscribe(seen.AsObserver());
    EXPECT_TRUE(seen.lists.empty());
    queue.Add({2});
    EXPECT_EQ(seen.lists, (std::vector<std::vector<int>>{{1, 2}}));
}

TEST(ProducerConsummerObservable, LetsASubscriberConsumeTheHeadWhileItIsNotified) {
    game::RequestQueue queue;
    std::vector<int> served;
    queue.Subscribe(Observer<std::vector<game::Request>>([&](const std::vector<game::Request>& list) {
        // Consume emits again from inside this handler, this time with an empty list, and front()
        // on that would be undefined.
        if (list.empty()) return;
        // A copy, so the item stays valid while Consume takes it out of the queue.
        const auto head = list.front();
        served.push_back(head.id);
        queue.Consume(head);
    }));
    queue.Add({1});
    queue.Add({2});
    EXPECT_EQ(served, (std::vector<int>{1, 2}));
}
