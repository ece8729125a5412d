// The scene's buttons grouped by the sound their click makes.
#pragma once

#include <vector>

namespace Velmo::Engine {
class Button;
}

struct ButtonSoundsData {
    std::vector<Velmo::Engine::Button*> ok;
    std::vector<Velmo::Engine::Button*> back;
    std::vector<Velmo::Engine::Button*> play;
    std::vector<Velmo::Engine::Button*> settings;
};
