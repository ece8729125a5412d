/*
 * Checks the settings store against real files in temporary folders: what it saves, and what it
 * does when its file is damaged, foreign, linked, blocked or not writable. Most tests prepare the
 * folder, run a store in an inner block so that its destructor saves and closes, and then look at
 * the bytes, the log or a reopened store. An unreadable file is moved aside and replaced by a
 * fresh store, while a file that cannot be written is opened for reading only. A last test covers
 * the choice of the default data folder.
 */
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <regex>
#include <vector>

using namespace Velmo::Engine;
using Velmo::Testing::ReadBytes;
using Velmo::Testing::TempDir;
using Velmo::Testing::WriteBytes;

namespace {

std::filesystem::path StoreFile(const TempDir& dir) {
    return dir.Path() / SqliteSettingsStore::FileName;
}

// Goes to SQLite directly, past the store, to make states the store itself would not write. The
// assertions need a function returning void, and a failed one leaves only this function.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when there is none, which is how the foreign database comes about.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void WriteStoreWithManyKeys(const TempDir& dir) {
    SqliteSettingsStore store(dir.Path());
    // 300 values of 100 characters make at least 30000 bytes, well over the three pages of 4096
    // that the damage case needs.
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(store.Save());
}

std::vector<std::filesystem::path> AsideFiles(const TempDir& dir) {
    // The name ends in eight digits, a dash and six digits, with a counter at times. The whole
    // name must match, so a log moved along with its "-wal" ending is not counted.
    static const std::regex name(R"(settings\.sqlite3\.corrupt-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
    // A directory is listed in no fixed order.
    std::sort(found.begin(), found.end());
    return found;
}

struct UnreadableCase {
    const char* name;
    std::function<void(const TempDir&)> make;

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

// Each entry leaves a file the store must not use, from plain text to a sound database that
// belongs to another program or has a newer schema.
const UnreadableCase kUnreadable[] = {
    {"NotADatabase",
     [](const TempDir& d) { WriteBytes(StoreFile(d), "GUID=abc\nthis is not a database\n"); }},
    {"AnotherProgramsDatabase",
     [](const TempDir& d) { RunSql(StoreFile(d), "CREATE TABLE scores(name TEXT, points INTEGER);"); }},
    {"NewerSchemaVersion",
     [](const TempDir& d) {
         { SqliteSettingsStore(d.Path()).SetInt("k", 1); }
         // The temporary store above has already been destroyed, and so saved and closed, when the
         // version is raised.
         RunSql(StoreFile(d), "PRAGMA user_version = 2;");
     }},
    {"DamagedPages",
     [](const TempDir& d) {
         WriteStoreWithManyKeys(d);
         auto bytes = ReadBytes(StoreFile(d));
         // Keeps the overwritten range, which ends at byte 12288, inside the file.
         ASSERT_GT(bytes.size(), 3u * 4096);
         // Spares the first 4096 bytes, which hold SQLite's header. The file still looks like a
         // database, and the damage shows only when later pages are read.
         std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\xab');
         WriteBytes(StoreFile(d), bytes);
     }},
};

class UnreadableStoreFile : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableStoreFile, IsMovedAsideUntouchedAndAFreshStoreWorks) {
    TempDir dir;
    GetParam().make(dir);
    const auto original = ReadBytes(StoreFile(dir));
    LogCapture log;
    {
        SqliteSettingsStore store(dir.Path());
        EXPECT_TRUE(store.IsOnDisk());
        // The newer-version case did store "k", so this shows that nothing is taken over from the
        // refused file.
        EXPECT_FALSE(store.HasKey("k"));
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
    }
    const auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    // Compared as a plain truth value, so a failure does not print the whole binary content.
    EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the file moved aside differs from the one found";
    EXPECT_TRUE(log.Contains(LogLevel::Error, StoreFile(dir).string() + " is unreadable")) << log.AllText();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to " + aside[0].string())) << log.AllText();

    LogCapture reopenLog;
    const SqliteSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
    EXPECT_FALSE(reopenLog.Contains(LogLevel::Error, "")) << reopenLog.AllText();
    // Still one file: the fresh store was readable and was not moved aside in its turn.
    EXPECT_EQ(AsideFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStoreFile, testing::ValuesIn(kUnreadable),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// A damaged file keeps its log as found: a fresh store must never find, replay or reset it.
TEST(SqliteSettingsStore, ADamagedFileMovesAsideWithItsLogsAndTheFreshStoreStartsEmpty) {
    TempDir dir;
    WriteBytes(StoreFile(dir), "damaged main file");
    // SQLite looks for a log under the database's name with "-wal" added, so one left behind would
    // be met by the fresh database.
    WriteBytes(StoreFile(dir).string() + "-wal", "a log of the damaged file");
    {
        SqliteSettingsStore fresh(dir.Path());
        EXPECT_TRUE(fresh.IsOnDisk());
        fresh.SetInt("new", 1);
    }
    const auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "damaged main file");
    // The log keeps its ending after the new name, so the damaged pair stays together.
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "a log of the damaged file");
    EXPECT_EQ(SqliteSettingsStore(dir.Path()).GetInt("new"), 1);
}

// Where the store cannot write its log, the saved game still shows: it is read, never replaced.
// Folder names that mean something in a URI must not change which file is read.
TEST(SqliteSettingsStore, AStoreThatCannotBeWrittenOpensReadOnlyAndSavesNothing) {
    // In a URI the question mark starts the parameters, the hash ends the path and "%41" means the
    // letter A, so an unescaped second name would lead to another file or to a database in memory.
    for (const char* folder : {"saves", "saves?mode=memory#%41"}) {
        SCOPED_TRACE(folder);
        TempDir root;
        const auto dir = root.Path() / folder;
        const auto file = dir / SqliteSettingsStore::FileName;
        {
            SqliteSettingsStore store(dir);
            store.SetInt("progression", 41);
        }
        // A directory in the log's place stops SQLite from creating the log. Unlike removed write
        // permission, this also works when the tests run as root.
        std::filesystem::create_directory(file.string() + "-wal");
        const auto before = ReadBytes(file);
        LogCapture log;
        {
            SqliteSettingsStore store(dir);
            EXPECT_TRUE(store.IsOnDisk());
            EXPECT_EQ(store.Status().state, SaveStatus::State::ReadOnly);
            EXPECT_EQ(store.GetInt("progression"), 41);
            store.SetInt("progression", 42);
            EXPECT_FALSE(store.Save());
            // A zero timeout returns without waiting, and the change still counts as unsaved.
            EXPECT_FALSE(store.Flush(std::chrono::milliseconds(0)));
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "opened it read-only, nothing of this run is saved"))
            << log.AllText();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "1 change(s) of this run are not saved")) << log.AllText();
        EXPECT_TRUE(ReadBytes(file) == before);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root.Path()))
            names.push_back(entry.path().filename().string());
        // A path cut short at the question mark would leave a file named "saves" here.
        EXPECT_EQ(names, std::vector<std::string>{folder}) << "a file was created beside the data folder";
    }
}

