// Opening an address never holds up the caller (the frame): a handler that takes as long as a
// browser's start only delays the next address, which opens after it, in order.
#include "engine/log/Log.h"
#include "platform/sdl/SdlOpenAddress.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A system handler that opens nothing until the test lets it.
class HeldHandler {
public:
    // The returned function holds a pointer to this handler, so the handler must outlive the
    // SdlOpenAddress that calls it. The tests therefore declare the handler first.
    Velmo::Sdl::SdlOpenAddress::Opener Opener() {
        return [this](const std::string& address, std::string& error) {
            std::unique_lock lock(_mutex);
            // The predicate is checked before sleeping, so a Release that came earlier is not
            // missed. Once released, the handler stays open for later addresses.
            _changed.wait(lock, [this] { return _released; });
            // Recorded before the check for a bad address, so WaitFor counts the failed ones too.
            _opened.push_back(address);
            // One condition variable serves both the held handler and WaitFor, so every waiter is
            // woken and checks its own condition.
            _changed.notify_all();
            if (address.rfind("bad:", 0) == 0) {
                error = "no handler for it";
                return false;
            }
            return true;
        };
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    // Waits without a time limit, so the handler must be released and at least count addresses
    // handed over before this can return.
    std::vector<std::string> WaitFor(std::size_t count) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this, count] { return _opened.size() >= count; });
        return _opened;
    }
    std::vector<std::string> Opened() {
        std::lock_guard lock(_mutex);
        return _opened;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _released = false;
    std::vector<std::string> _opened;
};

TEST(SdlOpenAddress, ReturnsAtOnceWhileTheHandlerIsBusyThenOpensEachAddressInOrder) {
    HeldHandler handler;
    Velmo::Sdl::SdlOpenAddress openAddress(handler.Opener());
    openAddress.Open("https://store.example/1");
    openAddress.Open("mailto:support@velmo.example");
    // The handler cannot record anything before Release, so this holds however the threads happen
    // to be scheduled.
    EXPECT_TRUE(handler.Opened().empty()) << "the caller did not wait for the handler";
    handler.Release();
    EXPECT_EQ(handler.WaitFor(2),
              (std::vector<std::string>{"https://store.example/1", "mailto:support@velmo.example"}));
}

TEST(SdlOpenAddress, AnAddressTheSystemCannotOpenIsLoggedAndTheNextOneStillOpens) {
    Velmo::Engine::LogCapture log;
    HeldHandler handler;
    Velmo::Sdl::SdlOpenAddress openAddress(handler.Opener());
    handler.Release();
    openAddress.Open("bad:1");
    openAddress.Open("https://store.example/2");
    // The second address follows the first in order, so once it has arrived the failure of the
    // first has been dealt with and its warning can be looked for.
    EXPECT_EQ(handler.WaitFor(2), (std::vector<std::string>{"bad:1", "https://store.example/2"}));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Cannot open the address: no handler for it"))
        << log.AllText();
}

TEST(SdlOpenAddress, WhatIsStillWaitingAtTheEndIsOpenedBeforeTheThreadEnds) {
    HeldHandler handler;
    {
        Velmo::Sdl::SdlOpenAddress openAddress(handler.Opener());
        openAddress.Open("https://store.example/3");
        openAddress.Open("https://store.example/4");
        // Released before the scope ends, because the destructor opens what is still waiting and
        // would otherwise wait on a handler that stays held.
        handler.Release();
    }
    // Reads the list without waiting: the destructor has returned, so both addresses must already
    // be there.
    EXPECT_EQ(handler.Opened(),
              (std::vector<std::string>{"https://store.example/3", "https://store.example/4"}));
}

}  // namespace
