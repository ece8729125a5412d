/*
 * Checks how the consent answer is decided, stored and passed on. The answer lives under
 * "GdprState", 1 for yes and -1 for no; when it is absent, a "GUID" entry marks an existing
 * player, whom ShouldShow takes as having accepted. The tests prepare a store, make one call and
 * then read both the answer and what was committed. The analytics and ad network doubles write to
 * the log, so a LogCapture shows what they were told.
 */
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "features/startup/api/GDPR.h"
#include "platform/log/LogAdConsent.h"
#include "platform/log/LogAnalyticsUserProperties.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

using Velmo::Common::GDPR;
using Velmo::Engine::LogCapture;
using Velmo::Engine::MemorySettingsStore;

namespace {

// The store as a player left it: with or without a player record, with a stored answer or none.
MemorySettingsStore StoreWith(bool player, std::optional<int> state) {
    MemorySettingsStore store;
    if (player) store.SetString("GUID", "6f1e2d3c");
    if (state) store.SetInt("GdprState", *state);
    // Saving here leaves no pending changes, so any that a test finds afterwards come from the
    // call it makes.
    store.Save();
    return store;
}

}  // namespace

TEST(GDPR, ShouldShowOnlyOnAFirstLaunchAndTakesAnOldPlayerAsHavingAccepted) {
    struct Case {
        const char* name;
        bool player;
        std::optional<int> state;
        bool shows;
        std::optional<int> stateAfter;
        bool acceptedAfter;
    };
    // An old player without an answer gets 1 written and is not asked, while a first launch is
    // asked and nothing is written. A stored 0 counts as answered, so the question stays away, but
    // it is not consent.
    const Case cases[] = {
        {"first launch", false, std::nullopt, true, std::nullopt, false},
        {"player from before consent", true, std::nullopt, false, 1, true},
        {"answered yes", true, 1, false, 1, true},
        {"answered no", true, -1, false, -1, false},
        {"answered, no record yet", false, -1, false, -1, false},
        {"answered another int", true, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store = StoreWith(c.player, c.state);
        // Has to run before the checks below, because this call is what stores the 1 for an old
        // player.
        EXPECT_EQ(GDPR::ShouldShow(store), c.shows);
        EXPECT_EQ(store.HasKey("GdprState"), c.stateAfter.has_value());
        if (c.stateAfter) {
            // Reads the committed values, so an answer that was set but never saved would fail
            // here.
            EXPECT_EQ(store.Saved().Get<int>("GdprState", 0), *c.stateAfter);
        }
        EXPECT_EQ(GDPR::WasAccepted(store), c.acceptedAfter);
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
}

// The answer is stored as text where an int is expected. The key exists, so it must not pass for a
// missing one: with a player record that would turn it into a yes. The question is shown again and
// the text is left untouched.
TEST(GDPR, AnAnswerThatCannotBeReadIsAskedAgainAndLeftAsItIs) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "with a player record" : "without a player record");
        MemorySettingsStore store = StoreWith(player, std::nullopt);
        store.SetString("GdprState", "-1");
        store.Save();
        EXPECT_TRUE(GDPR::ShouldShow(store));
        EXPECT_EQ(store.GetString("GdprState"), "-1");
        EXPECT_FALSE(GDPR::WasAccepted(store));
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
}

TEST(GDPR, ARefusalTheStoreCannotReadIsNotTakenForAnOldPlayersConsent) {
    Velmo::Testing::TempDir dir;
    {
        // The inner scope closes this store before SQLite opens the same file directly below.
        Velmo::Engine::SqliteSettingsStore store(dir.Path());
        store.SetString("GUID", "6f1e2d3c");
        store.SetInt("GdprState", -1);
        ASSERT_TRUE(store.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / Velmo::Engine::SqliteSettingsStore::FileName).c_str(), &db),
              SQLITE_OK);
    // The quoted literal replaces the stored number with text. The GUID is still there, so
    // treating the unreadable answer as absent would turn this refusal into consent.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE settings SET value = '-1' WHERE key = 'GdprState'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    Velmo::Engine::SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(GDPR::ShouldShow(store));
    EXPECT_FALSE(GDPR::WasAccepted(store));
}

TEST(GDPR, SetAcceptedCommitsTheAnswerAndReportsHowItWasGiven) {
    struct Case {
        bool accepted;
        bool closed;
        int stored;
        const char* property;
    };
    // Closing the dialog changes the report for a yes, from Yes to Close. A refusal is reported as
    // No either way.
    const Case cases[] = {
        {true, false, 1, "SetUserProperty(gdpr, Yes)"},
        {true, true, 1, "SetUserProperty(gdpr, Close)"},
        {false, false, -1, "SetUserProperty(gdpr, No)"},
        {false, true, -1, "SetUserProperty(gdpr, No)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Starts from the opposite answer, so the test cannot pass unless SetAccepted really
        // overwrites it.
        MemorySettingsStore store = StoreWith(true, c.accepted ? -1 : 1);
        Velmo::Platform::LogAnalyticsUserProperties analytics;
        LogCapture log;
        GDPR::SetAccepted(store, analytics, c.accepted, c.closed);
        EXPECT_EQ(store.Saved().Get<int>("GdprState", 0), c.stored);
        EXPECT_EQ(GDPR::WasAccepted(store), c.accepted);
        // Exactly one line is allowed, so a second report would fail. The assertion also guards
        // the index used next.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, c.property);
    }
}

// With no stored answer the ad network must hear nothing at all, rather than a refusal; the null
// text in the table marks that case.
TEST(GDPR, SetStateTellsTheAdNetworkOnlyAStoredAnswer) {
    struct Case {
        std::optional<int> state;
        const char* told;
    };
    const Case cases[] = {
        {1, "Ad network consent: accepted"},
        {-1, "Ad network consent: declined"},
        {std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told ? c.told : "nothing stored");
        const MemorySettingsStore store = StoreWith(false, c.state);
        Velmo::Platform::LogAdConsent adConsent;
        LogCapture log;
        GDPR::SetState(store, adConsent);
        if (c.told) {
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].text, c.told);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}
