// The development builds' debug console on the terminal the game was started from: reads
// commands from an input file descriptor (standard input) on a thread of its own and runs each
// on the main thread through the frame loop's inbox, answering on an output stream.
// Commands: "level N" jumps to the level shown as "Level N"; "ad interstitial" and "ad rewarded"
// show one from the ad network (fetching it first when none is ready); "help".
#pragma once

#include "core/services/IAdNetworkSdk.h"
#include "engine/loop/MainThreadInbox.h"
#include "game/flow/LevelJumpOptions.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

class DebugConsole {
public:
    // `options` and `out` must outlive the console.
    DebugConsole(LevelJumpOptions& options, std::ostream& out) : _options(options), _out(out) {}
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // Starts reading `fd` until it ends or the console is destroyed.
    void Listen(int fd, Velmo::Engine::MainThreadInbox& inbox);
    // Waits until the input has ended; every line read is in the inbox by then.
    void WaitForEnd();
    // Runs one command line; on the main thread.
    void Execute(std::string_view line);
    // Where the "ad" commands find the ad network; it answers null while there is none.
    void SetAdNetwork(std::function<Velmo::Platform::IAdNetworkSdk*()> adNetwork) {
        _adNetwork = std::move(adNetwork);
    }

private:
    void Read(int fd, Velmo::Engine::MainThreadInbox& inbox);
    void ShowAd(std::string_view format);

    LevelJumpOptions& _options;
    std::ostream& _out;
    std::function<Velmo::Platform::IAdNetworkSdk*()> _adNetwork;
    // Written once to stop the reader: it waits on the input and on this together.
    int _stop = -1;
    // Lines still in the inbox when the console goes are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::thread _reader;
};
