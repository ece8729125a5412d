// Controller rumble through SDL, with SDL's virtual joysticks standing in for real controllers.
#include "platform/sdl/SdlControllerRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

using Velmo::Sdl::SdlControllerRumble;

namespace {

// Low and high motor strengths in the order SDL delivered them, one pair for each rumble call.
struct Motors {
    std::vector<std::pair<Uint16, Uint16>> calls;
};

// Keeps the joystick subsystem up for the test's virtual controllers, as a connected pad would.
class VirtualPads {
public:
    VirtualPads() { SDL_InitSubSystem(SDL_INIT_JOYSTICK); }
    ~VirtualPads() {
        for (int index : _attached) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // SDL keeps the motors pointer as user data, so the Motors must live for as long as a rumble
    // can reach the pad. A null pointer leaves the Rumble callback unset, which makes a pad that
    // cannot rumble.
    void Attach(Motors* motors) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 4;
        desc.name = "test pad";
        if (motors != nullptr) {
            desc.userdata = motors;
            // The lambda captures nothing, so it converts to the C function pointer SDL wants; the
            // Motors arrive through userdata instead. Returning 0 reports success to SDL.
            desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
                static_cast<Motors*>(userdata)->calls.emplace_back(low, high);
                return 0;
            };
        }
        _attached.push_back(SDL_JoystickAttachVirtualEx(&desc));
    }

private:
    std::vector<int> _attached;
};

TEST(SdlControllerRumble, NothingOpensWithoutAControllerThatCanRumble) {
    EXPECT_EQ(SdlControllerRumble::Open(), nullptr);
    VirtualPads pads;
    pads.Attach(nullptr);
    EXPECT_EQ(SdlControllerRumble::Open(), nullptr) << "a pad without motors";
}

TEST(SdlControllerRumble, EveryPatternRumblesEachControllerThatCan) {
    VirtualPads pads;
    Motors first;
    Motors second;
    pads.Attach(&first);
    // The pad without motors sits between the two that have them, so skipping it must not end the
    // search for further controllers.
    pads.Attach(nullptr);
    pads.Attach(&second);
    const auto rumble = SdlControllerRumble::Open();
    ASSERT_NE(rumble, nullptr);
    rumble->Play(HapticKind::Failure);
    rumble->Play(HapticKind::Selection);
    const auto failure = SdlControllerRumble::Of(HapticKind::Failure);
    const auto selection = SdlControllerRumble::Of(HapticKind::Selection);
    // Comparing whole lists also catches a missing, repeated or swapped call, as both pads must
    // get exactly these two pairs in this order.
    const std::vector<std::pair<Uint16, Uint16>> expected{{failure.low, failure.high},
                                                          {selection.low, selection.high}};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
    EXPECT_GT(failure.low + failure.high, selection.low + selection.high) << "a failure is felt harder";
}

}  // namespace