struct LinkCase {
    const char* name;
    const char* suffix;
};

class LinkedStoreFile : public testing::TestWithParam<LinkCase> {};

// A link would have the store read or create files outside the data folder.
TEST_P(LinkedStoreFile, IsRefusedAndNothingIsWrittenAtItsTarget) {
    TempDir dir;
    TempDir elsewhere;
    const auto target = elsewhere.Path() / "target";
    // The target does not exist, so a store that followed the link and created a file would leave
    // it in the other folder. The suffix decides whether the database or one of SQLite's companion
    // files is the link.
    std::filesystem::create_symlink(target, StoreFile(dir).string() + GetParam().suffix);
    LogCapture log;
    {
        SqliteSettingsStore store(dir.Path());
        EXPECT_FALSE(store.IsOnDisk());
        EXPECT_EQ(store.Status().state, SaveStatus::State::Unsaved);
        store.SetInt("k", 1);
        // The store still accepts the value but must not claim to have saved it.
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is a symbolic link")) << log.AllText();
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.Path())) << "the store wrote through the link";
}

INSTANTIATE_TEST_SUITE_P(Files, LinkedStoreFile,
                         testing::Values(LinkCase{"Store", ""}, LinkCase{"Journal", "-journal"},
                                         LinkCase{"Log", "-wal"}, LinkCase{"SharedMemory", "-shm"}),
                         [](const testing::TestParamInfo<LinkCase>& info) { return info.param.name; });

