// What the gameplay asks of the view manager: switch to a view as the game flow does (action
// Auto), and the camera that draws a view, so the board can be drawn behind it.
#pragma once

namespace Velmo::Engine {
class Camera;
}

struct IGameViewNavigator {
    virtual ~IGameViewNavigator() = default;
    virtual void ShowView(int view) = 0;
    // Null for an index outside the view table.
    virtual Velmo::Engine::Camera* ViewCamera(int view) = 0;
};
