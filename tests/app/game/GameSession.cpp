/*
 * Drives a complete game by queuing input events and stepping the frame loop, so a test moves the
 * game on by calling these methods. Waiting rests on StepUntil, which alternates a condition check
 * with one frame. Touch, Drag and PressBack merely queue events, and a later frame must run before
 * the game reacts, while Tap also advances the loop. Start-up goes from the consent panel to the
 * start screen, and what reads the game scene needs that scene to exist.
 */
#include "tests/app/game/GameSession.h"

#include "app/runtime/GameClock.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/di/Container.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "game/user/IUserProgressStream.h"
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

GameSession::GameSession(GameSessionOptions options)
    : _frameLimit(options.frameLimit),
      runtime(options.dataDir.empty() ? dir.Path() : options.dataDir, cache.Path()) {
    // The clock, recipe and target level are all set before Start. The given clock goes in first
    // because StartAt is then handed that same clock service.
    if (options.wallClock) runtime.Services().clock.Set(std::move(options.wallClock));
    if (options.clockStart)
        GameClock::StartAt(*options.clockStart, runtime.Services().clock, runtime.Loop(), true);
    runtime.Recipe() = std::move(options.recipe);
    if (options.level) runtime.LevelJump().SetTargetLevel(*options.level);
    // A failed start is recorded as a test failure but does not throw, so the constructor still
    // finishes.
    EXPECT_TRUE(runtime.Start());
}

bool GameSession::StepUntil(const std::function<bool()>& condition, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Checking before stepping means a condition that already holds costs no frame. The check
        // after the loop sees the last frame's result: 600 frames allow 601 checks, and 0 frames
        // allow one.
        if (condition()) return true;
        runtime.Loop().Step();
    }
    return condition();
}

bool GameSession::StepUntilSaved(const std::function<bool()>& condition) {
    // The condition itself steps the loop, so an unmet round takes two frames and even an
    // immediate success takes one.
    return StepUntil([&] {
        EXPECT_TRUE(runtime.FinishSaving());
        // The store reports a finished save through the frame loop's inbox.
        runtime.Loop().Step();
        return condition();
    });
}

void GameSession::Touch(Vector2 at) {
    runtime.Input().Enqueue(InputEvent::PointerDown(0, at));
    runtime.Input().Enqueue(InputEvent::PointerUp(0, at));
}

void GameSession::Drag(const std::vector<CellBehaviour*>& cells) {
    // The list must not be empty, since front and back are read unchecked. For cells A and B the
    // queue is down A, move A, move B, up B.
    runtime.Input().Enqueue(InputEvent::PointerDown(0, Middle(*cells.front())));
    for (const CellBehaviour* cell : cells)
        runtime.Input().Enqueue(InputEvent::PointerMove(0, Middle(*cell)));
    runtime.Input().Enqueue(InputEvent::PointerUp(0, Middle(*cells.back())));
}

void GameSession::PressBack() {
    runtime.Input().Enqueue(InputEvent::KeyDown(Velmo::Engine::Key::Escape));
    runtime.Input().Enqueue(InputEvent::KeyUp(Velmo::Engine::Key::Escape));
}

void GameSession::Tap(Vector2 at) {
    Touch(at);
    runtime.Loop().Advance(std::chrono::milliseconds(400));
}

bool GameSession::Tap(std::string_view path) {
    GameObject* object = nullptr;
    if (!StepUntil([&] {
            // Looked up afresh on each check, and no frame runs between the successful check and
            // the tap, so the pointer is current.
            object = Object(path);
            return object != nullptr && object->ActiveInHierarchy() && TakesTouches(*object);
        }))
        return false;
    Tap(Middle(*object));
    return true;
}

bool GameSession::TapUntilShown(const Velmo::Engine::Component& button, int view) {
    for (int attempt = 0; attempt < 10 && Shown() != view; ++attempt) Tap(Middle(button));
    return Shown() == view;
}

bool GameSession::TapUntilShown(std::string_view path, int view) {
    // A tap that times out still uses up an attempt, so ten attempts can each wait the full frame
    // limit.
    for (int attempt = 0; attempt < 10 && Shown() != view; ++attempt) Tap(path);
    return Shown() == view;
}

GameSession::Vector2 GameSession::Middle(GameObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->ScreenCorners();
    // Averages two opposite corners: (100, 40) and (300, 80) give (200, 60).
    return (corners[0] + corners[2]) / 2;
}

bool GameSession::Reaches(const Velmo::Engine::Component& component, Vector2 at) {
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(at);
    // Only the topmost hit's owner counts, so a child drawn over the component makes this false,
    // unlike in TakesTouches.
    return hit && &hit->graphic->Owner() == &component.Owner();
}

bool GameSession::TakesTouches(GameObject& object) {
    const auto hit = Velmo::Engine::InputDispatcher::Raycast(Middle(object));
    for (const GameObject* node = hit ? &hit->graphic->Owner() : nullptr; node != nullptr;
         node = node->Parent())
        if (node == &object) return true;
    return false;
}

bool GameSession::BoardShown() {
    const auto shown = Velmo::Engine::Canvas::ShownRootCanvases();
    const auto* board = runtime.Game()->board->Owner().GetComponent<Velmo::Engine::Canvas>();
    return std::find(shown.begin(), shown.end(), board) != shown.end();
}

std::string GameSession::Banner() {
    GameObject* root = Object(InGameNotification::InGameNotificationBannerBuilder::ObjectName);
    if (root == nullptr || !root->GetComponent<Velmo::Engine::Canvas>()->Enabled()) return {};
    return root->GetComponentsInChildren<Velmo::Engine::Label>().front()->Text();
}

int GameSession::Progression() {
    // Stays -1 unless the stream delivers a value during Subscribe, as the subscription is
    // disposed of at once.
    int progression = -1;
    runtime.Game()
        ->container->Resolve<Velmo::Common::User::IUserProgressStream>()
        .Subscribe([&progression](int value) { progression = value; })
        .Dispose();
    return progression;
}

GameSession::GameObject* GameSession::WaitForConsent() {
    GameObject* accept = nullptr;
    const bool waiting = StepUntil([&] {
        accept = Object(LoadingSceneBuilder::AcceptPath);
        return accept != nullptr && accept->ActiveInHierarchy() &&
               Reaches(*accept->GetComponent<RectTransform>(), Middle(*accept));
    });
    return waiting ? accept : nullptr;
}

bool GameSession::AcceptConsent() {
    GameObject* accept = WaitForConsent();
    if (accept == nullptr) return false;
    Touch(Middle(*accept));
    return true;
}

GameScene* GameSession::ReachStartScreen() {
    // The scene is checked first because Shown reads through the game scene.
    if (!StepUntil([this] { return InGameScene() && Shown() == ViewConstants::Splash; })) return nullptr;
    return runtime.Game();
}

GameScene* GameSession::EnterGame() {
    if (!AcceptConsent()) return nullptr;
    runtime.Loop().Advance(std::chrono::milliseconds(400));
    return ReachStartScreen();
}
