// Opens addresses with the desktop's handler for them (xdg-open: a browser, a mail program) from a
// thread of its own, in the order asked, and hears each handler end there without ever holding up
// the frame or the game's exit. One that nothing on the system could open (no handler, or the
// handler failed) comes back through the frame loop's inbox, as Unopened() on the main thread.
#pragma once

#include "core/rx/subjects/Subject.h"
#include "core/services/IOpenAddress.h"
#include "engine/loop/MainThreadInbox.h"
#include "platform/sdl/HandlerProcess.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmo::Sdl {

class SdlOpenAddress final : public Platform::IOpenAddress {
public:
    // `inbox` must outlive this. `handler` opens one address given as its one argument; it is
    // looked for on PATH unless it names a file.
    explicit SdlOpenAddress(Engine::MainThreadInbox& inbox, std::string handler = "xdg-open");
    // Starts the handlers of what is still waiting, then ends the thread at once: handlers that
    // still run are left to end on their own, and failures still in the inbox are dropped.
    ~SdlOpenAddress() override;
    SdlOpenAddress(const SdlOpenAddress&) = delete;
    SdlOpenAddress& operator=(const SdlOpenAddress&) = delete;

    void Open(std::string_view address) override;
    Common::Rx::Observable<std::string> Unopened() override { return _unopened.AsObservable(); }

private:
    // Tells a posted failure whether its opener still exists; main thread only.
    struct Link {
        SdlOpenAddress* owner = nullptr;
    };

    void Work();
    // False once the thread is to end.
    bool StartWaiting();
    void WaitForEnds();
    void Hear(HandlerProcess& handler);
    void TellUnopened(std::string address);
    void Wake();

    Engine::MainThreadInbox& _inbox;
    std::shared_ptr<Link> _link;
    Common::Rx::Subject<std::string> _unopened;
    const std::string _handler;
    // Readable while addresses wait or the thread is to end.
    const int _wake;
    std::mutex _mutex;
    std::deque<std::string> _waiting;
    bool _stopping = false;
    // The worker's own: handlers not yet heard ending.
    std::vector<HandlerProcess> _running;
    std::thread _worker;
};

}  // namespace Velmo::Sdl
