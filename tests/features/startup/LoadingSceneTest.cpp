// The loading scene as the game builds it, played through the engine's input on virtual time.
#include "StartupWorld.h"
#include "app/scenes/loading/Startup.h"
#include "core/config/ApplicationConfigLoader.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "features/startup/LoadingBarBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using StartupTest::StartupWorld;
using ::testing::ElementsAre;

namespace {

using Paths = LoadingSceneBuilder;

// What the loading scene showed, frame by frame, while it was the active scene.
struct Watch {
    struct Sample {
        Duration time;
        float progress;
        float fill;
    };

    // The load's progress as reported, each value once.
    std::vector<float> progress;
    // Every frame's progress and drawn fill, from the first report on.
    std::vector<Sample> samples;
    // Set once, on the first frame that finds the game scene active, and empty until then.
    std::optional<Duration> gameSceneAt;
    bool raycasterWasOn = false;
    bool panelPlayed = false;

    // The system keeps references to this watch and to the world, so both must live for as long as
    // the loop is stepped. Call it before loading the scene, so that the first frames are seen
    // too.
    void Follow(StartupWorld& w) {
        w.loop.AddSystem([this, &w] {
            const Duration now = w.loop.GetScheduler().Now();
            // The loading scene's objects can be looked up only while it is active: Find
            // dereferences its result, and the canvas is gone once the game scene has replaced it.
            if (w.scenes.ActiveIndex() != Paths::LoadingSceneIndex) {
                if (!gameSceneAt && w.InGameScene()) gameSceneAt = now;
                return false;
            }
            GameObject& bar = w.Find(Paths::BarFillPath);
            if (const auto* shown = bar.GetComponent<LoadingBarBehaviour>()) {
                // Only a change from the last value is added, so a progress that stays at 0.25 for
                // ten frames gives one entry here but ten samples.
                if (progress.empty() || progress.back() != shown->Progress())
                    progress.push_back(shown->Progress());
                samples.push_back({now, shown->Progress(), bar.GetComponent<Image>()->fillAmount});
            }
            // Both flags stick once set, so a test can ask at the end whether something happened
            // at any time during loading.
            raycasterWasOn |= w.Find(Paths::CanvasPath).GetComponent<GraphicRaycaster>()->Enabled();
            panelPlayed |= w.Find(Paths::ConsentPanelPath).GetComponent<AnimationPlayer>()->IsPlaying();
            return false;
        });
    }

    // Gives the time of the earliest matching sample, or Duration::max() when none matches.
    Duration FirstTime(const std::function<bool(const Sample&)>& holds) const {
        const auto found = std::find_if(samples.begin(), samples.end(), holds);
        return found == samples.end() ? Duration::max() : found->time;
    }
};

}  // namespace

