// Opens addresses with the system's handler for them (SDL_OpenURL: a browser, a mail program)
// on a thread of its own, since that may take as long as starting a browser and the game must
// never freeze; addresses are opened one at a time, in the order asked.
#pragma once

#include "core/services/IOpenAddress.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Velmo::Sdl {

class SdlOpenAddress final : public Platform::IOpenAddress {
public:
    // Opens one address; false (with the reason) when the system could not.
    using Opener = std::function<bool(const std::string& address, std::string& error)>;

    SdlOpenAddress();
    // For tests: `opener` instead of SDL_OpenURL.
    explicit SdlOpenAddress(Opener opener);
    // Opens what is still waiting, then ends the thread.
    ~SdlOpenAddress() override;
    SdlOpenAddress(const SdlOpenAddress&) = delete;
    SdlOpenAddress& operator=(const SdlOpenAddress&) = delete;

    void Open(std::string_view address) override;

private:
    void Work();

    Opener _opener;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::string> _waiting;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Velmo::Sdl