// A FIFO would block SQLite's open for good; the game must start, refuse it and leave it there.
TEST_P(LinkedStoreFile, AFifoInItsPlaceIsRefusedWithoutOpeningIt) {
    TempDir dir;
    const auto fifo = StoreFile(dir).string() + GetParam().suffix;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    LogCapture log;
    {
        SqliteSettingsStore store(dir.Path());
        EXPECT_FALSE(store.IsOnDisk());
        // Only a FIFO in the place of the database itself must count as a found file. For the
        // companion files either answer passes.
        EXPECT_TRUE(store.FoundFile() || *GetParam().suffix != '\0');
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is a FIFO")) << log.AllText();
    // Opening for reading only has to refuse the FIFO as well, since a plain open to read could
    // block just the same.
    const SqliteSettingsStore reader(dir.Path(), SqliteSettingsStore::ReadOnly{});
    EXPECT_FALSE(reader.IsOnDisk());
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A listing reads what is there and changes nothing: a damaged file stays where it is, and a
// sound one is read without a log or index file made beside it.
TEST(SqliteSettingsStore, ReadingOnlyNeverMovesAsideOrWrites) {
    TempDir dir;
    WriteBytes(StoreFile(dir), "damaged main file");
    {
        const SqliteSettingsStore reader(dir.Path(), SqliteSettingsStore::ReadOnly{});
        EXPECT_TRUE(reader.FoundFile());
        EXPECT_FALSE(reader.IsOnDisk());
        // The reason is kept in the status, so a caller can show why the file was not read.
        EXPECT_NE(reader.Status().reason.find("not a database"), std::string::npos) << reader.Status().reason;
    }
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_EQ(ReadBytes(StoreFile(dir)), "damaged main file");

    // Makes room for the second half, which reads a sound file.
    std::filesystem::remove(StoreFile(dir));
    {
        SqliteSettingsStore store(dir.Path());
        store.SetInt("progression", 7);
    }
    const auto before = ReadBytes(StoreFile(dir));
    const SqliteSettingsStore reader(dir.Path(), SqliteSettingsStore::ReadOnly{});
    EXPECT_TRUE(reader.IsOnDisk());
    EXPECT_EQ(reader.GetInt("progression"), 7);
    // Counted while the reader is still open, when a log or index file would be there to see.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "a file was made beside it";
    EXPECT_TRUE(ReadBytes(StoreFile(dir)) == before);

    TempDir empty;
    // A folder that does not exist must not be created just by looking into it.
    const SqliteSettingsStore none(empty.Path() / "never", SqliteSettingsStore::ReadOnly{});
    EXPECT_FALSE(none.FoundFile());
    EXPECT_FALSE(std::filesystem::exists(empty.Path() / "never"));
}

// Both moves can fall in the same second and so get the same time in their names. The second must
// then take another name, or the first file would be lost.
TEST(SqliteSettingsStore, SecondUnreadableFileDoesNotReplaceTheFirstMovedAside) {
    TempDir dir;
    WriteBytes(StoreFile(dir), "first broken file");
    { SqliteSettingsStore store(dir.Path()); }
    WriteBytes(StoreFile(dir), "second broken file");
    { SqliteSettingsStore store(dir.Path()); }
    const auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));
}

