/*
 * Addresses go into a queue that one worker thread empties from the front, so callers do not wait
 * for the handler; the queue and the stop flag are shared under one mutex.
 */
#include "platform/sdl/SdlOpenAddress.h"

#include "engine/log/Log.h"

#include <SDL.h>

namespace Velmo::Sdl {

namespace {

// SDL starts the handler without a shell (fork and exec of xdg-open on this system).
bool OpenWithSystem(const std::string& address, std::string& error) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

}  // namespace

SdlOpenAddress::SdlOpenAddress() : SdlOpenAddress(OpenWithSystem) {}

// The thread starts last because _worker is declared last, so Work finds the other members already
// built.
SdlOpenAddress::SdlOpenAddress(Opener opener) : _opener(std::move(opener)), _worker([this] { Work(); }) {}

SdlOpenAddress::~SdlOpenAddress() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
}

void SdlOpenAddress::Open(std::string_view address) {
    {
        std::lock_guard lock(_mutex);
        _waiting.emplace_back(address);
    }
    _wake.notify_one();
}

void SdlOpenAddress::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
        // Awake with an empty queue means stopping; addresses still queued are opened first.
        if (_waiting.empty()) return;
        const std::string address = std::move(_waiting.front());
        _waiting.pop_front();
        // Released so that Open can queue more while the opener runs.
        lock.unlock();
        std::string error;
        if (!_opener(address, error)) Engine::Log::Warning("Cannot open the address: {}", error);
        lock.lock();
    }
}

}  // namespace Velmo::Sdl
