/*
 * Checks that one owner at a time can hold a data folder, that a refused attempt explains itself
 * through the error text, and that it leaves the holder's lock file alone. The hold lasts as long
 * as the object that Acquire returns.
 */
#include "engine/io/DataFolderLock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>

using Velmo::Engine::DataFolderLock;
using Velmo::Testing::ReadBytes;
using Velmo::Testing::TempDir;

namespace {

TEST(DataFolderLock, ASecondOwnerIsRefusedNamingFolderAndHolderAndLeavesTheLockAsItWas) {
    TempDir dir;
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    const auto lockFile = dir.Path() / DataFolderLock::FileName;
    const std::string held = ReadBytes(lockFile);
    // The file holds the owner's process number and a newline, from which the refusal below names
    // the holder.
    EXPECT_EQ(held, std::to_string(getpid()) + "\n");
    // Kept to show that a refused attempt does not even rewrite the file with the same content.
    const auto heldTime = std::filesystem::last_write_time(lockFile);

    // This attempt comes from the same process, so the hold must be of a kind that also shuts out
    // its own process.
    EXPECT_FALSE(DataFolderLock::Acquire(dir.Path(), error));
    EXPECT_EQ(error, "the data folder " + dir.Path().string() + " is in use by another game (process " +
                         std::to_string(getpid()) + ")");
    EXPECT_EQ(ReadBytes(lockFile), held);
    EXPECT_EQ(std::filesystem::last_write_time(lockFile), heldTime);

    // Destroying the owner is what frees the folder.
    first.reset();
    error.clear();
    EXPECT_TRUE(DataFolderLock::Acquire(dir.Path(), error)) << error;
}

TEST(DataFolderLock, ALockFileThatIsNoRegularFileIsRefused) {
    TempDir dir;
    // A directory under the lock's name cannot be opened as a lock file.
    std::filesystem::create_directory(dir.Path() / DataFolderLock::FileName);
    std::string error;
    EXPECT_FALSE(DataFolderLock::Acquire(dir.Path(), error));
    EXPECT_NE(error.find("cannot lock the data folder " + dir.Path().string()), std::string::npos) << error;
}

// Deleting the lock file (a cleaner, a player) must not let a second game in beside the first.
TEST(DataFolderLock, TheHoldOutlivesItsLockFileBeingDeleted) {
    TempDir dir;
    std::string error;
    const std::optional<DataFolderLock> first = DataFolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first) << error;
    std::filesystem::remove(dir.Path() / DataFolderLock::FileName);
    // A new lock file could be created now, so the hold cannot rest on that file alone. Its
    // process number went with it, hence "process unknown".
    EXPECT_FALSE(DataFolderLock::Acquire(dir.Path(), error));
    EXPECT_EQ(error,
              "the data folder " + dir.Path().string() + " is in use by another game (process unknown)");
}

}  // namespace
