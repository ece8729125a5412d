// What the game scene is built from, and what the builder hands back to main and tests.
#pragma once

#include "app/scenes/game/GameApplication.h"
#include "core/services/IAnalyticsUserProperties.h"
#include "core/services/IClipboard.h"
#include "game/feedback/IHaptics.h"

#include <memory>

#include <vector>

namespace Velmo::Engine {
class Button;
class Label;
}  // namespace Velmo::Engine
namespace Velmo::ViewManager {
class ViewManager;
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
    // The front end's controller rumble, played with the board's shake; empty without one.
    std::weak_ptr<IHaptics> rumble;
    // Boards opened from shared codes; none: no code can be opened.
    PracticeRequest* practice = nullptr;
    // Where the board's code is copied to; none: the code is shown but not copied.
    Velmo::Platform::IClipboard* clipboard = nullptr;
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
    Velmo::Engine::Label* levelLabel = nullptr;
    Velmo::Engine::Label* creditsLabel = nullptr;
    Velmo::Engine::Button* codeButton = nullptr;
};
