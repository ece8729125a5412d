/*
 * Runs one table of store behaviours against the in-memory store and the SQLite store through
 * ISettingsStore, so a case has to hold for both. A case changes a fresh store, then ExpectReads
 * checks a key with every getter. The same check runs again once the state has been saved and
 * brought back, through RevertToSaved in memory and through a second store on the same folder for
 * SQLite. Two more tests cover what only the memory store offers: reverting and forced save
 * failure.
 */
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

using namespace Velmo::Engine;
using Velmo::Testing::TempDir;

namespace {

// One behaviour of the store: what is done, then how `key` reads back with every type.
struct StoreCase {
    // Becomes part of the GoogleTest test name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(ISettingsStore&)> act;
    std::string key;
    bool has;
    // No case writes a default as its value, so -1 here means absent or of another type, and `has`
    // tells these two apart.
    int asInt;             // read with default -1
    float asFloat;         // read with default -1.5
    std::string asString;  // read with default "none"

    friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }
};

// The length is passed because the constructor from a plain literal would stop at the zero byte
// and keep just "a". The 8 bytes are a, 0, b, 0xff, 1, a space and the two bytes of a UTF-8 é.
const std::string kBytes("a\0b\xff\x01 \xc3\xa9", 8);
// Pasted into SQL text, the quote would end the literal and the rest would run as a statement that
// empties the table.
const std::string kSqlLikeKey = "k'); DELETE FROM settings; --";

const StoreCase kCases[] = {
    {"AbsentKeyReadsDefaults", [](ISettingsStore&) {}, "k", false, -1, -1.5f, "none"},
    {"IntReadsBackOtherTypesGiveDefaults", [](ISettingsStore& s) { s.SetInt("k", 42); }, "k", true, 42, -1.5f,
     "none"},
    {"IntExtremeValue", [](ISettingsStore& s) { s.SetInt("k", INT_MIN); }, "k", true, INT_MIN, -1.5f, "none"},
    {"FloatKeepsItsExactValue", [](ISettingsStore& s) { s.SetFloat("k", 0.1f); }, "k", true, -1, 0.1f,
     "none"},
    {"StringReplacesInt",
     [](ISettingsStore& s) {
         s.SetInt("k", 1);
         s.SetString("k", "text");
     },
     "k", true, -1, -1.5f, "text"},
    {"StringKeepsEveryByte", [](ISettingsStore& s) { s.SetString("k", kBytes); }, "k", true, -1, -1.5f,
     kBytes},
    {"EmptyStringIsAValue", [](ISettingsStore& s) { s.SetString("k", ""); }, "k", true, -1, -1.5f, ""},
    {"LaterWriteWins",
     [](ISettingsStore& s) {
         s.SetInt("k", 1);
         // Saving here makes the second write override a value that is already saved, not just one
         // still pending.
         s.Save();
         s.SetInt("k", 2);
     },
     "k", true, 2, -1.5f, "none"},
    {"DeletedKeyIsAbsent",
     [](ISettingsStore& s) {
         s.SetInt("k", 5);
         s.Save();
         s.DeleteKey("k");
     },
     "k", false, -1, -1.5f, "none"},
    {"KeyWrittenAgainAfterDelete",
     [](ISettingsStore& s) {
         s.SetInt("k", 5);
         // No save in between: set, delete and set again meet in one batch of pending changes, and
         // the old int must not come back beside the float.
         s.DeleteKey("k");
         s.SetFloat("k", 2.5f);
     },
     "k", true, -1, 2.5f, "none"},
    {"DeleteAllRemovesSavedKeys",
     [](ISettingsStore& s) {
         s.SetInt("a", 1);
         s.SetInt("k", 2);
         s.Save();
         s.DeleteAll();
     },
     "a", false, -1, -1.5f, "none"},
    {"WriteAfterDeleteAllKeepsOnlyNewValue",
     [](ISettingsStore& s) {
         s.SetInt("k", 2);
         s.Save();
         s.DeleteAll();
         s.SetInt("k", 3);
     },
     "k", true, 3, -1.5f, "none"},
    {"KeyThatLooksLikeSqlIsJustAKey",
     [](ISettingsStore& s) {
         // This second row is the witness: it would vanish if the key below were run as SQL. The
         // SQLite test looks for it after reopening.
         s.SetInt("other", 1);
         s.SetString(kSqlLikeKey, "x");
     },
     kSqlLikeKey, true, -1, -1.5f, "x"},
    {"Utf8Key", [](ISettingsStore& s) { s.SetInt("Menü/ü", 9); }, "Menü/ü", true, 9, -1.5f, "none"},
};

void ExpectReads(const ISettingsStore& store, const StoreCase& c) {
    EXPECT_EQ(store.HasKey(c.key), c.has);
    EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
    // Compares with ==, without a tolerance, so 0.1f has to come back as the identical float.
    EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "none"), c.asString);
}

class SettingsStoreCases : public testing::TestWithParam<StoreCase> {};

TEST_P(SettingsStoreCases, MemoryStoreLiveAndAfterRevertToSaved) {
    MemorySettingsStore store;
    GetParam().act(store);
    ExpectReads(store, GetParam());
    // Has to come before the revert, which would otherwise drop the changes the case has just
    // made.
    ASSERT_TRUE(store.Save());
    store.RevertToSaved();
    ExpectReads(store, GetParam());
}

TEST_P(SettingsStoreCases, SqliteStoreLiveAndAfterReopen) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Path());
        ASSERT_TRUE(store.IsOnDisk());
        GetParam().act(store);
        ExpectReads(store, GetParam());
        ASSERT_TRUE(store.Save());
    }
    const SqliteSettingsStore reopened(dir.Path());
    ExpectReads(reopened, GetParam());
    // Just one case writes "other", so it must exist there and be absent in the rest.
    EXPECT_EQ(reopened.HasKey("other"), GetParam().key == kSqlLikeKey);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsStoreCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

TEST(MemorySettingsStore, RevertToSavedDropsWhatWasNotSaved) {
    MemorySettingsStore store;
    store.SetInt("saved", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 2);
    store.DeleteKey("saved");
    // Two changes are pending here, a new key and the deletion of a saved one. The revert has to
    // undo both without counting as a save.
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.RevertToSaved();
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("unsaved"));
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST(MemorySettingsStore, FailingSaveReportsAnErrorAndKeepsChangesPending) {
    MemorySettingsStore store;
    store.SetSaveFails(true);
    store.SetInt("k", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
    EXPECT_TRUE(store.HasUnsavedChanges());
    // A failed save must leave the saved state as it was. The change stays pending, so the next
    // Save writes it without another SetInt.
    EXPECT_FALSE(store.Saved().Has("k"));
    store.SetSaveFails(false);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Saved().Has("k"));
}

}  // namespace
