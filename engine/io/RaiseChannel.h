// A windowed game's ear for a second launch on its data folder: the Unix socket "velmo.raise"
// beside the folder's lock. The second launch, refused by the lock, asks through it for the
// running game's window and ends; the running game hears it on a thread of its own and posts
// the raise to the main thread. The socket goes with the channel.
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace Velmo::Engine {

class MainThreadInbox;

class RaiseChannel {
public:
    static constexpr const char* FileName = "velmo.raise";

    // Asks the game listening in `folder` to raise its window; true once it has answered.
    static bool AskToRaise(const std::filesystem::path& folder);

    // Listens in `folder` (whose lock this game holds) and posts `raise` to `inbox` on every
    // request. A socket that cannot be made is logged; the game then runs without one.
    RaiseChannel(const std::filesystem::path& folder, MainThreadInbox& inbox, std::function<void()> raise);
    ~RaiseChannel();
    RaiseChannel(const RaiseChannel&) = delete;
    RaiseChannel& operator=(const RaiseChannel&) = delete;

    bool Listening() const { return _socket >= 0; }

private:
    void Serve();

    std::filesystem::path _path;
    MainThreadInbox& _inbox;
    std::function<void()> _raise;
    int _socket = -1;
    // Written once to end the thread's wait.
    int _stop[2] = {-1, -1};
    std::thread _thread;
};

}  // namespace Velmo::Engine
