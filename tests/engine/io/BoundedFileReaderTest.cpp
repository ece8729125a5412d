/*
 * Checks that BoundedFileReader returns the text of a regular file up to a size limit, and that a
 * refusal comes with an error naming the path and the reason. Folders, FIFOs, sockets and devices
 * are refused by their kind, whereas a symbolic link is judged by what it points to. The special
 * files are created in a temporary folder, apart from the devices, which the system provides.
 */
#include "engine/io/BoundedFileReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Velmo::Engine::BoundedFileReader;
using Velmo::Testing::TempDir;
using Velmo::Testing::WriteBytes;

namespace {

TEST(BoundedFileReader, ReadsARegularFileUpToTheLimit) {
    TempDir dir;
    WriteBytes(dir.Path() / "exact", std::string(64, 'a'));
    // The limit is inclusive: 64 bytes pass with a limit of 64, and the 65 bytes of the next test
    // do not.
    const auto read = BoundedFileReader::Read(dir.Path() / "exact", 64);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.text, std::string(64, 'a'));
}

TEST(BoundedFileReader, RefusesAFileOverTheLimitNamingFileAndLimit) {
    TempDir dir;
    WriteBytes(dir.Path() / "big", std::string(65, 'a'));
    const auto read = BoundedFileReader::Read(dir.Path() / "big", 64);
    EXPECT_TRUE(read.text.empty());
    EXPECT_EQ(read.error, (dir.Path() / "big").string() + " is larger than the limit of 64 bytes");
}

struct NonRegularCase {
    const char* name;
    // Either a real path or a marker in braces, which the test replaces because the temporary
    // folder is not known until it runs.
    std::string path;
    std::string kind;
};

// Every one of these would block, never end or fail obscurely with a plain stream read.
class BoundedFileReaderRefuses : public testing::TestWithParam<NonRegularCase> {};

TEST_P(BoundedFileReaderRefuses, WhatIsNotARegularFile) {
    TempDir dir;
    const std::string fifo = (dir.Path() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = (dir.Path() / "socket").string();
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy() adds no terminator. The structure starts zeroed and the last byte is left out of the
    // copy, so the path stays terminated.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding alone creates the socket file, so there is no need to listen on it.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    std::string path = GetParam().path;
    if (path == "{dir}") path = dir.Path().string();
    if (path == "{fifo}") path = fifo;
    if (path == "{socket}") path = socketPath;
    // The limit of 1 MiB is ample, so the kind of file must be the reason for the refusal.
    // /dev/zero has no end to reach.
    const auto read = BoundedFileReader::Read(path, 1 << 20);
    close(sock);
    EXPECT_TRUE(read.text.empty());
    EXPECT_EQ(read.error, path + " is not a regular file (it is " + GetParam().kind + ")");
}

INSTANTIATE_TEST_SUITE_P(Inputs, BoundedFileReaderRefuses,
                         testing::Values(NonRegularCase{"folder", "{dir}", "a folder"},
                                         NonRegularCase{"fifo", "{fifo}", "a FIFO"},
                                         NonRegularCase{"socket", "{socket}", "a socket"},
                                         NonRegularCase{"zero", "/dev/zero", "a character device"},
                                         NonRegularCase{"urandom", "/dev/urandom", "a character device"}),
                         [](const auto& info) { return info.param.name; });

TEST(BoundedFileReader, ReadsThroughASymbolicLinkToARegularFile) {
    TempDir dir;
    WriteBytes(dir.Path() / "target", "text");
    std::filesystem::create_symlink(dir.Path() / "target", dir.Path() / "link");
    EXPECT_EQ(BoundedFileReader::Read(dir.Path() / "link", 16).text, "text");
}

TEST(BoundedFileReader, AMissingFileSaysSo) {
    TempDir dir;
    const auto read = BoundedFileReader::Read(dir.Path() / "missing", 16);
    // The words in parentheses are the system's own message for a path that does not exist.
    EXPECT_EQ(read.error,
              (dir.Path() / "missing").string() + ": cannot be opened (No such file or directory)");
}

}  // namespace
