/*
 * Four threads post to one FrameLoop's inbox while the main thread steps it, and each thread's
 * tasks must all run in the order they were posted.
 */
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Velmo::Engine;

TEST(MainThreadInbox, TasksFromManyThreadsAllRunOnTheLoopInPerThreadOrder) {
    FrameLoop loop;
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    std::vector<std::vector<int>> seen(Threads);
    std::atomic<int> finished{0};
    std::vector<std::thread> producers;
    for (int t = 0; t < Threads; ++t) {
        producers.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) loop.Inbox().Post([&seen, t, i] { seen[t].push_back(i); });
            ++finished;
        });
    }
    while (finished.load() < Threads) loop.Step();
    for (auto& producer : producers) producer.join();
    // Tasks posted after the previous step drained the inbox, but before the counter reached four,
    // are still queued here.
    loop.Step();
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        for (int i = 0; i < PerThread; ++i) ASSERT_EQ(seen[t][i], i);
    }
}
