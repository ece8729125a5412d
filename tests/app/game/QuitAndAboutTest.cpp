// Leaving the game from the start screen and the about view, as a player reaches them: the back
// key asks whether to quit, the question is answered by pointer or by keys, and the settings lead
// to the version, the licences and the data folder.
#include "app/scenes/game/GameServices.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/flow/ViewConstants.h"
#include "tests/app/game/GameSession.h"
#include "ui/widgets/ButtonFocusController.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmo::Engine;
using Velmo::ViewManager::ButtonFocusController;

namespace {

class QuitSession : public GameSession {
public:
    QuitSession() : GameSession({.recipe = {.headless = false}}) {}

    // A prompt that does not exist counts as not asking, so this can be polled at any time.
    bool Asking() {
        GameObject* prompt = Object("SplashView/QuitPrompt");
        return prompt != nullptr && prompt->ActiveInHierarchy();
    }
    // The request is read from the input system, and the session keeps running so that the test
    // can look at it.
    bool Quitting() { return runtime.Input().QuitRequested(); }
    // The start screen, its intro played: the back key is not honoured while a view moves in.
    bool AtStartScreen() {
        if (EnterGame() == nullptr) return false;
        // Being shown is not enough, as the view may still be moving in. The play button taking
        // touches is the sign that the intro is over.
        return StepUntil([&] { return TakesTouches(*Object("SplashView/PlayButton")); });
    }
    // Down and up get a frame each, so that pressing the same key again, as with Tab below, counts
    // as a new press.
    void Press(Key key) {
        runtime.Input().Enqueue(InputEvent::KeyDown(key));
        runtime.Loop().Step();
        runtime.Input().Enqueue(InputEvent::KeyUp(key));
        runtime.Loop().Step();
    }
    // Null both when the scene has no focus controller and when nothing is focused.
    Button* Focused() {
        auto* focus = ButtonFocusController::Of(runtime.Scenes().Active());
        return focus != nullptr ? focus->Focused() : nullptr;
    }
    Button* PromptButton(const char* name) {
        return Object(std::string("SplashView/QuitPrompt/Card/") + name)->GetComponent<Button>();
    }
    std::string Text(std::string_view path) { return Object(path)->GetComponent<Label>()->Text(); }
};

TEST(Quit, TheBackKeyOnTheStartScreenAsksAndCancelOrBackAgainTakesTheQuestionBack) {
    QuitSession game;
    ASSERT_TRUE(game.AtStartScreen());
    ASSERT_EQ(game.Shown(), ViewConstants::Splash);
    EXPECT_FALSE(game.Asking());

    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Asking(); }));
    EXPECT_EQ(game.Text("SplashView/QuitPrompt/Card/Question"), "Quit velmo?");
    // The play button is still there under the question, so the check is whether a touch at its
    // middle would get to it.
    EXPECT_FALSE(game.Reaches(*game.Object("SplashView/PlayButton")->GetComponent<Button>(),
                              GameSession::Middle(*game.Object("SplashView/PlayButton"))))
        << "the question covers the start screen";
    ASSERT_TRUE(game.Tap("SplashView/QuitPrompt/Card/CancelButton"));
    EXPECT_TRUE(game.StepUntil([&] { return !game.Asking(); }));
    EXPECT_EQ(game.Shown(), ViewConstants::Splash);

    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Asking(); }));
    game.PressBack();
    EXPECT_TRUE(game.StepUntil([&] { return !game.Asking(); })) << "back again takes the question back";
    // A quit request that came late, from either back press, would turn up within these frames.
    game.runtime.Loop().StepFrames(30);
    EXPECT_FALSE(game.Quitting());
}

TEST(Quit, TheQuitButtonEndsTheGameByPointerOrByKeys) {
    // Each way gets a game of its own, since a quit already requested by the first would satisfy
    // the second. The trace tells which of them failed.
    for (const bool byKeys : {false, true}) {
        SCOPED_TRACE(byKeys ? "keys" : "pointer");
        QuitSession game;
        ASSERT_TRUE(game.AtStartScreen());
        game.PressBack();
        ASSERT_TRUE(game.StepUntil([&] { return game.Asking(); }));
        if (byKeys) {
            // The cover keeps the focus to the question's two buttons, the quit button first.
            game.Press(Key::Tab);
            ASSERT_EQ(game.Focused(), game.PromptButton("QuitButton"))
                << (game.Focused() ? game.Focused()->Owner().Path() : "none");
            game.Press(Key::Tab);
            ASSERT_EQ(game.Focused(), game.PromptButton("CancelButton"));
            // The third Tab wraps round to the quit button, which shows that no button behind the
            // question is in the order. It also leaves the focus where Enter has to land.
            game.Press(Key::Tab);
            ASSERT_EQ(game.Focused(), game.PromptButton("QuitButton"));
            game.Press(Key::Enter);
        } else {
            ASSERT_TRUE(game.Tap("SplashView/QuitPrompt/Card/QuitButton"));
        }
        EXPECT_TRUE(game.StepUntil([&] { return game.Quitting(); }));
    }
}

TEST(Quit, TheBackKeyElsewhereDoesNotAsk) {
    QuitSession game;
    ASSERT_TRUE(game.AtStartScreen());
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Splash; }));
    // The press that left the settings must not be taken up again by the start screen, so a few
    // frames pass before looking.
    game.runtime.Loop().StepFrames(10);
    EXPECT_FALSE(game.Asking()) << "the back key left the settings, it did not ask to quit";
}

TEST(About, TheSettingsLeadToTheVersionTheLicencesAndTheDataFolder) {
    QuitSession game;
    ASSERT_NE(game.EnterGame(), nullptr);
    ASSERT_TRUE(game.TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings));
    ASSERT_TRUE(game.TapUntilShown("SettingsView/Content/AboutButton", ViewConstants::About));
    // The version comes from the build's own macro, so a new release needs no change here.
    EXPECT_EQ(game.Text("AboutView/Content/Version"), std::string("velmo ") + VELMO_VERSION);
    // The longer texts are only searched for a key word, so their wording may change freely.
    EXPECT_NE(game.Text("AboutView/Content/Licence").find("MIT"), std::string::npos);
    EXPECT_NE(game.Text("AboutView/Content/Fonts").find("DejaVu"), std::string::npos);
    EXPECT_NE(game.Text("AboutView/Content/Libraries").find("SDL2"), std::string::npos);
    // The view shows an absolute path, while the session's folder may be given as a relative one.
    EXPECT_EQ(game.Text("AboutView/Content/DataFolder"),
              std::filesystem::absolute(game.runtime.DataDir()).string());
    // Back goes up one view at a time: from the about view to the settings, not straight to the
    // start screen.
    game.PressBack();
    EXPECT_TRUE(game.StepUntil([&] { return game.Shown() == ViewConstants::Settings; }));
}

}  // namespace
