/*
 * Pushes values from several worker threads through ObserveOnMainThread while the main thread
 * steps a FrameLoop. It checks that the handlers run on the main thread, that no value is lost and
 * that the values of one thread keep their order.
 */
#include "core/rx/Rx.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Velmo::Common::Rx;
using Velmo::Engine::FrameLoop;

namespace {
struct Tagged {
    int thread;
    int index;
};
}  // namespace

TEST(ObserveOnMainThread, HandsValuesFromManyThreadsToTheMainThreadInPerThreadOrder) {
    FrameLoop loop;
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    // Filled in when events is subscribed, so the workers may start only after that.
    Observer<Tagged> producer;
    auto events =
        Create<Tagged>([&](Observer<Tagged> observer) { producer = observer; }) | ObserveOnMainThread();

    const auto mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(Threads);
    // Neither this flag nor seen is locked, because the handlers are expected to run only on the
    // thread that steps the loop.
    bool offMainThread = false;
    bool completed = false;
    auto subscription = events.Subscribe({[&](const Tagged& tagged) {
                                              offMainThread =
                                                  offMainThread || std::this_thread::get_id() != mainThread;
                                              seen[tagged.thread].push_back(tagged.index);
                                          },
                                          [](std::exception_ptr) {}, [&] { completed = true; }});

    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) producer.OnNext({t, i});
            ++finished;
        });
    }
    while (finished.load() < Threads) loop.Step();
    for (auto& worker : workers) worker.join();
    // Sent after all workers have joined, so no value can follow it. The Step below delivers it
    // with whatever is still queued.
    std::thread([&] { producer.OnCompleted(); }).join();
    loop.Step();

    EXPECT_FALSE(offMainThread);
    EXPECT_TRUE(completed);
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) ASSERT_EQ(seen[t][i], i);
    }
    subscription.Dispose();
}
