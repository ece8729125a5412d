/*
 * Starts one handler process per address on a worker thread, so callers only queue a string and
 * return. The mutex guards the queue and the stop flag, and an eventfd wakes the worker, which
 * otherwise sleeps in poll on that descriptor and one per running handler. A failed start or a
 * non-zero exit code travels back as a callback posted to the inbox.
 */
#include "platform/sdl/SdlOpenAddress.h"

#include "engine/log/Log.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Velmo::Sdl {

namespace {

int MakeWake() {
    const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) throw std::runtime_error(std::string("eventfd: ") + std::strerror(errno));
    return wake;
}

}  // namespace

SdlOpenAddress::SdlOpenAddress(Engine::MainThreadInbox& inbox, std::string handler)
    : _inbox(inbox),
      _link(std::make_shared<Link>(Link{this})),
      _handler(std::move(handler)),
      _wake(MakeWake()),
      _worker([this] { Work(); }) {}

// The flag is set before the wake so the worker finds it when it looks. Joining comes before close
// because the worker polls and reads that descriptor until it ends.
SdlOpenAddress::~SdlOpenAddress() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    Wake();
    _worker.join();
    close(_wake);
    _link->owner = nullptr;
}

void SdlOpenAddress::Open(std::string_view address) {
    {
        std::lock_guard lock(_mutex);
        _waiting.emplace_back(address);
    }
    Wake();
}

void SdlOpenAddress::Wake() {
    const std::uint64_t one = 1;
    // Only a full counter refuses, and then the thread is awake anyway.
    [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
}

void SdlOpenAddress::Work() {
    while (StartWaiting()) WaitForEnds();
}

bool SdlOpenAddress::StartWaiting() {
    std::uint64_t count = 0;
    // Drained before the queue is taken: an address added after the swap leaves its own wake
    // behind, so the next poll returns at once. In the reverse order that wake could be swallowed
    // and the address left waiting.
    [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
    std::deque<std::string> waiting;
    bool stopping = false;
    {
        std::lock_guard lock(_mutex);
        waiting.swap(_waiting);
        stopping = _stopping;
    }
    for (std::string& address : waiting) {
        std::string error;
        if (auto handler = HandlerProcess::Start(_handler, address, error)) {
            _running.push_back(std::move(*handler));
            continue;
        }
        Engine::Log::Warning("Cannot open the address: {}", error);
        TellUnopened(std::move(address));
    }
    return !stopping;
}

// Until a handler ends or the opener is woken; handlers are heard in the order they started.
void SdlOpenAddress::WaitForEnds() {
    std::vector<pollfd> watched{{_wake, POLLIN, 0}};
    for (const HandlerProcess& handler : _running) watched.push_back({handler.Descriptor(), POLLIN, 0});
    if (poll(watched.data(), watched.size(), -1) < 0) {
        if (errno != EINTR)
            Engine::Log::Error("Cannot wait for the address handlers: {}", std::strerror(errno));
        return;
    }
    std::vector<HandlerProcess> running;
    for (std::size_t i = 0; i < _running.size(); ++i) {
        // Entry 0 is the wake descriptor, so handler i sits at i + 1.
        if (watched[i + 1].revents != 0) {
            Hear(_running[i]);
        } else {
            running.push_back(std::move(_running[i]));
        }
    }
    _running = std::move(running);
}

void SdlOpenAddress::Hear(HandlerProcess& handler) {
    const auto code = handler.Reap();
    if (!code || *code == 0) return;
    Engine::Log::Warning("Cannot open the address: {} found nothing to open it with (exit code {})", _handler,
                         *code);
    TellUnopened(handler.Address());
}

void SdlOpenAddress::TellUnopened(std::string address) {
    // The callback shares ownership of the link, so it can still check the owner after the opener
    // is destroyed.
    _inbox.Post([link = _link, address = std::move(address)] {
        if (link->owner != nullptr) link->owner->_unopened.OnNext(address);
    });
}

}  // namespace Velmo::Sdl
