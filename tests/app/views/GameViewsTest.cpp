// The game's real views, built by GameViewsBuilder on a headless frame loop and played with
// pointer events at the buttons' screen positions, as a player would.
#include "app/scenes/views/GameViewsBuilder.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/subjects/Subject.h"
#include "core/rx/testing/Recorder.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Screen.h"
#include "game/flow/ILevelBeginStream.h"
#include "game/flow/ViewConstants.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/IViewHistoryStream.h"

#include <gmock/gmock.h>
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "features/sound/SoundManager.h"
#include "features/sound/api/SoundManagerBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

using namespace Velmo::Engine;
namespace Rx = Velmo::Common::Rx;
namespace di = Velmo::Common::DI;
namespace VM = Velmo::ViewManager;
using ::testing::ElementsAre;
using Action = VM::ViewManager::Action;
using LevelStartData = Velmo::Common::LevelDesign::LevelStartData;

namespace Velmo::ViewManager {
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ViewChangeData. With it a failed match on the history prints readable changes.
inline void PrintTo(const ViewChangeData& data, std::ostream* out) {
    *out << ToString(data);
}
}  // namespace Velmo::ViewManager

namespace {

// Satisfies the binding of ILevelBeginStream without a level flow behind it: the subject is
// private and nothing here feeds it, so subscribers wait without ever getting a value.
class NoLevelBegins final : public ILevelBeginStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<LevelStartData> observer) override {
        return _subject.Subscribe(std::move(observer));
    }

private:
    Rx::Subject<LevelStartData> _subject;
};

// The data carries the action as text, so the expected name comes from ActionName, the manager's
// own function, and a renamed action does not break the comparisons.
VM::ViewChangeData Change(int viewIn, int viewOut, Action action) {
    return {viewIn, viewOut, std::string(VM::ViewManager::ActionName(action))};
}

// The game's views in a scene of their own, composed as the game scene composes them.
class ViewsScene {
public:
    // The steps depend on one another. The views exist before their installer is handed to the
    // scene container, the bindings are complete before Build, and the streams are resolved only
    // after it.
    explicit ViewsScene(Vector2 screen = {1080, 1920})
        : _screen({static_cast<int>(screen.x), static_cast<int>(screen.y), {}, 1, 60}) {
        views = GameViewsBuilder(_localization).Build(scene);
        _application.BindInstance(_disposable);
        _application.Build();
        _scene = &_application.CreateChild();
        _scene->Install(views->SceneInstaller());
        _scene->Bind<ILevelBeginStream>().FromInstance(_levelBegins);
        _scene->BindInstance(views->SplashAnimation()).WithId("SplashAnimation");
        _scene->Build();
        // Both recorders listen before the view contexts are created and the first frame runs, so
        // whatever those two steps publish is recorded as well.
        _scene->Resolve<VM::IViewHistoryStream>().Subscribe(history.AsObserver());
        _scene->Resolve<VM::IViewChangedStream>().Subscribe(changes.AsObserver());
        views->CreateViewContexts(*_scene);
        loop.Step();
    }
    // The destructor's body runs before any member is destroyed, so what the containers dispose of
    // can still reach the loop, the scene and the views.
    ~ViewsScene() { _application.Dispose(); }

    di::Container& Scene() { return *_scene; }
    // Past the splash animation, which holds input back at the first entry.
    void Settle() { loop.Advance(std::chrono::seconds(1)); }
    int Shown() const { return views->manager.CurrentView(); }
    // Each recorded value is a whole history, so the last one is the current state. At least one
    // must have arrived, since back() on an empty vector is undefined.
    const std::vector<VM::ViewChangeData>& History() const { return history.Values().back(); }

    // A press and a release at the middle of `button` on the screen, then time for its bounce.
    void Tap(Button& button) {
        // The position is read once, before the press, so the release lands on the same point even
        // if the button moves or scales as it bounces. Both events are queued before the loop
        // advances.
        const Vector2 at = Middle(button);
        input.Enqueue(InputEvent::PointerDown(0, at));
        input.Enqueue(InputEvent::PointerUp(0, at));
        loop.Advance(std::chrono::milliseconds(400));
    }
    static Vector2 Middle(Button& button) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = button.Owner().GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }

private:
    // Members are built in the order they are declared, so the screen and the language table stand
    // ahead of the scene and views made with them, and outlive them too.
    Screen _screen;
    Localization _localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};

public:
    // The input, the tweens and the scene below take a reference to this loop, so it must be
    // declared before them.
    FrameLoop loop;
    InputSystem input{loop};
    TweenRunner tweens{loop};
    Velmo::Engine::Scene scene{"game", loop};
    std::unique_ptr<GameViews> views;
    Rx::Testing::Recorder<std::vector<VM::ViewChangeData>> history;
    Rx::Testing::Recorder<VM::ViewChangeData> changes;

