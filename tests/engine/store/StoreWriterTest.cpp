// The disk store's commit path under faults: saves go through its writer thread, are reported
// once durable, and survive a lock held elsewhere, a full disk and a log lost after a crash.
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/InboxWaiter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <string>

using namespace Velmo::Engine;
using Velmo::Testing::InboxWaiter;
using Velmo::Testing::TempDir;

namespace {

// The waiter uses the loop, so the loop is declared first and destroyed last. Stores are locals of
// the test bodies and therefore go before the loop whose inbox they point to.
class StoreWriterTest : public testing::Test {
protected:
    std::filesystem::path File() const { return dir.Path() / SqliteSettingsStore::FileName; }
    void WaitForState(SqliteSettingsStore& store, SaveStatus::State state) {
        // Steps the loop until the state is reached, since the writer thread changes it some time
        // after Save has returned.
        waiter.StepUntil([&] { return store.Status().state == state; });
    }

    TempDir dir;
    FrameLoop loop;
    InboxWaiter waiter{loop};
};

// Another program's open write transaction on the store file.
class ForeignWriteLock {
public:
    explicit ForeignWriteLock(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &_db);
        // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first
        // write and leave the file unlocked.
        _held = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ForeignWriteLock() {
        Release();
        sqlite3_close(_db);
    }
    bool Held() const { return _held; }
    void Release() {
        // The exchange makes a second call do nothing, so a test may release early and the
        // destructor still rolls back just once.
        if (std::exchange(_held, false)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* _db = nullptr;
    bool _held = false;
};

// While alive, files of this process cannot grow past `bytes`, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process when a write passes the limit. Ignored, the
        // write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_old);
        // Lowers the soft limit only. With the hard limit unchanged, the destructor may raise it
        // again without special rights.
        rlimit limit{bytes, _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_old); }

private:
    rlimit _old{};
};

TEST_F(StoreWriterTest, ALockHeldElsewhereNeitherBlocksSaveNorLosesTheChangesItHolds) {
    SqliteSettingsStore store(dir.Path(), &loop.Inbox());
    // Taken after the store has opened, so the conflict hits the commit and not the opening.
    ForeignWriteLock lock(File());
    ASSERT_TRUE(lock.Held());
    LogCapture log;
    bool saved = false;
    store.SetInt("level", 4);
    ASSERT_TRUE(store.Save());
    store.WhenSaved([&] { saved = true; });
    WaitForState(store, SaveStatus::State::Locked);
    EXPECT_FALSE(saved) << "reported durable while another program held the lock";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is locked: another program holds")) << log.AllText();

    lock.Release();
    store.SetInt("credits", 7);
    ASSERT_TRUE(store.Save());
    // The callback was registered for the save of "level", so it can only fire once the change
    // held back by the lock has been written.
    waiter.StepUntil([&] { return saved; });
    EXPECT_TRUE(store.Status().Ok());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "saving works again"));
    // The callback covers the first save alone. Flush also waits for "credits" before the file is
    // read again.
    ASSERT_TRUE(store.Flush(std::chrono::seconds(10)));

    const SqliteSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("level"), 4);
    EXPECT_EQ(reopened.GetInt("credits"), 7);
}

TEST_F(StoreWriterTest, AFullDiskKeepsTheChangesAndReportsThemOnlyOnceARetryWritesThem) {
    SqliteSettingsStore store(dir.Path(), &loop.Inbox());
    store.SetInt("level", 1);
    // Gets the first value onto disk before the limit applies, so the failure below concerns the
    // large value alone.
    ASSERT_TRUE(store.Flush(std::chrono::seconds(10)));
    LogCapture log;
    bool saved = false;
    {
        FileSizeLimit full(16 * 1024);
        // 65536 bytes against a limit of 16384: the value fits neither in the log nor in the main
        // file.
        store.SetString("record", std::string(64 * 1024, 'r'));
        ASSERT_TRUE(store.Save());
        store.WhenSaved([&] { saved = true; });
        WaitForState(store, SaveStatus::State::Retrying);
        EXPECT_FALSE(saved);
        EXPECT_NE(store.Status().reason.find("disk"), std::string::npos) << store.Status().reason;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the changes are kept and saved again")) << log.AllText();
    }
    // The limit is lifted by now, so the commit that failed can succeed together with this new
    // change.
    store.SetInt("level", 2);
    ASSERT_TRUE(store.Save());
    waiter.StepUntil([&] { return saved; });
    EXPECT_TRUE(store.Status().Ok());
    ASSERT_TRUE(store.Flush(std::chrono::seconds(10)));

    const SqliteSettingsStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetString("record").size(), 64u * 1024);
    EXPECT_EQ(reopened.GetInt("level"), 2);
}

// A backup, or a cleaner, that keeps the main file without its log while the game runs or after
// it was killed.
TEST_F(StoreWriterTest, AfterACheckpointTheMainFileAloneHoldsEverySaveReported) {
    TempDir copy;
    SqliteSettingsStore store(dir.Path(), &loop.Inbox());
    bool saved = false;
    for (int level = 1; level <= 40; ++level) {
        store.SetInt("level", level);
        store.SetString("record", "record after level " + std::to_string(level));
        ASSERT_TRUE(store.Save());
    }
    // Requested before the callback is registered, so the callback also waits for the commits to
    // be moved from the log into the main file.
    store.Checkpoint();
    store.WhenSaved([&] { saved = true; });
    waiter.StepUntil([&] { return saved; });
    // Copies the main file and leaves the log behind. Level 40 can then be read from the copy only
    // if the checkpoint has put it there.
    std::filesystem::copy_file(File(), copy.Path() / SqliteSettingsStore::FileName);

    const SqliteSettingsStore restored(copy.Path());
    EXPECT_EQ(restored.GetInt("level"), 40);
    EXPECT_EQ(restored.GetString("record"), "record after level 40");
}

TEST_F(StoreWriterTest, SavesHandedOverTogetherAreReportedInOrderOnTheMainThread) {
    SqliteSettingsStore store(dir.Path(), &loop.Inbox());
    std::vector<int> reported;
    for (int i = 0; i < 20; ++i) {
        store.SetInt("key" + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
        // Callbacks run while the waiter steps the loop on this thread, so the vector needs no
        // lock.
        store.WhenSaved([&reported, i] { reported.push_back(i); });
    }
    waiter.StepUntil([&] { return reported.size() == 20; });
    for (int i = 0; i < 20; ++i) EXPECT_EQ(reported[static_cast<std::size_t>(i)], i);
    bool already = false;
    // With nothing pending, the callback runs before WhenSaved returns. Callers must be ready for
    // that, as no loop step happens in between.
    store.WhenSaved([&] { already = true; });
    EXPECT_TRUE(already) << "nothing was pending: it should run at once";
}

}  // namespace
