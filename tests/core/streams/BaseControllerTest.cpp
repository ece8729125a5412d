/*
 * Tests the life of a controller: Init stores its streams, Initialize subscribes to them, and
 * Dispose or destruction lets everything go. SubscriptionProbe objects stand behind the stream
 * interfaces and count the subscriptions the controller holds.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/ReleaseCheck.h"
#include "core/streams/BaseController.h"

#include <gtest/gtest.h>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;

namespace game {

struct ILevelStream : IObservable<int> {};
struct IHintStream : IObservable<bool> {};

// Writes the level into `shown` whenever a hint becomes available.
class HintLabelController final : public BaseController {
public:
    // Keeps plain pointers and subscribes to nothing yet, so both streams must outlive the
    // controller.
    void Init(ILevelStream& level, IHintStream& hint) {
        _level = &level;
        _hint = &hint;
    }
    // Every subscription goes into _disposable; one left out would survive Dispose and call into a
    // dead controller. The level is only sampled when a hint comes: level 4 changes nothing in
    // shown until true arrives.
    void Initialize() override {
        (*_hint | Where([](bool available) { return available; }) |
         WithLatestFrom(*_level, [](bool, int level) { return level; }))
            .Subscribe([this](int level) { shown = level; })
            .AddTo(_disposable);
        _level->Subscribe([this](int) { ++levels; }).AddTo(_disposable);
    }
    int shown = 0;
    int levels = 0;

private:
    ILevelStream* _level = nullptr;
    IHintStream* _hint = nullptr;
};

}  // namespace game

TEST(BaseController, SubscribesInInitializeAndReleasesEverythingOnDispose) {
    SubscriptionProbe<int, game::ILevelStream> level;
    SubscriptionProbe<bool, game::IHintStream> hint;
    game::HintLabelController controller;
    controller.Init(level, hint);
    EXPECT_EQ(level.Subscriptions(), 0);
    controller.Initialize();
    level.OnNext(4);
    hint.OnNext(true);
    EXPECT_EQ(controller.shown, 4);
    ExpectReleasesAll([&] { controller.Dispose(); }, level, hint);
    // Neither push may get through: shown stays 4 and levels stays at the 1 counted before.
    level.OnNext(5);
    hint.OnNext(true);
    EXPECT_EQ(controller.shown, 4);
    EXPECT_EQ(controller.levels, 1);
}

TEST(BaseController, ReleasesItsSubscriptionsWhenDestroyedWithoutDispose) {
    // The probes live outside the inner block so they can still be asked after the controller is
    // gone.
    SubscriptionProbe<int, game::ILevelStream> level;
    SubscriptionProbe<bool, game::IHintStream> hint;
    {
        game::HintLabelController controller;
        controller.Init(level, hint);
        controller.Initialize();
        EXPECT_TRUE(AllSubscribed(level, hint));
    }
    EXPECT_TRUE(NoneLive(level, hint));
}