private:
    // Declared before the containers that are given references to them, so these two are destroyed
    // after the containers.
    Rx::CompositeDisposable _disposable;
    NoLevelBegins _levelBegins;
    di::Container _application;
    di::Container* _scene = nullptr;
};

std::vector<Button*> ButtonsOf(const ViewFrame& frame) {
    return frame.root->GetComponentsInChildren<Button>();
}

}  // namespace

// Each tap is checked twice, by the view shown and by the whole history. In a change the view
// coming in stands first: Change(3, 1, Click) is the settings (3) opened from the board (1).
TEST(GameViews, WalkFromTheSplashToTheBoardToTheSettingsAndBackWithRealTaps) {
    ViewsScene game;
    GameViews& views = *game.views;
    game.Settle();
    ASSERT_EQ(game.Shown(), ViewConstants::Splash);
    EXPECT_THAT(game.History(), ElementsAre(Change(0, 0, Action::Ignore)));

    game.Tap(*views.splash.playButton);
    ASSERT_EQ(game.Shown(), ViewConstants::Gameboard);
    EXPECT_THAT(game.History(), ElementsAre(Change(0, 0, Action::Ignore), Change(1, 0, Action::Click)));

    game.Tap(*views.gameboard.settingsButton);
    ASSERT_EQ(game.Shown(), ViewConstants::Settings);
    EXPECT_THAT(game.History(), ElementsAre(Change(0, 0, Action::Ignore), Change(1, 0, Action::Click),
                                            Change(3, 1, Action::Click)));

    // Going back takes the last entry off the history instead of adding one, so the list is again
    // what it was before the settings opened.
    game.Tap(*views.settings.backButton);
    ASSERT_EQ(game.Shown(), ViewConstants::Gameboard);
    EXPECT_THAT(game.History(), ElementsAre(Change(0, 0, Action::Ignore), Change(1, 0, Action::Click)));

    // The home button is a step forward to the splash, not a step back: it adds Change(0, 1,
    // Click) and keeps the earlier entries.
    game.Tap(*views.gameboard.homeButton);
    ASSERT_EQ(game.Shown(), ViewConstants::Splash);
    EXPECT_THAT(game.History(), ElementsAre(Change(0, 0, Action::Ignore), Change(1, 0, Action::Click),
                                            Change(0, 1, Action::Click)));
}

TEST(GameViews, TheDeviceBackKeyClosesThePopupAndTheBoardGoesHome) {
    ViewsScene game;
    GameViews& views = *game.views;
    // The popup is queued while the splash animation still holds input back, so this also covers a
    // popup that has to wait for its turn.
    game.Scene().Resolve<Popups::IPopupWaitingQueueStream>().Add(views.popupsInstaller.dailyBonusPopupData);
    game.loop.Advance(std::chrono::seconds(1));
    ASSERT_EQ(game.Shown(), ViewConstants::Popups) << "shown once the splash animation has played";
    EXPECT_TRUE(views.popups.dailyBonusPanel->ActiveInHierarchy());
    // The popup view's capture image must be the very sprite of the manager's previous rendered
    // texture, not merely one that looks alike.
    EXPECT_EQ(views.popups.capture->sprite, views.manager.GetPreviousRenderedTexture()->AsSprite());

    game.input.Enqueue(InputEvent::KeyDown(Key::Escape));
    game.loop.StepFrames(3);
    EXPECT_EQ(game.Shown(), ViewConstants::Splash);

    game.Tap(*views.splash.playButton);
    ASSERT_EQ(game.Shown(), ViewConstants::Gameboard);
    // The key is still down from closing the popup, so it is released first and the next KeyDown
    // is a fresh press.
    game.input.Enqueue(InputEvent::KeyUp(Key::Escape));
    game.input.Enqueue(InputEvent::KeyDown(Key::Escape));
    game.loop.StepFrames(3);
    EXPECT_EQ(game.Shown(), ViewConstants::Splash);
    // The board is left with the action Back here, whereas its home button gives Click for the
    // same pair of views.
    EXPECT_EQ(game.changes.Values().back(), Change(0, 1, Action::Back));
}

TEST(GameViews, TheDailyBonusPanelChimesWhenItComesUp) {
    auto device = std::make_shared<NullAudioDevice>();
    // The device is static state of AudioSystem, so it is in place before the scene and the sound
    // manager are built. The test keeps its own pointer to read what was played.
    AudioSystem::SetDevice(device);
    ViewsScene game;
    ::SoundManagerBuilder::Build(game.scene).SetAvailable(true);
    GameViews& views = *game.views;
    // Counts only the clip named "reward", so other sounds played meanwhile do not disturb the
    // result.
    const auto rewards = [&device] {
        return std::count_if(device->Played().begin(), device->Played().end(),
                             [](const PlayedSound& sound) { return sound.clip == "reward"; });
    };
    game.Scene().Resolve<Popups::IPopupWaitingQueueStream>().Add(views.popupsInstaller.dailyBonusPopupData);
    EXPECT_EQ(rewards(), 0) << "not before the panel shows";
    game.loop.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(views.popups.dailyBonusPanel->ActiveInHierarchy());
    EXPECT_EQ(rewards(), 1);
    // Takes the test's device out of the shared audio system, so tests that run later do not play
    // into it.
    AudioSystem::SetDevice(nullptr);
}

