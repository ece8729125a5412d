// The desktop's vibration: the board wobbles briefly and comes back exactly to rest; a rumble
// device, when there is one, gets the same pattern.
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardShakeBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

using namespace Velmo::Engine;
using ::testing::ElementsAre;

namespace {

class RecordingRumble final : public IHaptics {
public:
    bool IsSupported() const override { return true; }
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;
};

struct ShakeWorld {
    ShakeWorld() {
        auto& object = scene.CreateObject("Board");
        board = &object.AddComponent<RectTransform>();
        shake = &object.AddComponent<BoardShakeBehaviour>();
        shake->Setup(*board, rumble);
        // One frame is run here, before a test measures anything, so the shakes start on a scene
        // that has already been stepped once.
        loop.Step();
    }
    // The largest angle seen while stepping `ms` milliseconds frame by frame.
    float WidestAngle(int ms) {
        float widest = 0;
        // The bound decides how many whole frames run: 400 ms gives t = 0, 16, ... 384, which is
        // 25 frames or exactly 400 ms of loop time.
        for (int t = 0; t < ms; t += 16) {
            loop.Advance(std::chrono::milliseconds(16));
            widest = std::max(widest, std::abs(board->localEulerAngles.z));
        }
        return widest;
    }

    // The loop is declared before the scene because the scene's initializer takes it.
    FrameLoop loop;
    Scene scene{"board", loop};
    RectTransform* board = nullptr;
    BoardShakeBehaviour* shake = nullptr;
    std::shared_ptr<RecordingRumble> rumble = std::make_shared<RecordingRumble>();
};

TEST(BoardShake, AStrongPatternWobblesWiderThanALightOneAndBothEndAtRest) {
    ShakeWorld world;
    world.shake->Play(HapticKind::Selection);
    const float light = world.WidestAngle(400);
    // The comparison is exact, so a tiny leftover tilt fails, and the second shake is known to
    // start from zero.
    EXPECT_EQ(world.board->localEulerAngles.z, 0.0F);
    world.shake->Play(HapticKind::Failure);
    const float strong = world.WidestAngle(400);
    EXPECT_EQ(world.board->localEulerAngles.z, 0.0F);
    // Without this floor a light pattern that did not move the board would still pass the next
    // check.
    EXPECT_GT(light, 0.1F);
    EXPECT_GT(strong, light);
    // Frames only sample the swing, so the widest angle seen may fall short of the amplitude but
    // must not exceed it.
    EXPECT_LE(strong, BoardShakeBehaviour::Amplitude(HapticKind::Failure));
    EXPECT_FALSE(world.scene.NeedsFrame()) << "a shake keeps frames running only while it lasts";
    EXPECT_THAT(world.rumble->played, ElementsAre(HapticKind::Selection, HapticKind::Failure));
}

}  // namespace
