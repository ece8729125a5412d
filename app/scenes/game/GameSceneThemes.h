// The theme's part of the game scene: the themed pieces that stand outside the views (the save
// notice, the congratulation of the end-of-game view), the theme bindings with the settings'
// theme button, and the theme stream handed to every themed component once the container is built.
#pragma once

#include "features/themes/api/TexturesList.h"
#include "features/themes/api/ThemeInstaller.h"

namespace Velmo::Common::DI {
class Container;
}
namespace Velmo::Engine {
class Camera;
class GameObject;
class Label;
class Scene;
}  // namespace Velmo::Engine
namespace Velmo::Theme::Gameplay {
class TextCongratulationBehaviour;
}

class CelebrationBurstBehaviour;
struct MessageView;
struct SettingsView;
class ViewElements;
class GameApplication;

class GameSceneThemes {
public:
    // The congratulation goes under the end-of-game view's banner, the celebration over the board
    // and the background picture behind the board view (shown with `boardCamera`).
    void Add(Velmo::Engine::Scene& scene, GameApplication& application, const ViewElements& elements,
             const SettingsView& settings, const MessageView& endOfGame,
             Velmo::Engine::GameObject& boardCanvas, Velmo::Engine::Camera& boardCamera);
    void Install(Velmo::Common::DI::Container& container);
    // After the container is built.
    void Inject(Velmo::Engine::Scene& scene, Velmo::Common::DI::Container& container);

private:
    void AddPicture(Velmo::Engine::Scene& scene, const ViewElements& elements,
                    Velmo::Engine::Camera& boardCamera);

    Velmo::Theme::ThemeInstaller _installer;
    Velmo::Theme::Gameplay::TextCongratulationBehaviour* _congratulation = nullptr;
    CelebrationBurstBehaviour* _celebration = nullptr;
    Velmo::Theme::TexturesList _pictures{
        {{"star", {}, {}, {}}, {"circle", {}, {}, {}}, {"credit", {}, {}, {}}}};
};
