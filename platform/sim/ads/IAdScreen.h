// Where the simulated ad network shows what a player sees of it: a full-window video, the banner
// strip at the bottom, a short toast. Main thread only.
#pragma once

#include "engine/loop/Scheduler.h"

#include <functional>
#include <string>

namespace Velmo::Platform {

enum class AdFormat { Interstitial, Rewarded };

class IAdScreen {
public:
    virtual ~IAdScreen() = default;

    struct VideoCallbacks {
        // Once, if the video plays to its end.
        std::function<void()> ended;
        // Once, when it leaves the window (after `ended`, or instead of it when closed early).
        std::function<void()> closed;
        // At each tap on the video itself.
        std::function<void()> clicked;
    };

    // Covers the window with a video of `length`.
    virtual void PlayVideo(AdFormat format, const std::string& network, Engine::Duration length,
                           VideoCallbacks callbacks) = 0;
    // The strip takes `heightFraction` of the window's height at its bottom.
    virtual void ShowBanner(double heightFraction, const std::string& network) = 0;
    virtual void HideBanner() = 0;
    virtual void Toast(const std::string& text) = 0;
};

}  // namespace Velmo::Platform
