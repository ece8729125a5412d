/*
 * Checks that quitting goes through the current input system as a request, and ends in a warning
 * when there is none. The request becomes visible only after the loop has stepped.
 */
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "features/startup/QuitGame.h"

#include <gtest/gtest.h>

using namespace Velmo::Engine;

TEST(QuitGame, AsksTheFrontEndToQuitThroughTheInputSystem) {
    FrameLoop loop;
    InputSystem input(loop);
    Scene scene("test", loop);
    auto& quit = scene.CreateObject("quit").AddComponent<QuitGame>();
    LogCapture log;
    quit.Quit();
    EXPECT_FALSE(input.QuitRequested());
    loop.Step();
    EXPECT_TRUE(input.QuitRequested());
    // A quit that found an input system must not also log the warning of the other case.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(QuitGame, WithoutAFrontEndToAskOnlyWarns) {
    FrameLoop loop;
    // The current input system is shared by the process, so this stops the test if one is still
    // registered from elsewhere.
    ASSERT_FALSE(InputSystem::HasCurrent());
    Scene scene("test", loop);
    auto& quit = scene.CreateObject("quit").AddComponent<QuitGame>();
    LogCapture log;
    quit.Quit();
    loop.Step();
    // Exactly one line may appear, even after a frame has run.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains("Platform does not allow quit"));
}
