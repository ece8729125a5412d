// Controllers plugged in and pulled out while the game runs, with SDL's virtual controller in
// place of a real one: no device or display is needed.
#include "platform/sdl/SdlControllers.h"
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include <vector>

using Velmo::Engine::InputEvent;
using Velmo::Engine::Key;
using Velmo::Sdl::SdlControllers;
using Velmo::Sdl::SdlEventTranslator;

namespace {

// Hands every queued event to the controllers and the translator, as the front end does.
std::vector<InputEvent> Pump(SdlControllers& controllers, SdlEventTranslator& translator) {
    std::vector<InputEvent> input;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        controllers.Handle(event);
        for (const InputEvent& translated : translator.Translate(event)) input.push_back(translated);
    }
    return input;
}

TEST(SdlControllers, AControllerPluggedInPlaysAndOnePulledOutIsClosed) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        SdlControllers controllers;
        SdlEventTranslator translator;
        Pump(controllers, translator);
        const std::size_t before = controllers.Count();

        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump(controllers, translator);
        EXPECT_EQ(controllers.Count(), before + 1);

        SDL_Joystick* joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
        SDL_JoystickUpdate();
        EXPECT_EQ(Pump(controllers, translator), std::vector<InputEvent>{InputEvent::KeyDown(Key::Enter)});
        SDL_JoystickClose(joystick);

        SDL_JoystickDetachVirtual(device);
        Pump(controllers, translator);
        EXPECT_EQ(controllers.Count(), before);
    }
    SDL_Quit();
}

}  // namespace
