// What a run of the game is composed with beyond the data folder: whether anyone watches, and the
// front end's services the game is handed. The window, the headless runs and the whole-game tests
// each say theirs; the composition is built from it alone.
#pragma once

#include "core/services/IClipboard.h"
#include "core/services/IOpenAddress.h"
#include "game/feedback/IHaptics.h"

#include <memory>
#include <string>
#include <vector>

struct GameRecipe {
    // Nobody can close an ad: it closes by itself at its end.
    bool headless = false;
    // The front end's controller rumble, played with the board's shake; empty: the board only shakes.
    std::weak_ptr<IHaptics> rumble{};
    // Where the outward actions open their addresses; null: they are only logged.
    std::shared_ptr<Velmo::Platform::IOpenAddress> openAddress{};
    // Takes the board's code and the share text, and must outlive the run; null: a clipboard of the
    // run's own.
    Velmo::Platform::IClipboard* clipboard = nullptr;
    // What the user manager runs to deliver reminders while the game is closed; empty: they wait
    // for the game.
    std::vector<std::string> reminderCommand{};
};
