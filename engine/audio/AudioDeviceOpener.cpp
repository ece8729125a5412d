/*
 * Opens a device on a worker thread and installs it on the main thread. Work stores the outcome
 * under the mutex and posts a task to the inbox; that task calls Install, which hands the device
 * to AudioSystem. The destructor undoes this in order.
 */
#include "engine/audio/AudioDeviceOpener.h"

#include "engine/log/Log.h"

#include <system_error>
#include <utility>

namespace Velmo::Engine {

AudioDeviceOpener::AudioDeviceOpener(MainThreadInbox& inbox, OpenDevice open)
    : _inbox(inbox), _link(std::make_shared<Link>(Link{this})) {
    // If no thread can start, the opener stays usable: Join finds nothing to wait for.
    try {
        _worker = std::thread([this, open = std::move(open)] { Work(open); });
    } catch (const std::system_error& error) {
        Log::Info("audio: no device (cannot start its worker: {}); sounds are recorded, not played",
                  error.what());
    }
}

AudioDeviceOpener::~AudioDeviceOpener() {
    // Cleared first, so a task still in the inbox finds no owner and does nothing.
    _link->owner = nullptr;
    Join();
    // What the worker opened closes with the opener, installed or not (it may have opened after
    // the last frame); the posted task only points back here.
    if (_installed && &AudioSystem::Device() == _installed.get()) AudioSystem::SetDevice(nullptr);
}

void AudioDeviceOpener::Join() {
    if (_worker.joinable()) _worker.join();
}

void AudioDeviceOpener::Work(const OpenDevice& open) {
    Outcome outcome;
    outcome.device = open(outcome.error);
    {
        std::lock_guard lock(_mutex);
        _outcome = std::move(outcome);
    }
    // The task holds the link, not the opener, because it may run after the opener is gone. It is
    // posted after the outcome is stored, so Install finds it complete.
    _inbox.Post([link = _link] {
        if (link->owner) link->owner->Install();
    });
}

void AudioDeviceOpener::Install() {
    Outcome outcome;
    {
        std::lock_guard lock(_mutex);
        outcome = std::move(_outcome);
    }
    if (!outcome.device) {
        Log::Info("audio: no device ({}); sounds are recorded, not played", outcome.error);
        return;
    }
    _installed = std::move(outcome.device);
    AudioSystem::SetDevice(_installed);
}

}  // namespace Velmo::Engine
