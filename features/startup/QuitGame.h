// Quits the game from a button. The desktop build closes the game, as the reference platform does:
// it asks the front end to quit through the input system. Without a front end to ask, it warns.
#pragma once

#include "engine/scene/Component.h"

class QuitGame final : public Velmo::Engine::Component {
public:
    void Quit();
};
