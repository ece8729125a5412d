// The start-up sequence's world for tests: a frame loop with input and scenes on a 1080 x 1920
// screen, an in-memory settings store, the real localisation tables, the simulated attribution
// SDK, the logging stand-ins of the analytics and ad services, and a game scene built in steps.
#pragma once

#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/config/ApplicationConfig.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "features/startup/api/GameSceneLoader.h"
#include "features/startup/api/StartupServices.h"
#include "platform/log/LogAnalyticsUserProperties.h"
#include "platform/sim/attribution/SimulatedAttribution.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace StartupTest {

// Counts the permission requests.
class RecordingPermission final : public Velmo::Platform::INotificationPermission {
public:
    void RequestPermission() override { ++requests; }
    int requests = 0;
};

struct StartupWorld {
    Velmo::Engine::Screen screen;
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::InputSystem input{loop};
    Velmo::Engine::SceneManager scenes{loop};
    Velmo::Engine::MemorySettingsStore settings;
    Velmo::Common::ApplicationConfig config;
    Velmo::Engine::Localization localization{VELMO_SOURCE_DIR "/assets/i18n"};
    Velmo::Platform::SimulatedAttribution attribution{settings};
    Velmo::Platform::LogAnalyticsUserProperties analytics;
    RecordingPermission permission;
    GameSceneLoader gameScene{scenes};
    StartupServices services{config, settings, localization, attribution, analytics, permission, gameScene};
    // The names of the game scene's parts, in the order the steps built them.
    std::vector<std::string> built;
    // Runs at the start of each step of the game scene's build.
    std::function<void()> duringBuild = [] {};

    explicit StartupWorld(int gameSceneSteps = 4) {
        config.attributionToken = Velmo::Common::Secret<std::string>("a1b2c3d4e5f6");
        std::vector<GameSceneLoader::Step> steps;
        for (int i = 0; i < gameSceneSteps; ++i) {
            steps.push_back([this, i](Velmo::Engine::Scene& scene) {
                duringBuild();
                built.push_back("Part" + std::to_string(i));
                scene.CreateObject(built.back());
            });
        }
        gameScene.Register("Game", std::move(steps));
    }

    Velmo::Engine::GameObject& Find(std::string_view path) { return *scenes.Active().Find(path); }

    // Steps frames until `done` holds; false when it still does not after `limit` frames.
    bool StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            loop.Step();
        }
        return done();
    }

    // Presses and releases a pointer on the centre of an object, handled in the next frame.
    void Tap(std::string_view path) {
        const auto centre = Find(path).GetComponent<Velmo::Engine::RectTransform>()->ScreenPosition();
        input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, centre));
        input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, centre));
        loop.Step();
    }

    // Presses and releases the back key, handled in the next frame.
    void PressBack() {
        input.Enqueue(Velmo::Engine::InputEvent::KeyDown(Velmo::Engine::Key::Escape));
        input.Enqueue(Velmo::Engine::InputEvent::KeyUp(Velmo::Engine::Key::Escape));
        loop.Step();
    }

    bool InGameScene() const { return scenes.ActiveIndex() == GameSceneLoader::GameSceneIndex; }
};

}  // namespace StartupTest
