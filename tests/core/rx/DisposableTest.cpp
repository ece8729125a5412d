/*
 * Checks the handles that run a clean-up action and the containers that hold such handles.
 * Counters captured by reference take the place of real resources, so a missing or repeated
 * clean-up shows up as a wrong number. Copies of a handle share one state, and a group or slot
 * that has been disposed also disposes what it is given later.
 */
#include "core/rx/disposables/Disposables.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velmo::Common::Rx;

TEST(Disposable, RunsItsActionOnceEvenWhenDisposedAgainFromInsideIt) {
    int runs = 0;
    Disposable disposable;
    // The action captures the variable, not its value, so the inner Dispose reaches the very state
    // that is running it. That state must count as disposed before the action starts, or the calls
    // would recurse.
    disposable = Disposable::Create([&] {
        ++runs;
        disposable.Dispose();
    });
    Disposable copy = disposable;
    disposable.Dispose();
    copy.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(copy.IsDisposed());
}

TEST(Disposable, AnEmptyHandleIsAlreadyDisposed) {
    Disposable empty;
    EXPECT_TRUE(empty.IsDisposed());
    empty.Dispose();
}

namespace {
// Has no guard against repeated calls, so a count of 1 means the weak handle passed on exactly one
// Dispose.
struct CountingState final : DisposableState {
    void Dispose() override { ++disposals; }
    bool IsDisposed() const override { return disposals > 0; }
    int disposals = 0;
};
}  // namespace

TEST(Disposable, AWeakHandleDisposesItsTargetWithoutKeepingItAlive) {
    auto target = std::make_shared<CountingState>();
    Disposable weak = Disposable::Weak(target);
    weak.Dispose();
    EXPECT_EQ(target->disposals, 1);

    auto gone = std::make_shared<CountingState>();
    Disposable late = Disposable::Weak(gone);
    // Observes the target without owning it, which shows that the weak handle did not keep it
    // alive after the reset.
    const std::weak_ptr<CountingState> watch = gone;
    gone.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(late.IsDisposed());
    late.Dispose();
}

TEST(CompositeDisposable, DisposesEveryMemberAndAnythingAddedAfterwards) {
    int runs = 0;
    CompositeDisposable group;
    group.Add(Disposable::Create([&] { ++runs; }));
    Disposable::Create([&] { ++runs; }).AddTo(group);
    group.Dispose();
    EXPECT_EQ(runs, 2);
    // The group is already disposed, so the new member's action runs inside Add.
    group.Add(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(group.IsDisposed());
}

TEST(CompositeDisposable, ClearDisposesTheMembersButStaysUsable) {
    int runs = 0;
    CompositeDisposable group;
    group.Add(Disposable::Create([&] { ++runs; }));
    group.Clear();
    // This member is still pending at the checks and runs when the group is destroyed; the counter
    // is declared first so that it outlives the group.
    group.Add(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(group.IsDisposed());
    EXPECT_EQ(group.Count(), 1u);
}

TEST(CompositeDisposable, IsDisposedWhenDestroyedAndThroughItsHandle) {
    int runs = 0;
    Disposable handle;
    {
        CompositeDisposable group;
        group.Add(Disposable::Create([&] { ++runs; }));
        // The handle outlives the group and must report its end without touching the destroyed
        // object.
        handle = group.AsDisposable();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handle.IsDisposed());

    CompositeDisposable nested;
    nested.Add(Disposable::Create([&] { ++runs; }));
    CompositeDisposable outer;
    outer.Add(nested.AsDisposable());
    outer.Dispose();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(nested.IsDisposed());
}

TEST(CompositeDisposable, AMemberMayAddToTheGroupWhileItIsDisposed) {
    int runs = 0;
    CompositeDisposable group;
    // Add is called again while the group is disposing its members, so the group must tolerate
    // re-entry and dispose the late member too.
    group.Add(Disposable::Create([&] { group.Add(Disposable::Create([&] { ++runs; })); }));
    group.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposable, DropsEndedMembersInsteadOfGrowingForever) {
    CompositeDisposable group;
    for (int i = 0; i < 1000; ++i) {
        auto member = Disposable::Create([] {});
        group.Add(member);
        member.Dispose();
    }
    // Ended members may linger for a while, so the bound is loose: fewer than 100 of the 1000
    // added.
    EXPECT_LT(group.Count(), 100u);
}

TEST(SerialDisposable, SettingANewSubscriptionDisposesThePreviousOne) {
    int first = 0;
    int second = 0;
    SerialDisposable slot;
    slot.Set(Disposable::Create([&] { ++first; }));
    slot.Set(Disposable::Create([&] { ++second; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    slot.Dispose();
    EXPECT_EQ(second, 1);
    int late = 0;
    slot.Set(Disposable::Create([&] { ++late; }));
    EXPECT_EQ(late, 1);
}

TEST(ScopedDisposable, DisposesAtTheEndOfItsScopeUnlessReleased) {
    int runs = 0;
    {
        ScopedDisposable scoped = Disposable::Create([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    Disposable released;
    {
        ScopedDisposable scoped = Disposable::Create([&] { ++runs; });
        // Release takes the handle out of the guard, so leaving the scope keeps the count at 1.
        released = scoped.Release();
    }
    EXPECT_EQ(runs, 1);
    released.Dispose();
    EXPECT_EQ(runs, 2);
}
