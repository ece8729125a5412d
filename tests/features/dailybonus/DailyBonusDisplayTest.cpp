/*
 * Checks what the daily bonus popup puts on screen: its steps, the amount just paid, the countdown
 * and the button for a rewarded video. The fixture builds a small popup by hand and joins its
 * components to the streams of a DailyBonusSession. A test lets time pass on the session's frame
 * loop and presents the queued popup. The payment then reaches the components, and the test reads
 * their labels, colours and enabled flags.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/dailybonus/api/DailyBonusAmountBehavior.h"
#include "features/dailybonus/api/DailyBonusCurrentAmountBehavior.h"
#include "features/dailybonus/api/DailyBonusRewardedButton.h"
#include "features/dailybonus/api/DailyBonusTimingLeftBehaviour.h"
#include "features/dailybonus/api/DailyBonusVisualConfiguration.h"
#include "tests/features/dailybonus/DailyBonusSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace DailyBonusTest;
using std::chrono::minutes;
using Velmo::Engine::Color;
using Velmo::Engine::GameObject;
using Velmo::Engine::Image;
using Velmo::Engine::Label;

const Color Past{0.5F, 0.5F, 0.5F, 1};
const Color Current{1, 0.7F, 0.2F, 1};
const Color Future{0.9F, 0.9F, 0.9F, 1};

class DailyBonusDisplay : public ::testing::Test {
protected:
    DailyBonusDisplay() {
        setenv("TZ", "UTC", 1);
        tzset();
        // The configuration takes the current colour first, then the past one, then the future
        // one. The empty list is filled with icons just below, one for each amount of the cycle.
        look = {Current, Past, Future, {}};
        // The icons share a name and differ in these numbers, 40, 50 and 60, which tell one step's
        // icon from another's.
        for (int i = 0; i < 3; ++i)
            look.icons.push_back({"credit", {40.0F + 10 * i, 40.0F + 10 * i}, {0, 0}, {}});
        // Hidden as the popup is until a bonus is presented: the components follow it anyway.
        popup.SetActive(false);
        // One step more than the cycle has amounts, so that the step with index 3 has nothing to
        // show and must hide itself.
        for (int i = 0; i < 4; ++i) AddStep(i);
        GameObject& amount = popup.CreateChild("Amount");
        amountLabel = &amount.AddComponent<Label>();
        current = &amount.AddComponent<DailyBonusCurrentAmountBehavior>();
        current->_amount = amountLabel;
        current->_spriteIndex = 3;
        current->_multiplier = 2;
        GameObject& countdown = popup.CreateChild("NextBonus");
        countdownLabel = &countdown.AddComponent<Label>();
        timing = &countdown.AddComponent<DailyBonusTimingLeftBehaviour>();
        // Init runs after the fields above are set, so a component that writes at once already has
        // its labels and images.
        for (auto* step : steps) step->Init(world.available, look);
        current->Init(world.available);
        timing->Init(world.obtained, world.Resolve<IDailyBonusConfigStream>(), world.localization);
    }
    ~DailyBonusDisplay() override {
        unsetenv("TZ");
        tzset();
    }

    // Builds one step of the cycle. Tick, marker and icon sit on children of their own, so a test
    // can check separately which of them is enabled.
    void AddStep(int index) {
        GameObject& object = popup.CreateChild("Step" + std::to_string(index));
        auto& step = object.AddComponent<DailyBonusAmountBehavior>();
        step._bonusIndex = index;
        step._colorGraphics = {&object.AddComponent<Image>()};
        step._amount = &object.CreateChild("Amount").AddComponent<Label>();
        step._index = &object.CreateChild("Index").AddComponent<Label>();
        step._icon = &object.CreateChild("Icon").AddComponent<Image>();
        step._pastGraphics = {&object.CreateChild("Tick").AddComponent<Label>()};
        step._currentGraphics = {&object.CreateChild("Marker").AddComponent<Image>()};
        steps.push_back(&step);
    }
    // Lets a bonus come and presents it, as the popup queue does.
    void ClaimNext() {
        // Sixty minutes is the whole interval configured for this session, so one bonus falls due.
        world.Pass(minutes(60));
        ASSERT_TRUE(world.PresentQueued());
    }

    // The order of these members matters: the session uses the store, the scene runs on the
    // session's loop, and the popup belongs to the scene. They are destroyed in reverse, so the
    // scene and its components go while the session's streams still exist.
    Velmo::Engine::MemorySettingsStore store;
    DailyBonusSession world{store, Config(60, {10, 20, 30})};
    Velmo::Engine::Scene scene{"popup", world.loop};
    GameObject& popup = scene.CreateObject("Popup");
    DailyBonusVisualConfiguration look;
    std::vector<DailyBonusAmountBehavior*> steps;
    Label* amountLabel = nullptr;
    DailyBonusCurrentAmountBehavior* current = nullptr;
    Label* countdownLabel = nullptr;
    DailyBonusTimingLeftBehaviour* timing = nullptr;
};

TEST_F(DailyBonusDisplay, TheCycleShowsPastCurrentAndFutureStepsAndKeepsTheStepJustPaid) {
    ClaimNext();
    ClaimNext();
    // The third bonus is paid as its popup comes up; the popup still shows it as the current step.
    ClaimNext();
    // Three claims finish the cycle of three, so the first two steps are past, the third is
    // current and no future step is left.
    const std::vector<Color> colours{Past, Past, Current};
    for (int i = 0; i < 3; ++i) {
        const auto& step = *steps[static_cast<std::size_t>(i)];
        EXPECT_TRUE(step.Owner().ActiveSelf()) << i;
        EXPECT_EQ(step._index->Text(), std::to_string(i + 1));
        EXPECT_EQ(step._amount->Text(), std::to_string((i + 1) * 10));
        EXPECT_EQ(step._colorGraphics[0]->color, colours[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(step._pastGraphics[0]->Enabled(), i < 2) << i;
        EXPECT_EQ(step._currentGraphics[0]->Enabled(), i == 2) << i;
        EXPECT_EQ(step._icon->Enabled(), i == 2) << "a paid step's icon gives way to its tick";
        EXPECT_EQ(step._icon->sprite, look.icons[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(steps[3]->Owner().ActiveSelf()) << "a cycle of three has no fourth step";
    // The third payment is 30 and the multiplier is 2, which gives 60, followed by the tag with
    // sprite index 3.
    EXPECT_EQ(amountLabel->Text(), "60<sprite=3>") << "the amount just paid, times the multiplier";
}

TEST_F(DailyBonusDisplay, ThePaymentStartsTheCountdownToTheNextBonus) {
    popup.SetActive(true);
    world.loop.Step();
    ClaimNext();
    EXPECT_EQ(countdownLabel->Text(), "Next bonus in 01:00:00");
    world.loop.Advance(std::chrono::seconds(61), std::chrono::milliseconds(500));
    // Written each second at the frame that reaches it, from the time of that frame.
    const std::string text = countdownLabel->Text();
    // An hour less 61 seconds is 3539 seconds, or 58:59. The frame that writes the text need not
    // fall exactly on the second, so one second less passes too.
    EXPECT_TRUE(text == "Next bonus in 00:58:59" || text == "Next bonus in 00:58:58") << text;
}

// Plays the part of the video service. The function from Request records what was asked for and
// returns a stream that stays silent until the test sends a value through outcome. That function
// captures this object, so it must not be called after the object is gone.
class VideoRequests {
public:
    DailyBonusRewardedButton::VideoRequest Request() {
        return [this](const std::string& source, int amount) {
            asked.emplace_back(source, amount);
            return outcome.AsObservable();
        };
    }
    std::vector<std::pair<std::string, int>> asked;
    Rx::Subject<Rx::Unit> outcome;
};

TEST_F(DailyBonusDisplay, TheVideoButtonAsksForAVideoWorthTheLastPaymentAndCountsOnceItEnds) {
    GameObject& object = scene.CreateObject("VideoButton");
    auto& button = object.AddComponent<DailyBonusRewardedButton>();
    button.Init(world.obtained);
    // The button has its payment stream by now, but stays disabled while it has no function to
    // request a video with.
    EXPECT_FALSE(button.Interactable()) << "no video can be asked for yet";
    VideoRequests videos;
    button.SetVideoRequest(videos.Request());
    int clicks = 0;
    auto subscription = button.OnClickAsObservable().Subscribe([&clicks](Rx::Unit) { ++clicks; });
    button.Click();
    EXPECT_TRUE(videos.asked.empty()) << "nothing was paid in this run yet";
    ClaimNext();
    ClaimNext();
    button.Click();
    ASSERT_EQ(videos.asked.size(), 1U);
    // The amount is that of the second payment, 20, and not the 30 paid in both claims together.
    EXPECT_EQ(videos.asked[0], (std::pair<std::string, int>{"DailyBonus", 20}));
    EXPECT_EQ(clicks, 0) << "the click waits for the video";
    videos.outcome.OnNext(Rx::unit);
    EXPECT_EQ(clicks, 1);
    // The subject is still open, so this second value shows that the button stopped listening
    // after the first.
    videos.outcome.OnNext(Rx::unit);
    EXPECT_EQ(clicks, 1) << "one outcome per request";
    subscription.Dispose();
}

}  // namespace