// Nothing calls Save() here, so the values reach the disk through the destructor.
TEST(SqliteSettingsStore, ChangesNotYetSavedAreSavedWhenTheStoreCloses) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Path());
        store.SetInt("k", 7);
        store.SetString("s", "text");
    }
    const SqliteSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("k"), 7);
    EXPECT_EQ(reopened.GetString("s"), "text");
}

TEST(SqliteSettingsStore, UnusableDataFolderKeepsValuesInMemoryAndSaveReportsFailure) {
    TempDir dir;
    WriteBytes(dir.Path() / "blocker", "a file where the folder should be");
    LogCapture log;
    // No folder can be made below an ordinary file, whatever the user's permissions.
    SqliteSettingsStore store(dir.Path() / "blocker" / "velmo");
    EXPECT_FALSE(store.IsOnDisk());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot create the data folder")) << log.AllText();
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_FALSE(store.Save());
    // The message gives the number of changes at stake, here the single SetInt.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not open: 1 change(s) are kept in memory only"))
        << log.AllText();
    EXPECT_EQ(ReadBytes(dir.Path() / "blocker"), "a file where the folder should be");
}

TEST(SqliteSettingsStore, AValueOfUnknownFormIsPresentReadsAsTheDefaultAndStaysUntilWritten) {
    TempDir dir;
    {
        SqliteSettingsStore store(dir.Path());
        // Two keys get the same odd value later: one is left alone and the other is written again.
        store.SetInt("odd", 1);
        store.SetInt("fixed", 1);
        ASSERT_TRUE(store.Save());
    }
    // An int row holding text: not a form the store writes.
    RunSql(StoreFile(dir), "UPDATE settings SET value = '-1' WHERE key IN ('odd', 'fixed')");
    {
        LogCapture log;
        SqliteSettingsStore store(dir.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "its stored value has an unknown form"));
        EXPECT_TRUE(store.HasKey("odd"));
        // The default 5 is neither the 1 first stored nor the -1 put in its place, so it can come
        // only from the fallback.
        EXPECT_EQ(store.GetInt("odd", 5), 5);
        EXPECT_EQ(store.GetString("odd", "none"), "none");
        store.SetInt("fixed", 2);
        // Makes the save write other rows too, while "odd" has to come through untouched.
        store.SetInt("other", 3);
        ASSERT_TRUE(store.Save());
    }
    SqliteSettingsStore reopened(dir.Path());
    EXPECT_TRUE(reopened.HasKey("odd"));
    EXPECT_EQ(reopened.GetInt("fixed"), 2);
    // A key whose value cannot be read can still be deleted.
    reopened.DeleteKey("odd");
    EXPECT_FALSE(reopened.HasKey("odd"));
}

// Covers a store that never had a change and one whose only change is already saved.
TEST(SqliteSettingsStore, SaveWithNothingChangedSucceeds) {
    TempDir dir;
    SqliteSettingsStore store(dir.Path());
    EXPECT_TRUE(store.Save());
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.Save());
}

// Sets or unsets a variable for the length of a scope and then puts back what was there, including
// its absence.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : _name(name) {
        // Copied into a string, because the pointer from getenv may no longer hold the old value
        // after setenv.
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as the literals used here do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DefaultDataDir, FollowsXdgDataHomeWhenAbsoluteElseHomeLocalShare) {
    // Fixed for the whole test, so the expected paths do not depend on who runs it.
    const EnvironmentVariable home("HOME", "/home/player");
    const struct {
        const char* xdg;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/data/xdg/velmo"},
        {nullptr, "/home/player/.local/share/velmo"},
        {"", "/home/player/.local/share/velmo"},
        {"relative/dir", "/home/player/.local/share/velmo"},
    };
    for (const auto& c : cases) {
        // Lives for one case, and a null value unsets the variable. An empty or relative path
        // counts as unset, so "relative/dir" leads to the folder under HOME.
        const EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