TEST(LoadingScene, AFirstLaunchAsksForConsentAfterTheSplashThenLoadsTheGameScene) {
    StartupWorld w;
    RegisterLoadingScene(w.scenes, w.services);
    Watch watch;
    watch.Follow(w);
    ASSERT_NE(w.scenes.Load(Paths::LoadingSceneIndex), nullptr);
    auto& raycaster = *w.Find(Paths::CanvasPath).GetComponent<GraphicRaycaster>();
    auto& splash = *w.Find(Paths::TitlePath).GetComponent<AnimationPlayer>();

    w.loop.StepFrames(10);
    EXPECT_TRUE(splash.IsPlaying());
    // A tap where the accept button lies must not count while the splash still plays. Tap steps a
    // frame itself, so the input has been handled before the check.
    w.Tap(Paths::AcceptPath);
    EXPECT_FALSE(w.settings.HasKey("GdprState"));

    // An enabled raycaster is the sign that the panel is fully shown and waits for an answer. The
    // tests below wait on it for the same reason.
    ASSERT_TRUE(w.StepUntil([&] { return raycaster.Enabled(); }));
    EXPECT_FALSE(splash.IsPlaying());
    EXPECT_EQ(w.Find(Paths::ConsentPanelPath).GetComponent<CanvasGroup>()->alpha, 1.0F);
    EXPECT_EQ(w.permission.requests, 0);
    // Without an answer the sequence must stay where it is, so a few idle frames may not lead on
    // to the game scene.
    w.loop.StepFrames(5);
    EXPECT_FALSE(w.InGameScene());

    // The capture starts just before the tap, so the logged property belongs to this answer.
    LogCapture log;
    w.Tap(Paths::AcceptPath);
    EXPECT_EQ(w.settings.Saved().Get<int>("GdprState", 0), 1);
    EXPECT_TRUE(log.Contains("SetUserProperty(gdpr, Yes)"));
    // Input is off again by the end of the frame that took the answer, and the notification
    // permission has been requested exactly once by then.
    EXPECT_FALSE(raycaster.Enabled());
    EXPECT_EQ(w.permission.requests, 1);

    ASSERT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
    // The watch looks once a frame while the loading scene is active, so it must also see the
    // final 1.0 before the scene changes. The four build steps account for the quarters.
    EXPECT_THAT(watch.progress, ElementsAre(0.0F, 0.25F, 0.5F, 0.75F, 1.0F));
    EXPECT_THAT(w.built, ElementsAre("Part0", "Part1", "Part2", "Part3"));
    EXPECT_NE(w.scenes.Active().Find("Part3"), nullptr);
    EXPECT_EQ(w.scenes.Active().Find(Paths::CanvasPath), nullptr);
    EXPECT_TRUE(w.attribution.IsStarted());
}

TEST(LoadingScene, APlayerFromBeforeConsentIsNotAskedAndCountsAsHavingAccepted) {
    StartupWorld w;
    // The stored GUID without a stored consent answer is what makes this a player from before
    // consent.
    w.settings.SetString("GUID", "0d9c8b7a");
    RegisterLoadingScene(w.scenes, w.services);
    Watch watch;
    watch.Follow(w);
    LogCapture log;
    w.scenes.Load(Paths::LoadingSceneIndex);

    ASSERT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
    EXPECT_EQ(w.settings.Saved().Get<int>("GdprState", 0), 1);
    // The text stops before the value, so it would match an answer of any kind.
    EXPECT_FALSE(log.Contains("SetUserProperty(gdpr"));
    EXPECT_FALSE(watch.panelPlayed);
    EXPECT_FALSE(watch.raycasterWasOn);
    EXPECT_EQ(w.permission.requests, 1);
}

TEST(LoadingScene, TheBarFillsInSightBeforeTheGameSceneAndAddsNoWaitToASlowLoad) {
    using namespace std::chrono_literals;
    // Long enough to be seen, short enough not to be a wait.
    const Duration leastFill = 400ms;
    const Duration mostFill = 600ms;
    // The second frame length stands for a slow device. With 250 ms frames the game scene may come
    // 500 ms after the bar starts to rise at the earliest, as 250 is below 400. If the load is
    // done by then, 1000 ms is the latest, as the limit is 600 + 2 * 250 = 1100.
    for (const Duration frame : {FrameLoop::DefaultFrame, Duration{250ms}}) {
        SCOPED_TRACE(std::to_string(frame.count()) + " us frames");
        StartupWorld w;
        w.settings.SetString("GUID", "0d9c8b7a");
        RegisterLoadingScene(w.scenes, w.services);
        Watch watch;
        watch.Follow(w);
        w.scenes.Load(Paths::LoadingSceneIndex);
        // StepUntil always uses the default frame, so the loop is stepped by hand here, with a
        // limit of 600 frames in case the game scene never comes.
        for (int i = 0; i < 600 && !watch.gameSceneAt; ++i) w.loop.Step(frame);
        ASSERT_TRUE(watch.gameSceneAt.has_value());
        ASSERT_FALSE(watch.samples.empty());

        for (std::size_t i = 1; i < watch.samples.size(); ++i) {
            // The drawn fill may lag behind the reported progress but not run ahead of it, and it
            // may not move backwards.
            EXPECT_LE(watch.samples[i].fill, watch.samples[i].progress);
            EXPECT_GE(watch.samples[i].fill, watch.samples[i - 1].fill);
        }
        EXPECT_EQ(watch.samples.back().fill, 1.0F) << "the player sees the bar full";
        const Duration rises = watch.FirstTime([](const Watch::Sample& s) { return s.fill > 0; });
        // Comparing with exactly 1 works because the progress goes in quarters, which a float
        // holds without rounding.
        const Duration loaded = watch.FirstTime([](const Watch::Sample& s) { return s.progress == 1; });
        EXPECT_GE(*watch.gameSceneAt - rises, leastFill) << "the bar took its time to fill";
        // Whichever ends later, the load or the fill, sets the limit. The two extra frames allow
        // for steps that take effect only on a following frame.
        EXPECT_LE(*watch.gameSceneAt, std::max(loaded, rises + mostFill) + 2 * frame)
            << "no wait beyond the load and the fill";
    }
}