// Goes through every active button of four views on four screen sizes, with a fresh scene for each
// size because the layout depends on the screen.
TEST(GameViews, EveryButtonIsOnScreenAndTheFirstThingATapAtItsMiddleHits) {
    const Vector2 screens[] = {{1080, 1920}, {1080, 2400}, {1440, 2560}, {720, 1280}};
    for (const Vector2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        ViewsScene game(screen);
        GameViews& views = *game.views;
        game.Settle();
        // No popup is queued in this test, so the panel is switched on by hand. Otherwise its
        // buttons would be inactive and the loop would pass over them.
        views.popups.dailyBonusPanel->SetActive(true);
        for (const ViewFrame* frame :
             {&views.splash.frame, &views.gameboard.frame, &views.settings.frame, &views.popups.frame}) {
            SCOPED_TRACE(frame->root->Name());
            views.manager.GoToView(frame->canvas, Action::Auto, false, false);
            game.loop.StepFrames(2);
            for (Button* button : ButtonsOf(*frame)) {
                // A hidden button cannot be tapped. The daily puzzle button, for one, starts out
                // inactive.
                if (!button->Owner().ActiveInHierarchy()) continue;
                SCOPED_TRACE(button->Owner().Name());
                for (const Vector2 corner : button->Owner().GetComponent<RectTransform>()->ScreenCorners()) {
                    EXPECT_GE(corner.x, 0);
                    EXPECT_GE(corner.y, 0);
                    EXPECT_LE(corner.x, screen.x);
                    EXPECT_LE(corner.y, screen.y);
                }
                // The hit may be a child such as a label, so the loop climbs to the nearest object
                // with a Selectable. That must be the button itself: a cover lying on top would
                // lead to another object, or to null when no ancestor is selectable.
                const auto hit = InputDispatcher::Raycast(ViewsScene::Middle(*button));
                ASSERT_TRUE(hit.has_value());
                GameObject* hitObject = &hit->graphic->Owner();
                while (hitObject != nullptr && hitObject->GetComponent<Selectable>() == nullptr)
                    hitObject = hitObject->Parent();
                EXPECT_EQ(hitObject, &button->Owner());
            }
        }
    }
}

TEST(GameViews, TheSettingsSwitchesShowTheirKnobsOnTheirTracks) {
    ViewsScene game;
    GameViews& views = *game.views;
    // One switch is turned on by hand so that both positions of a knob are measured. The sound
    // switch is left alone and serves as the one that is off.
    views.settings.vibration.toggle->SetSelected(true);
    for (const SlideToggle* toggle :
         {&views.settings.sound, &views.settings.vibration, &views.settings.consent}) {
        // Corner 0 holds the smaller x and y and corner 2 the larger, so comparing these two pairs
        // proves the whole knob lies within its track.
        const auto knob = toggle->slider->handleRect->ScreenCorners();
        const auto track = toggle->slider->Owner().GetComponent<RectTransform>()->ScreenCorners();
        EXPECT_GT(knob[2].y - knob[0].y, 0) << "a knob of no height is not drawn";
        EXPECT_GE(knob[0].x, track[0].x);
        EXPECT_LE(knob[2].x, track[2].x);
        EXPECT_GE(knob[0].y, track[0].y);
        EXPECT_LE(knob[2].y, track[2].y);
    }
    const auto off = views.settings.sound.slider->handleRect->ScreenCorners();
    const auto on = views.settings.vibration.slider->handleRect->ScreenCorners();
    EXPECT_LT(off[0].x, on[0].x) << "the knob of a switch that is on sits to the right";
}

TEST(GameViews, TextsComeFromTheLanguageTableAndTheDailyPuzzleButtonWaitsHidden) {
    ViewsScene game;
    GameViews& views = *game.views;
    EXPECT_EQ(views.splash.title->Text(), "velmo");
    // The text sits on a child object that must be named "Label", so renaming that child in the
    // builder breaks these lookups even if the screen looks the same.
    EXPECT_EQ(views.splash.playButton->Owner().Find("Label")->GetComponent<Label>()->Text(), "Play");
    EXPECT_EQ(views.settings.rateButton->Owner().Find("Label")->GetComponent<Label>()->Text(),
              "Rate the game");
    EXPECT_FALSE(views.splash.dailyPuzzleButton->Owner().ActiveInHierarchy());
    EXPECT_EQ(views.manager.ViewCount(), 5) << "up to the popups view until later views are added";
}
