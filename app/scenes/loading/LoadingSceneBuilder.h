// Builds the loading scene in code: one canvas holding the splash title and its animation, the
// loading bar (a filled image), the consent panel with its appearance animation and its accept,
// refuse and close buttons, and the LoadGame component that drives them.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/startup/api/LoadGame.h"
#include "features/startup/api/StartupServices.h"

#include <string_view>

class LoadingSceneBuilder {
public:
    static constexpr int LoadingSceneIndex = 0;
    static constexpr std::string_view SceneName = "Loading";
    static constexpr std::string_view CanvasPath = "LoadingCanvas";
    static constexpr std::string_view TitlePath = "LoadingCanvas/Title";
    static constexpr std::string_view BarFillPath = "LoadingCanvas/LoadingBar/Fill";
    static constexpr std::string_view ConsentPanelPath = "LoadingCanvas/ConsentPanel";
    static constexpr std::string_view AcceptPath = "LoadingCanvas/ConsentPanel/Accept";
    static constexpr std::string_view RefusePath = "LoadingCanvas/ConsentPanel/Refuse";
    static constexpr std::string_view ClosePath = "LoadingCanvas/ConsentPanel/Close";
    static constexpr const char* SplashClip = "Splash";
    static constexpr const char* ConsentClip = "ConsentShow";

    explicit LoadingSceneBuilder(StartupServices& services) : _services(services) {}

    LoadGame& Build(Velmo::Engine::Scene& scene) const;

private:
    Velmo::Engine::AnimationPlayer& AddTitle(Velmo::Engine::GameObject& canvas) const;
    Velmo::Engine::Image& AddLoadingBar(Velmo::Engine::GameObject& canvas) const;
    Velmo::Engine::GameObject& AddConsentPanel(Velmo::Engine::GameObject& canvas) const;
    Velmo::Engine::Button& AddButton(Velmo::Engine::GameObject& panel, const char* name, const char* term,
                                     Velmo::Engine::Vector2 position, Velmo::Engine::Vector2 size,
                                     bool primary) const;
    Velmo::Engine::GameObject& AddLabel(Velmo::Engine::GameObject& parent, const char* name, const char* term,
                                        Velmo::Engine::Vector2 position, Velmo::Engine::Vector2 size,
                                        float fontSize) const;

    StartupServices& _services;
};
