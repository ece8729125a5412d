/*
 * Tests the shorthand operators for filtering null or boolean values and for pairing two streams.
 * The filters run on Of, which emits during Subscribe; the pairing forms use subjects, so the test
 * decides which side speaks first. Each group feeds the same input to its variants, which differ
 * only in what they keep of a pair: both values, the left, the right or just a signal.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/streams/RxExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace Velmo::Common;
using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace {
using Ints = std::vector<int>;
}

TEST(RxExtensions, WhereNotNullAndWhereNullSplitPointersAndOptionals) {
    // Only its address matters. The element type of Of is written out below because &target and
    // nullptr have different types.
    int target = 1;
    Recorder<int*> notNull;
    Recorder<int*> null;
    (Of<int*>(&target, nullptr) | RxExtensions::WhereNotNull()).Subscribe(notNull.AsObserver());
    (Of<int*>(&target, nullptr) | RxExtensions::WhereNull()).Subscribe(null.AsObserver());
    EXPECT_EQ(notNull.Values(), (std::vector<int*>{&target}));
    EXPECT_EQ(null.Values(), (std::vector<int*>{nullptr}));

    Recorder<std::optional<int>> present;
    (Of(std::optional<int>(3), std::optional<int>()) | RxExtensions::WhereNotNull())
        .Subscribe(present.AsObserver());
    // The optional is passed on as it is, not unwrapped to an int.
    EXPECT_EQ(present.Values(), (std::vector<std::optional<int>>{3}));

    Recorder<std::shared_ptr<int>> owned;
    (Of(std::make_shared<int>(2), std::shared_ptr<int>()) | RxExtensions::WhereNull())
        .Subscribe(owned.AsObserver());
    // Must be an ASSERT: reading element 0 of an empty list below would be undefined.
    ASSERT_EQ(owned.Values().size(), 1u);
    EXPECT_EQ(owned.Values()[0], nullptr);
}

// A type that cannot be null is never taken for null, and so the int 0 passes WhereNotNull just
// like 1.
TEST(RxExtensions, WhereNotNullAlwaysPassesAndWhereNullNeverPassesAPlainValue) {
    Recorder<int> notNull;
    Recorder<int> null;
    (Of(0, 1) | RxExtensions::WhereNotNull()).Subscribe(notNull.AsObserver());
    (Of(0, 1) | RxExtensions::WhereNull()).Subscribe(null.AsObserver());
    EXPECT_EQ(notNull.Values(), (Ints{0, 1}));
    EXPECT_TRUE(null.Values().empty());
}

// The two filters split the same input between them: true, false, true gives two values on one
// side and one on the other.
TEST(RxExtensions, WhereTrueAndWhereFalseKeepOneSide) {
    Recorder<bool> trues;
    Recorder<bool> falses;
    (Of(true, false, true) | RxExtensions::WhereTrue()).Subscribe(trues.AsObserver());
    (Of(true, false, true) | RxExtensions::WhereFalse()).Subscribe(falses.AsObserver());
    EXPECT_EQ(trues.Values(), (std::vector<bool>{true, true}));
    EXPECT_EQ(falses.Values(), (std::vector<bool>{false}));
}

// Left 1 alone emits nothing; "a" completes the first pair, and left 2 pairs with the same "a"
// again. The right-hand form therefore records "a" twice: an emission is not suppressed because
// the selected side did not change.
TEST(RxExtensions, CombineLatestFormsEmitOnEitherSideOnceBothHaveEmitted) {
    Subject<int> left;
    Subject<std::string> right;
    Recorder<std::tuple<int, std::string>> tuples;
    Recorder<int> lefts;
    Recorder<std::string> rights;
    Recorder<Unit> units;
    (left | RxExtensions::CombineLatestToTuple(right)).Subscribe(tuples.AsObserver());
    (left | RxExtensions::CombineLatestSelectLeft(right)).Subscribe(lefts.AsObserver());
    (left | RxExtensions::CombineLatestSelectRight(right)).Subscribe(rights.AsObserver());
    (left | RxExtensions::CombineLatestSelectUnit(right)).Subscribe(units.AsObserver());
    left.OnNext(1);
    right.OnNext("a");
    left.OnNext(2);
    EXPECT_EQ(tuples.Values(), (std::vector<std::tuple<int, std::string>>{{1, "a"}, {2, "a"}}));
    EXPECT_EQ(lefts.Values(), (Ints{1, 2}));
    EXPECT_EQ(rights.Values(), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(units.Values().size(), 2u);
}

// Here only the source triggers. Its 1 is lost because right is still silent, "a" and "b" emit
// nothing themselves, and 2 takes the newest right value, "b".
TEST(RxExtensions, WithLatestFromFormsEmitOnlyOnSourceValuesAfterRightHasEmitted) {
    Subject<int> source;
    Subject<std::string> right;
    Recorder<std::tuple<int, std::string>> tuples;
    Recorder<int> lefts;
    Recorder<std::string> rights;
    (source | RxExtensions::WithLatestFromToTuple(right)).Subscribe(tuples.AsObserver());
    (source | RxExtensions::WithLatestFromSelectLeft(right)).Subscribe(lefts.AsObserver());
    (source | RxExtensions::WithLatestFromSelectRight(right)).Subscribe(rights.AsObserver());
    source.OnNext(1);
    right.OnNext("a");
    right.OnNext("b");
    source.OnNext(2);
    EXPECT_EQ(tuples.Values(), (std::vector<std::tuple<int, std::string>>{{2, "b"}}));
    EXPECT_EQ(lefts.Values(), (Ints{2}));
    EXPECT_EQ(rights.Values(), (std::vector<std::string>{"b"}));
}

TEST(RxExtensions, WithLatestFromSelectRightDropsASourceValueSilentlyWhileRightHasNotEmitted) {
    Subject<int> source;
    Subject<std::string> right;
    Recorder<std::string> rights;
    (source | RxExtensions::WithLatestFromSelectRight(right)).Subscribe(rights.AsObserver());
    source.OnNext(1);
    EXPECT_TRUE(rights.Values().empty());
    // Dropping the value is not an error or an end; the stream waits for right to speak.
    EXPECT_TRUE(rights.Open());
}

// The pair's members are spread into the result, giving {1, true, "r"} instead of a pair nested in
// a tuple. The BehaviorSubject supplies "r" on subscription, so the first source value already
// gets through.
TEST(RxExtensions, WithLatestFromToTupleFlatFlattensASourceOfPairs) {
    Subject<std::pair<int, bool>> source;
    BehaviorSubject<std::string> right("r");
    Recorder<std::tuple<int, bool, std::string>> flat;
    (source | RxExtensions::WithLatestFromToTupleFlat(right)).Subscribe(flat.AsObserver());
    source.OnNext({1, true});
    EXPECT_EQ(flat.Values(), (std::vector<std::tuple<int, bool, std::string>>{{1, true, "r"}}));
}
