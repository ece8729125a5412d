/*
 * Checks the operators that watch a stream without altering it, and the text conversion for single
 * values. Side effects and subscriber calls write to one shared list where their relative order
 * matters, and to counters where only the number of calls does. The tracing test reads the log
 * through a LogCapture, which is set up before the streams run.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "engine/log/Log.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using Velmo::Engine::IsDevelopmentBuild;
using Velmo::Engine::LogCapture;

namespace {
using Ints = std::vector<int>;
}

TEST(Do, RunsEachSideEffectBeforeTheNotificationGoesOn) {
    std::vector<std::string> order;
    // Only builds the stream; nothing is written to the list until Subscribe runs.
    auto tapped = Of(1, 2) | Do([&](int v) { order.push_back(fmt::format("do {}", v)); },
                                [&](std::exception_ptr) { order.push_back("do error"); },
                                [&] { order.push_back("do completed"); });
    tapped.Subscribe({[&](int v) { order.push_back(fmt::format("got {}", v)); }, [](std::exception_ptr) {},
                      [&] { order.push_back("got completed"); }});
    EXPECT_EQ(order,
              (std::vector<std::string>{"do 1", "got 1", "do 2", "got 2", "do completed", "got completed"}));
}

TEST(Do, TheSingleHandlerFormsSeeOnlyTheirNotification) {
    int nexts = 0;
    int errors = 0;
    int completions = 0;
    // Gives one value and then an error, so it never completes. The single completion counted
    // below therefore comes from the second stream, Of(1, 2).
    auto failing = Of(1) | Concat(Throw<int>(std::runtime_error("x")));
    (failing | DoOnNext([&](int) { ++nexts; }) | DoOnError([&](std::exception_ptr) { ++errors; }) |
     DoOnCompleted([&] {
         ++completions;
     })).Subscribe({[](int) {}, [](std::exception_ptr) {}});
    (Of(1, 2) | DoOnCompleted([&] { ++completions; })).Subscribe([](int) {});
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completions, 1);
}

TEST(DoOnSubscribe, RunsForEachSubscriberBeforeTheSourceIsSubscribed) {
    std::vector<std::string> order;
    // The factory runs on each subscription, so its entry marks the moment the source is
    // subscribed. Two subscribers give the pair of entries twice.
    auto source = Defer([&] {
                      order.push_back("source");
                      return Of(1);
                  }) |
                  DoOnSubscribe([&] { order.push_back("subscribe"); });
    source.Subscribe([](int) {});
    source.Subscribe([](int) {});
    EXPECT_EQ(order, (std::vector<std::string>{"subscribe", "source", "subscribe", "source"}));
}

TEST(Trace, LogsEveryNotificationWithItsLabelInDevelopmentBuildsAndChangesNothing) {
    LogCapture log;
    Subject<int> subject;
    Recorder<int> seen;
    auto subscription = (subject | Trace("Clicks")).Subscribe(seen.AsObserver());
    subject.OnNext(4);
    // Ends the first trace from outside, which is what produces its OnDispose line; the other two
    // streams end by themselves.
    subscription.Dispose();
    (Throw<int>(std::runtime_error("broken")) | Trace("Failing"))
        .Subscribe({[](int) {}, [](std::exception_ptr) {}});
    (Empty<int>() | Trace("Done")).Subscribe([](int) {});
    EXPECT_EQ(seen.Values(), (Ints{4}));
    const std::vector<std::string> expected = {"[Clicks] OnSubscribe", "[Clicks] OnNext(4)",
                                               "[Clicks] OnDispose", "[Failing] OnError(broken)",
                                               "[Done] OnCompleted()"};
    // Compares with the build kind instead of expecting true, so the test also demands that these
    // lines are absent outside development builds.
    for (const auto& line : expected) EXPECT_EQ(log.Contains(line), IsDevelopmentBuild()) << line;
    // A stream that completed on its own must not be logged as disposed as well.
    EXPECT_FALSE(log.Contains("[Done] OnDispose"));
}

namespace texts {
struct Cell {
    int x;
};
// Sits in the same namespace as Cell so that argument-dependent lookup finds it from ToText, whose
// header comes before this type.
std::string ToString(const Cell& cell) {
    return fmt::format("cell {}", cell.x);
}
// Has neither a ToString nor a formatter, which leaves ToText with the qualified type name in
// angle brackets.
struct Opaque {};
}  // namespace texts

TEST(ToText, PrefersToStringThenAFormatterThenTheTypeName) {
    EXPECT_EQ(ToText(texts::Cell{3}), "cell 3");
    EXPECT_EQ(ToText(12), "12");
    EXPECT_EQ(ToText(true), "true");
    EXPECT_EQ(ToText(Unit{}), "()");
    EXPECT_EQ(ToText(texts::Opaque{}), "<texts::Opaque>");
}
