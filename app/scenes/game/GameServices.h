// What the game scene is built from, and what the builder hands back to main and tests.
#pragma once

#include "app/scenes/game/GameApplication.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/services/IAnalyticsUserProperties.h"
#include "core/services/IClipboard.h"
#include "core/services/INetworkRoute.h"
#include "core/services/IOpenAddress.h"
#include "game/feedback/IHaptics.h"
#include "game/progress/IProgressImport.h"

#include <filesystem>
#include <memory>

#include <vector>

namespace Velmo::Engine {
class Button;
class Label;
}  // namespace Velmo::Engine
namespace Velmo::ViewManager {
class ViewManager;
}
namespace Velmo::Platform {
class ILocalNotificationPlugin;
}

class BoardBehaviour;
class LevelJumpOptions;
class PracticeRequest;
class TutoBehaviour;

struct GameServices {
    GameApplication& application;
    // Development builds: the debug console's level jump.
    LevelJumpOptions* levelJump = nullptr;
    // Hears the consent switch's answers; must be set unless consent is forced.
    Velmo::Platform::IAnalyticsUserProperties* analytics = nullptr;
    // Where the outward actions (contact, rate, share, more games) open their addresses; must be set.
    Velmo::Platform::IOpenAddress* openAddress = nullptr;
    // The front end's controller rumble, played with the board's shake; empty without one.
    std::weak_ptr<IHaptics> rumble;
    // The device's local notifications; without it no reminder is registered.
    Velmo::Platform::ILocalNotificationPlugin* notifications = nullptr;
    // The ad network the ads composition starts and the ad features call.
    Velmo::Platform::IAdNetworkSdk* adNetwork = nullptr;
    // Boards opened from shared codes; none: no code can be opened.
    PracticeRequest* practice = nullptr;
    // Where the board's code is copied to; none: the code is shown but not copied.
    Velmo::Platform::IClipboard* clipboard = nullptr;
    // Whether the machine reaches a network, for the ad events; without it they are not sent.
    Velmo::Platform::INetworkRoute* networkRoute = nullptr;
    // Loads an exported progress file into the running game; none: the game cannot.
    Velmo::Common::IProgressImport* progressImport = nullptr;
    // What the player lets the analytics upload (consent and the usage switch); none: the usage
    // switch is not wired.
    Velmo::Platform::IAnalyticsSharing* analyticsSharing = nullptr;
    // Where the saved game is kept, as the about view names it.
    std::filesystem::path dataFolder{};
};

struct GameScene {
    Velmo::Common::DI::Container* container = nullptr;
    BoardBehaviour* board = nullptr;
    TutoBehaviour* tuto = nullptr;
    Velmo::ViewManager::ViewManager* viewManager = nullptr;
    Velmo::Engine::Button* playButton = nullptr;
    Velmo::Engine::Button* settingsButton = nullptr;
    Velmo::Engine::Button* homeButton = nullptr;
    Velmo::Engine::Button* hintButton = nullptr;
    Velmo::Engine::Button* dailyPuzzleButton = nullptr;
    // Closes the daily bonus popup.
    Velmo::Engine::Button* bonusCollectButton = nullptr;
    // The rating popup's button that puts the question off.
    Velmo::Engine::Button* ratingLaterButton = nullptr;
    Velmo::Engine::Label* levelLabel = nullptr;
    Velmo::Engine::Label* creditsLabel = nullptr;
    // The credits-reward view's continue button.
    Velmo::Engine::Button* rewardContinueButton = nullptr;
    // The board's video button and the rewarded view's endings.
    Velmo::Engine::Button* rewardedOfferButton = nullptr;
    Velmo::Engine::Button* rewardedWonButton = nullptr;
    Velmo::Engine::Button* rewardedCancelButton = nullptr;
    Velmo::Engine::Button* codeButton = nullptr;
};
