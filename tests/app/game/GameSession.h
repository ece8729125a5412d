// The whole game in a data folder of its own, started headless as a player starts it, with the
// steps whole-game tests take: frames until a condition holds, taps at what is drawn, and the way
// through consent to the start screen.
#pragma once

#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/services/IClipboard.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "features/board/BoardBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

class GameSession {
public:
    using Vector2 = Velmo::Engine::Vector2;
    using InputEvent = Velmo::Engine::InputEvent;
    using GameObject = Velmo::Engine::GameObject;
    using RectTransform = Velmo::Engine::RectTransform;

    // `level` set, the game jumps to that progression once started.
    explicit GameSession(std::optional<int> level = std::nullopt,
                         Velmo::Platform::IClipboard* clipboard = nullptr) {
        Velmo::Engine::Screen::Configure({1080, 1920, {}, 1, 60});
        if (clipboard != nullptr) runtime.SetClipboard(*clipboard);
        if (level) runtime.LevelJump().SetTargetLevel(*level);
        // Ads close by themselves at their end.
        runtime.SetHeadless(true);
        EXPECT_TRUE(runtime.Start());
    }

    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            runtime.Loop().Step();
        }
        return condition();
    }
    void Tap(Vector2 at) {
        runtime.Input().Enqueue(InputEvent::PointerDown(0, at));
        runtime.Input().Enqueue(InputEvent::PointerUp(0, at));
        runtime.Loop().Advance(std::chrono::milliseconds(400));
    }
    static Vector2 Middle(const Velmo::Engine::Component& component) {
        const auto corners = component.Owner().GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }
    // Taps until the view manager shows `view`: the start screen holds input while its title
    // comes in, as a player who taps again would find.
    bool TapUntilShown(const Velmo::Engine::Component& button, int view) {
        for (int attempt = 0; attempt < 10 && Shown() != view; ++attempt) Tap(Middle(button));
        return Shown() == view;
    }
    int Shown() { return runtime.Game()->viewManager->CurrentView(); }
    bool Reaches(const Velmo::Engine::Component& component, Vector2 at) {
        const auto hit = Velmo::Engine::InputDispatcher::Raycast(at);
        return hit && &hit->graphic->Owner() == &component.Owner();
    }
    bool BoardShown() {
        const auto shown = Velmo::Engine::Canvas::ShownRootCanvases();
        const auto* board = runtime.Game()->board->Owner().GetComponent<Velmo::Engine::Canvas>();
        return std::find(shown.begin(), shown.end(), board) != shown.end();
    }

    // Steps until the loading scene's consent panel waits for an answer; its accept button, or
    // null when it does not come.
    GameObject* WaitForConsent() {
        GameObject* accept = nullptr;
        const bool waiting = StepUntil([&] {
            accept = runtime.Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
            return accept != nullptr && accept->ActiveInHierarchy() &&
                   Reaches(*accept->GetComponent<RectTransform>(),
                           Middle(*accept->GetComponent<RectTransform>()));
        });
        return waiting ? accept : nullptr;
    }

    // Accepts consent on the loading scene and waits for the start screen of the game scene.
    // Null when either does not come.
    GameScene* EnterGame() {
        GameObject* accept = WaitForConsent();
        if (accept == nullptr) return nullptr;
        Tap(Middle(*accept->GetComponent<RectTransform>()));
        if (!StepUntil([this] { return runtime.Game() != nullptr && Shown() == ViewConstants::Splash; }))
            return nullptr;
        return runtime.Game();
    }

    Velmo::Testing::TempDir dir;
    GameRuntime runtime{dir.Path()};
};