TEST(LoadingScene, EachButtonOfThePanelRecordsItsAnswer) {
    struct Case {
        std::string_view button;
        // Accept is run with false and refuse with true, the setting opposite to each answer,
        // which shows that only the close button depends on it.
        bool closeIsAccepted;
        int stored;
        const char* property;
    };
    // Closing as acceptance stores 1 like accept but reports Close instead of Yes. Closing as
    // refusal cannot be told from the refuse button: both store -1 and report No.
    const Case cases[] = {
        {Paths::AcceptPath, false, 1, "SetUserProperty(gdpr, Yes)"},
        {Paths::RefusePath, true, -1, "SetUserProperty(gdpr, No)"},
        {Paths::ClosePath, true, 1, "SetUserProperty(gdpr, Close)"},
        {Paths::ClosePath, false, -1, "SetUserProperty(gdpr, No)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.closeIsAccepted ? ", close accepts" : ", close refuses"));
        StartupWorld w;
        // The setting is changed before the scene is loaded, so the whole sequence runs with it.
        w.config.gdprCloseIsAccepted = c.closeIsAccepted;
        RegisterLoadingScene(w.scenes, w.services);
        w.scenes.Load(Paths::LoadingSceneIndex);
        auto& raycaster = *w.Find(Paths::CanvasPath).GetComponent<GraphicRaycaster>();
        ASSERT_TRUE(w.StepUntil([&] { return raycaster.Enabled(); }));
        LogCapture log;
        w.Tap(c.button);
        EXPECT_EQ(w.settings.Saved().Get<int>("GdprState", 0), c.stored);
        EXPECT_TRUE(log.Contains(c.property)) << log.AllText();
        EXPECT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
    }
}

TEST(LoadingScene, TheBackKeyClosesThePanelOnceItWaitsAndTheShippedGameTakesThatAsARefusal) {
    StartupWorld w;
    // This replaces the whole configuration, including the attribution token set by the world's
    // constructor. The lookup passed in finds nothing for any name, so it adds no values of its
    // own.
    w.config = Velmo::Common::ApplicationConfigLoader::Load(
        {VELMO_SOURCE_DIR "/assets/config/application.json", std::filesystem::path{},
         [](const std::string&) { return std::optional<std::string>{}; }});
    RegisterLoadingScene(w.scenes, w.services);
    w.scenes.Load(Paths::LoadingSceneIndex);
    auto& raycaster = *w.Find(Paths::CanvasPath).GetComponent<GraphicRaycaster>();
    w.loop.StepFrames(5);
    w.PressBack();
    ASSERT_TRUE(w.StepUntil([&] { return raycaster.Enabled(); }));
    // These frames run after the panel has started to wait, so an early press that had been kept
    // for later would show up as an answer here.
    w.loop.StepFrames(3);
    EXPECT_FALSE(w.settings.HasKey("GdprState")) << "a press before the panel waits is not an answer";

    LogCapture log;
    w.PressBack();
    // PressBack already steps one frame. The answer is expected by the end of the second.
    w.loop.Step();
    EXPECT_EQ(w.settings.Saved().Get<int>("GdprState", 0), -1);
    EXPECT_TRUE(log.Contains("SetUserProperty(gdpr, No)")) << log.AllText();
    EXPECT_TRUE(w.StepUntil([&] { return w.InGameScene(); }));
}
