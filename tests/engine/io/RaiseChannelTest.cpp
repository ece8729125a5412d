/*
 * Checks how a second launch asks the running game to come forward through a socket file in the
 * data folder. The channel answers on its own thread but only posts the raise to the inbox, and
 * the action runs when the main thread drains it.
 */
#include "engine/io/RaiseChannel.h"
#include "engine/loop/MainThreadInbox.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using Velmo::Engine::MainThreadInbox;
using Velmo::Engine::RaiseChannel;
using Velmo::Testing::TempDir;

namespace {

// The channel posts before it answers, so a request that was answered is in the inbox.
TEST(RaiseChannel, ASecondLaunchIsAnsweredAndTheRaiseRunsOnTheMainThread) {
    TempDir dir;
    MainThreadInbox inbox;
    int raised = 0;
    {
        RaiseChannel channel(dir.Path(), inbox, [&raised] { ++raised; });
        ASSERT_TRUE(channel.Listening());
        EXPECT_TRUE(std::filesystem::exists(dir.Path() / RaiseChannel::FileName));
        // Each call returns true once answered, so both requests are in the inbox before the
        // drain.
        ASSERT_TRUE(RaiseChannel::AskToRaise(dir.Path()));
        ASSERT_TRUE(RaiseChannel::AskToRaise(dir.Path()));
        EXPECT_EQ(raised, 0) << "nothing runs on the channel's thread";
        inbox.Drain();
        EXPECT_EQ(raised, 2);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / RaiseChannel::FileName)) << "the socket goes with it";
    // With the channel destroyed, asking fails instead of waiting for an answer.
    EXPECT_FALSE(RaiseChannel::AskToRaise(dir.Path())) << "nobody listens any more";
}

TEST(RaiseChannel, AFolderWithoutAGameOrWithAStaleSocketFileHasNobodyToAsk) {
    TempDir dir;
    EXPECT_FALSE(RaiseChannel::AskToRaise(dir.Path()));
    // An ordinary file in the socket's place cannot be connected to.
    std::ofstream(dir.Path() / RaiseChannel::FileName) << "left behind";
    EXPECT_FALSE(RaiseChannel::AskToRaise(dir.Path()));

    MainThreadInbox inbox;
    int raised = 0;
    RaiseChannel channel(dir.Path(), inbox, [&raised] { ++raised; });
    ASSERT_TRUE(channel.Listening()) << "a file left by a game that ended is replaced";
    ASSERT_TRUE(RaiseChannel::AskToRaise(dir.Path()));
    inbox.Drain();
    EXPECT_EQ(raised, 1);
}

TEST(RaiseChannel, APathTooLongForASocketIsRefusedQuietlyOnBothSides) {
    TempDir dir;
    // A socket address on Linux has room for 108 bytes of path, which this folder name alone
    // exceeds.
    const std::filesystem::path deep = dir.Path() / std::string(120, 'd');
    std::filesystem::create_directories(deep);
    MainThreadInbox inbox;
    const RaiseChannel channel(deep, inbox, [] {});
    EXPECT_FALSE(channel.Listening());
    EXPECT_FALSE(RaiseChannel::AskToRaise(deep));
}

}  // namespace
