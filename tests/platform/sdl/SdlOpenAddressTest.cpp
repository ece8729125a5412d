// Opening an address never holds up the caller or the end: handlers run as processes of their
// own, here a stand-in for xdg-open whose behaviour is written in the address, and the opener
// only hears them end. One the system cannot open is reported on the main thread, through the
// frame loop's inbox.
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "platform/sdl/SdlOpenAddress.h"
#include "tests/support/InboxWaiter.h"
#include "tests/support/TempDir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Velmo::Sdl::SdlOpenAddress;

// A handler that says each start on a pipe the test reads, so the test knows what runs without
// waiting on a clock. "exit:N" ends with code N; "sleep:" runs on for half a minute; "after:PID"
// ends with code 4 once process PID is reaped, so that what PID's end told arrives first.
class FakeHandler {
public:
    FakeHandler() {
        mkfifo(Started().c_str(), 0600);
        // Held open for reading and writing from the start: a handler never waits for a reader,
        // and the pipe never reaches its end, which would drop a line written as a read closes.
        _pipe = open(Started().c_str(), O_RDWR | O_CLOEXEC);
        std::ofstream script(Program());
        script << "#!/bin/sh\n"
               << "exec 2>/dev/null\n"
               << "case \"$1\" in\n"
               << "  exit:*) echo \"$$\" > '" << Started().string() << "'; exit \"${1#exit:}\" ;;\n"
               << "  sleep:*) echo \"$$\" > '" << Started().string() << "'; exec sleep 30 ;;\n"
               << "  after:*) while [ -e \"/proc/${1#after:}\" ]; do sleep 0.01; done; exit 4 ;;\n"
               << "  *) echo \"$1\" > '" << Started().string() << "' ;;\n"
               << "esac\n";
        script.close();
        std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    }

    ~FakeHandler() { close(_pipe); }
    FakeHandler(const FakeHandler&) = delete;
    FakeHandler& operator=(const FakeHandler&) = delete;

    std::filesystem::path Program() const { return _dir.Path() / "xdg-open"; }
    // Blocks until `count` more handlers have said they started; what they said.
    std::vector<std::string> NextStarts(std::size_t count) {
        std::vector<std::string> said;
        while (said.size() < count) {
            const auto end = _unread.find('\n');
            if (end != std::string::npos) {
                said.push_back(_unread.substr(0, end));
                _unread.erase(0, end + 1);
                continue;
            }
            char bytes[256];
            const ssize_t got = read(_pipe, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            _unread.append(bytes, static_cast<std::size_t>(got));
        }
        return said;
    }
    std::string NextStart() {
        const auto said = NextStarts(1);
        return said.empty() ? std::string() : said.front();
    }

private:
    std::filesystem::path Started() const { return _dir.Path() / "started"; }

    Velmo::Testing::TempDir _dir;
    int _pipe = -1;
    std::string _unread;
};

struct OpenerWorld {
    Velmo::Engine::FrameLoop loop;
    Velmo::Testing::InboxWaiter waiter{loop};
    FakeHandler handler;
    std::unique_ptr<SdlOpenAddress> opener =
        std::make_unique<SdlOpenAddress>(loop.Inbox(), handler.Program());
    std::vector<std::string> unopened;
    Velmo::Common::Rx::ScopedDisposable told =
        opener->Unopened().Subscribe([this](const std::string& address) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            unopened.push_back(address);
        });
    std::thread::id mainThread = std::this_thread::get_id();

    void StepUntilTold(std::size_t count) {
        waiter.StepUntil([&] { return unopened.size() >= count; });
    }
};

TEST(SdlOpenAddress, OnlyAHandlerThatEndsInFailureTellsTheMainThreadTheAddressStaysUnopened) {
    struct Case {
        int code;
        bool told;
    };
    for (const Case c : {Case{0, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE("exit code " + std::to_string(c.code));
        Velmo::Engine::LogCapture log;
        OpenerWorld w;
        const std::string address = "exit:" + std::to_string(c.code);
        w.opener->Open(address);
        const std::string pid = w.handler.NextStart();
        const std::string after = "after:" + pid;
        w.opener->Open(after);
        w.StepUntilTold(c.told ? 2 : 1);
        EXPECT_EQ(w.unopened,
                  c.told ? (std::vector<std::string>{address, after}) : std::vector<std::string>{after});
        EXPECT_TRUE(log.Contains("found nothing to open it with (exit code 4)")) << log.AllText();
    }
}

TEST(SdlOpenAddress, AnAddressWithNoHandlerOnTheSystemIsLoggedAndToldUnopened) {
    Velmo::Engine::LogCapture log;
    Velmo::Engine::FrameLoop loop;
    Velmo::Testing::InboxWaiter waiter(loop);
    Velmo::Testing::TempDir empty;
    SdlOpenAddress opener(loop.Inbox(), (empty.Path() / "xdg-open").string());
    std::vector<std::string> unopened;
    auto told = opener.Unopened().Subscribe([&](const std::string& address) { unopened.push_back(address); });
    opener.Open("mailto:support@velmo.example");
    waiter.StepUntil([&] { return !unopened.empty(); });
    EXPECT_EQ(unopened, std::vector<std::string>{"mailto:support@velmo.example"});
    EXPECT_TRUE(log.Contains("Cannot open the address")) << log.AllText();
    told.Dispose();
}

// Were the end to wait for the handler, this test would last its half minute and find it reaped.
TEST(SdlOpenAddress, EndingTheOpenerLeavesAHandlerThatStillRunsToItself) {
    OpenerWorld w;
    w.opener->Open("sleep:");
    const pid_t pid = std::stoi(w.handler.NextStart());
    w.opener.reset();
    EXPECT_EQ(kill(pid, 0), 0) << "the handler still runs";
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid) << "the opener did not reap it";
    EXPECT_TRUE(WIFSIGNALED(status));
}

TEST(SdlOpenAddress, WhatIsStillWaitingAtTheEndIsStartedBeforeTheThreadEnds) {
    OpenerWorld w;
    w.opener->Open("https://store.example/3");
    w.opener->Open("https://store.example/4");
    w.opener.reset();
    const auto said = w.handler.NextStarts(2);
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()),
              (std::set<std::string>{"https://store.example/3", "https://store.example/4"}));
}

}  // namespace
