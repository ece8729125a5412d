/*
 * Checks the typed preference streams against a settings store that the tests also fill and
 * inspect directly. A test usually puts raw values into the store, requests a stream by key,
 * records what it emits and then writes through Prefs(), so both sides of a write are visible: the
 * notification and the stored form. Strings and ints are stored as they are, longs and doubles as
 * text, booleans as the ints 0 and 1. The store keeps its current values apart from the last
 * committed ones, which Saved() returns, and a setter is expected to commit before the test looks
 * there.
 */
#include "core/rx/testing/Recorder.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"
#include "tests/features/user/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using ::testing::ElementsAre;
using Velmo::Common::PersistedKeys;
using Velmo::Common::Rx::Testing::Recorder;

namespace {

class PlayerPrefsStreamTest : public UserTest::PrefsTest {};

// Subscribing before the writes gives each recorder two values: the one read from the store and
// the one written later. The raw writes go around Prefs() to fix the stored form of each type,
// independent of the setters.
TEST_F(PlayerPrefsStreamTest, KeyStreamsStartWithTheStoredValueAndFollowEveryCommittedWrite) {
    store.SetString("s", "before");
    store.SetInt("i", 4);
    // Below the 32-bit range, so a long that passed through an int anywhere on its way would come
    // out changed.
    store.SetString("l", "-9000000000");
    store.SetString("d", "0.25");
    store.SetInt("b", 1);

    Recorder<std::string> text;
    Recorder<int> integer;
    Recorder<std::int64_t> wide;
    Recorder<double> real;
    Recorder<bool> flag;
    Prefs().GetStringStreamForKey("s").Subscribe(text.AsObserver());
    Prefs().GetIntStreamForKey("i").Subscribe(integer.AsObserver());
    Prefs().GetLongStreamForKey("l", 7).Subscribe(wide.AsObserver());
    Prefs().GetDoubleStreamForKey("d", 7).Subscribe(real.AsObserver());
    Prefs().GetBoolStreamForKey("b", false).Subscribe(flag.AsObserver());

    // Taken after the raw writes and the subscriptions, so the difference of 5 means exactly one
    // save for each of the five setters.
    const int savesBefore = store.SaveCount();
    Prefs().SetStringValue("s", "after");
    Prefs().SetIntValue("i", -3);
    Prefs().SetLongValue("l", std::numeric_limits<std::int64_t>::max());
    Prefs().SetDoubleValue("d", 0.1);
    Prefs().SetBoolValue("b", false);

    EXPECT_THAT(text.Values(), ElementsAre("before", "after"));
    EXPECT_THAT(integer.Values(), ElementsAre(4, -3));
    EXPECT_THAT(wide.Values(), ElementsAre(-9000000000, std::numeric_limits<std::int64_t>::max()));
    EXPECT_THAT(real.Values(), ElementsAre(0.25, 0.1));
    EXPECT_THAT(flag.Values(), ElementsAre(true, false));
    EXPECT_EQ(store.SaveCount(), savesBefore + 5);
    EXPECT_FALSE(store.HasUnsavedChanges());
    const auto& saved = store.Saved();
    EXPECT_EQ(saved.GetString("s", ""), "after");
    EXPECT_EQ(saved.Get<int>("i", 0), -3);
    EXPECT_EQ(saved.GetString("l", ""), "9223372036854775807");
    EXPECT_EQ(saved.GetString("d", ""), "0.1");
    // The default 9 tells a stored false, which is 0, from a key that was never written.
    EXPECT_EQ(saved.Get<int>("b", 9), 0);
}

// String and int streams take no default here and start with an empty text and 0; the other three
// start with the default passed in the call.
TEST_F(PlayerPrefsStreamTest, AbsentKeysStartWithTheirDefaults) {
    Recorder<std::string> text;
    Recorder<int> integer;
    Recorder<std::int64_t> wide;
    Recorder<double> real;
    Recorder<bool> flag;
    Prefs().GetStringStreamForKey("s").Subscribe(text.AsObserver());
    Prefs().GetIntStreamForKey("i").Subscribe(integer.AsObserver());
    Prefs().GetLongStreamForKey("l", -1).Subscribe(wide.AsObserver());
    Prefs().GetDoubleStreamForKey("d", 1.5).Subscribe(real.AsObserver());
    Prefs().GetBoolStreamForKey("b", true).Subscribe(flag.AsObserver());
    EXPECT_THAT(text.Values(), ElementsAre(""));
    EXPECT_THAT(integer.Values(), ElementsAre(0));
    EXPECT_THAT(wide.Values(), ElementsAre(-1));
    EXPECT_THAT(real.Values(), ElementsAre(1.5));
    EXPECT_THAT(flag.Values(), ElementsAre(true));
}

// A boolean is stored as an int, so the int stream of the same key could show 1. It stays at 0
// because a write notifies by key and by type, not by stored form.
TEST_F(PlayerPrefsStreamTest, ABooleanWriteNotifiesOnlyBooleanStreamsOfTheKey) {
    Recorder<bool> sound;
    Recorder<int> soundAsInt;
    Recorder<bool> otherKey;
    Prefs().GetBoolStreamForKey(PersistedKeys::ToggleSound, false).Subscribe(sound.AsObserver());
    Prefs().GetIntStreamForKey(PersistedKeys::ToggleSound).Subscribe(soundAsInt.AsObserver());
    Prefs().GetBoolStreamForKey(PersistedKeys::ToggleVibration, false).Subscribe(otherKey.AsObserver());

    Prefs().SetBoolValue(PersistedKeys::ToggleSound, true);

    EXPECT_EQ(store.GetInt("ToggleSound", 0), 1);
    EXPECT_THAT(sound.Values(), ElementsAre(false, true));
    EXPECT_THAT(soundAsInt.Values(), ElementsAre(0));
    EXPECT_THAT(otherKey.Values(), ElementsAre(false));
}

TEST_F(PlayerPrefsStreamTest, TheInitialValueIsReadWhenTheStreamIsRequestedNotWhenSubscribed) {
    Prefs().SetIntValue("ltk", 2);
    auto stream = Prefs().GetIntStreamForKey("ltk");
    // Goes straight to the store, so no stream hears of it. The subscriber gets the 2 read when
    // the stream was requested; a read at subscription would give 5.
    store.SetInt("ltk", 5);
    Recorder<int> seen;
    stream.Subscribe(seen.AsObserver());
    EXPECT_THAT(seen.Values(), ElementsAre(2));
}

TEST_F(PlayerPrefsStreamTest, NumbersStoredAsTextThatDoNotParseReadAsTheDefault) {
    // The whole text must be a number: trailing letters, a leading space and a fraction are all
    // refused rather than read in part. The last one has 20 digits, more than the largest 64-bit
    // value, and gives the default instead of a clamped number.
    for (const char* text : {"", "12abc", "abc", " 12", "1.5", "99999999999999999999"}) {
        store.SetString("ar_cdsk", text);
        EXPECT_EQ(Prefs().GetLongValue("ar_cdsk", -7), -7) << '"' << text << '"';
    }
    store.SetInt("ar_cdsk", 12);
    EXPECT_EQ(Prefs().GetLongValue("ar_cdsk", -7), -7) << "an int is not the long's text form";

    Recorder<double> real;
    // A decimal comma is not accepted: reading up to the comma would give 1 and a comma locale
    // 1.5, but the default 2.5 is expected.
    store.SetString("d", "1,5");
    Prefs().GetDoubleStreamForKey("d", 2.5).Subscribe(real.AsObserver());
    EXPECT_THAT(real.Values(), ElementsAre(2.5));
}

// Traced from an absent key: 0 becomes 1 and returns 0, 1 becomes 2 and returns 1, 2 becomes 1 and
// returns 2. The stream shows the new values, the calls return the old ones.
TEST_F(PlayerPrefsStreamTest, IncreaseAndDecreaseReturnTheValueBeforeTheChange) {
    Recorder<int> seen;
    Prefs().GetIntStreamForKey("issc").Subscribe(seen.AsObserver());
    EXPECT_EQ(Prefs().IncreaseIntValue("issc"), 0);
    EXPECT_EQ(store.Saved().Get<int>("issc", -1), 1);
    EXPECT_EQ(Prefs().IncreaseIntValue("issc"), 1);
    EXPECT_EQ(Prefs().DecreaseIntValue("issc"), 2);
    EXPECT_THAT(seen.Values(), ElementsAre(0, 1, 2, 1));
    EXPECT_EQ(Prefs().GetIntValue("issc", -1), 1);
    EXPECT_EQ(Prefs().GetIntValue("absent", -1), -1);
}

// The comparison is exact, so the stored text needs enough digits to restore the same double;
// 0.333333 for a third would fail.
TEST_F(PlayerPrefsStreamTest, DoublesReadBackExactly) {
    for (double value : {0.1, -1e-300, 123456789.125, 1.0 / 3.0, 1e21}) {
        Prefs().SetDoubleValue("d", value);
        Recorder<double> seen;
        Prefs().GetDoubleStreamForKey("d", 0).Subscribe(seen.AsObserver());
        EXPECT_THAT(seen.Values(), ElementsAre(value));
    }
}

// A failed save loses nothing in memory: the value is readable and announced, but absent from
// Saved() until a later save succeeds. Writing a different key is enough to commit it, since a
// save takes all pending changes.
TEST_F(PlayerPrefsStreamTest, AWriteThatCannotBeCommittedStaysReadableAndStillNotifies) {
    Recorder<int> seen;
    Prefs().GetIntStreamForKey("prp").Subscribe(seen.AsObserver());
    store.SetSaveFails(true);
    Prefs().SetIntValue("prp", 4);
    EXPECT_THAT(seen.Values(), ElementsAre(0, 4));
    EXPECT_EQ(Prefs().GetIntValue("prp", 0), 4);
    EXPECT_FALSE(store.Saved().Has("prp"));
    store.SetSaveFails(false);
    Prefs().SetIntValue("prp_s", 1);
    EXPECT_EQ(store.Saved().Get<int>("prp", 0), 4) << "the pending write goes with the next commit";
}

}  // namespace
