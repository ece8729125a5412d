// The themed components: each shows its part of the current theme, a component made after a
// change shows the current theme at once, alpha rules hold, a blend runs on virtual time, and the
// background picture list keeps its round under "tlk".
#include "core/di/Container.h"
#include "core/rx/subjects/BehaviorSubject.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Trail.h"
#include "features/themes/ParticlesColorThemedBehaviour.h"
#include "features/themes/ThemeChangedStream.h"
#include "features/themes/TrailColorThemedBehaviour.h"
#include "features/themes/api/CameraColorThemedBehaviour.h"
#include "features/themes/api/GraphicColorThemedBehaviour.h"
#include "features/themes/api/ParticlesMinMaxGradientThemedBehaviour.h"
#include "features/themes/api/RandomTextureOnThemedBehaviour.h"
#include "features/themes/api/SelectableColorThemedBehaviour.h"
#include "features/themes/api/SpriteThemedBehaviour.h"
#include "features/themes/api/ThemedScene.h"
#include "features/themes/api/TrailGradientThemedBehaviour.h"
#include "game/look/Palette.h"
#include "game/storage/PersistedKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>

namespace {

namespace Rx = Velmo::Common::Rx;
namespace Theme = Velmo::Theme;
using namespace std::chrono_literals;
using Theme::ColorThemedBehaviour;
using Theme::ThemeColor;
using Theme::ThemeDefinition;
using Velmo::Engine::Color;
using Velmo::Engine::GameObject;

// The source of themes, driven by the test. It keeps the latest theme and hands it to each new
// subscriber, which is how a component gets its first theme during injection.
class Themes final : public Theme::IThemeChangedStream {
public:
    explicit Themes(ThemeDefinition first) : subject(std::move(first)) {}
    Rx::Disposable Subscribe(Rx::Observer<ThemeDefinition> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::BehaviorSubject<ThemeDefinition> subject;
};

// Makes a theme that is easy to recognise: every colour slot holds the same colour, so a test need
// not care which slot a component reads. The lists of sprites, particle colours and gradients have
// one entry each, so index 0 is the only valid one. The name goes into the sprite, as "red" gives
// "red-sprite".
ThemeDefinition Filled(const std::string& name, Color color) {
    ThemeDefinition theme = Theme::Palette::Classic();
    theme.name = name;
    for (Color& each : theme.colors) each = color;
    theme.sprites = {Velmo::Engine::Sprite{name + "-sprite", {}, {}, {}}};
    theme.particlesColor = {Velmo::Engine::ParticleColor::Between(color, Color::White())};
    theme.gradients = {Velmo::Engine::Gradient(color, color.WithAlpha(0))};
    return theme;
}

const Color Red{1, 0, 0, 1};
// The alpha of 0.25 differs from Red's 1 and from the alphas the tests put on images, so a result
// tells whose alpha was used.
const Color Blue{0, 0, 1, 0.25F};

// The surroundings of one test. The order of the fields matters: the loop comes before the scene
// and the tweens that are built on it, and the themes come before the container, which is given a
// reference to them. Fields are destroyed in reverse, so the container goes first.
struct ThemeWorld {
    ThemeWorld() {
        container.Bind<Theme::IThemeChangedStream>().FromInstance(themes);
        container.Build();
    }
    // Disposing in the destructor's body happens before any field is destroyed, while the scene
    // and the themes still exist.
    ~ThemeWorld() { container.Dispose(); }

    // Adds the component and sets its colour slot but does not inject it. The first theme is shown
    // during injection, so a test sets the alpha method, transition and references between this
    // call and Inject.
    template <typename T>
    T& Themed(GameObject& object, ThemeColor slot) {
        auto& themed = object.AddComponent<T>();
        themed._colorIndex = Theme::IndexOf(slot);
        return themed;
    }

    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene scene{"themes", loop};
    Velmo::Engine::TweenRunner tweens{loop};
    Themes themes{Filled("red", Red)};
    Velmo::Common::DI::Container container;
};

TEST(ThemedComponents, EachMemberShowsItsPartOfTheTheme) {
    ThemeWorld world;
    GameObject& object = world.scene.CreateObject("object");
    auto& image = object.AddComponent<Velmo::Engine::Image>();
    auto& camera = world.scene.CreateObject("camera").AddComponent<Velmo::Engine::Camera>();
    auto& emitter = world.scene.CreateObject("emitter").AddComponent<Velmo::Engine::ParticleEmitter>();
    auto& burst = world.scene.CreateObject("burst").AddComponent<Velmo::Engine::ParticleEmitter>();
    auto& trail = world.scene.CreateObject("trail").AddComponent<Velmo::Engine::Trail>();
    // The two ends get different alphas, 0.8 and 0.1, so the checks below can tell that only red,
    // green and blue are replaced and that neither end takes the alpha of the other.
    trail.colorGradient = Velmo::Engine::Gradient(Color{1, 1, 1, 0.8F}, Color{1, 1, 1, 0.1F});
    auto& gradientTrail = world.scene.CreateObject("gradient").AddComponent<Velmo::Engine::Trail>();

    world.Themed<Theme::GraphicColorThemedBehaviour>(object, ThemeColor::Surface)._alphaMethod =
        ColorThemedBehaviour::AlphaMethod::UseTheme;
    world.Themed<Theme::CameraColorThemedBehaviour>(camera.Owner(), ThemeColor::Background)._alphaMethod =
        ColorThemedBehaviour::AlphaMethod::UseTheme;
    world.Themed<Theme::ParticlesColorThemedBehaviour>(emitter.Owner(), ThemeColor::Accent);
    burst.Owner().AddComponent<Theme::ParticlesMinMaxGradientThemedBehaviour>();
    auto& trailColor =
        world.scene.CreateObject("trailColor").AddComponent<Theme::TrailColorThemedBehaviour>();
    // This component sits on an object of its own and reaches the trail through the field, so the
    // reference must be set before InjectAll. The sprite component below is tied to its image in
    // the same way.
    trailColor.component = &trail;
    gradientTrail.Owner().AddComponent<Theme::TrailGradientThemedBehaviour>();
    auto& sprite = world.scene.CreateObject("sprite").AddComponent<Theme::SpriteThemedBehaviour>();
    sprite._image = &image;

    // Seven themed components were added above: graphic, camera, two for particles, two for trails
    // and one for the sprite. Adding another to this scene changes the number.
    EXPECT_EQ(Theme::ThemedScene::InjectAll(world.scene, world.container), 7);
    EXPECT_EQ(image.color, Red);
    EXPECT_EQ(camera.backgroundColor, Red);
    EXPECT_EQ(emitter.startColor.MainColor(), Red.WithAlpha(1));
    EXPECT_EQ(burst.startColor.mode, Velmo::Engine::ParticleColor::Mode::TwoColors);
    EXPECT_EQ(burst.startColor.colorMin, Red);
    EXPECT_EQ(trail.StartColor(), (Color{1, 0, 0, 0.8F})) << "each end keeps its alpha";
    EXPECT_EQ(trail.EndColor(), (Color{1, 0, 0, 0.1F}));
    EXPECT_EQ(gradientTrail.colorGradient, Velmo::Engine::Gradient(Red, Red.WithAlpha(0)));
    EXPECT_EQ(image.sprite.name, "red-sprite");

    // Nothing is injected again, so these checks show that the subscriptions made at injection go
    // on delivering themes.
    world.themes.subject.OnNext(Filled("blue", Blue));
    EXPECT_EQ(image.color, Blue);
    EXPECT_EQ(camera.backgroundColor, Blue);
    EXPECT_EQ(image.sprite.name, "blue-sprite");
}

TEST(ThemedComponents, AComponentMadeAfterAChangeShowsTheCurrentThemeAtOnce) {
    ThemeWorld world;
    // The change is over and three frames have passed before the component exists, so it can learn
    // of the blue theme only from the value the stream replays.
    world.themes.subject.OnNext(Filled("blue", Blue));
    world.loop.StepFrames(3);
    GameObject& late = world.scene.CreateObject("late");
    auto& image = late.AddComponent<Velmo::Engine::Image>();
    auto& themed = world.Themed<Theme::GraphicColorThemedBehaviour>(late, ThemeColor::Text);
    themed._alphaMethod = ColorThemedBehaviour::AlphaMethod::UseTheme;
    themed.transition = ColorThemedBehaviour::Transition::Lerp;
    // No frame runs between this call and the check. If the first theme were blended in, the image
    // would not be blue yet.
    world.container.Inject(static_cast<Theme::ThemedBehaviour&>(themed));
    EXPECT_EQ(image.color, Blue) << "the first theme is shown at once, without a blend";
}

TEST(ThemedComponents, AlphaMethodsKeepTheAlphaTheyChose) {
    ThemeWorld world;
    struct Case {
        ColorThemedBehaviour::AlphaMethod method;
        float expected;
    };
    // Three alphas compete: 0.5 is on the image at injection, 0.3 is written to it afterwards, and
    // 0.25 comes with the blue theme. UseAwake goes back to 0.5, DontTouch leaves 0.3 and UseTheme
    // takes 0.25, so each rule gives a different number.
    for (const Case& each : {Case{ColorThemedBehaviour::AlphaMethod::UseAwake, 0.5F},
                             Case{ColorThemedBehaviour::AlphaMethod::DontTouch, 0.3F},
                             Case{ColorThemedBehaviour::AlphaMethod::UseTheme, 0.25F}}) {
        GameObject& object = world.scene.CreateObject("object");
        auto& image = object.AddComponent<Velmo::Engine::Image>();
        image.color = Color{0, 1, 0, 0.5F};
        auto& themed = world.Themed<Theme::GraphicColorThemedBehaviour>(object, ThemeColor::Primary);
        themed._alphaMethod = each.method;
        world.container.Inject(static_cast<Theme::ThemedBehaviour&>(themed));
        image.color.a = 0.3F;
        world.themes.subject.OnNext(Filled("blue", Blue));
        EXPECT_FLOAT_EQ(image.color.a, each.expected) << static_cast<int>(each.method);
        // Both sides are set to alpha 1, so this compares only red, green and blue, which follow
        // the theme under every one of the three rules.
        EXPECT_EQ(image.color.WithAlpha(1), Blue.WithAlpha(1));
        // Red is put back so that the next case is injected under red and sees a real change to
        // blue. The objects of earlier cases stay in the scene and are not checked again.
        world.themes.subject.OnNext(Filled("red", Red));
    }
}

TEST(ThemedComponents, ALerpBlendsToTheNewThemeOverItsDuration) {
    ThemeWorld world;
    GameObject& object = world.scene.CreateObject("object");
    auto& image = object.AddComponent<Velmo::Engine::Image>();
    auto& themed = world.Themed<Theme::GraphicColorThemedBehaviour>(object, ThemeColor::Surface);
    themed._alphaMethod = ColorThemedBehaviour::AlphaMethod::UseTheme;
    themed.transition = ColorThemedBehaviour::Transition::Lerp;
    themed.transitionDuration = 0.6F;
    world.container.Inject(static_cast<Theme::ThemedBehaviour&>(themed));
    // The blend needs a known start. Blue's share is 0 in Red and 1 in Blue, so image.color.b
    // shows how far the blend has come.
    ASSERT_EQ(image.color, Red);

    world.themes.subject.OnNext(Filled("blue", Blue));
    EXPECT_EQ(image.color, Red) << "nothing jumps before the blend runs";
    // After 300 of 600 ms the blend must be under way but not finished. The bounds are wide on
    // purpose, so the test does not depend on the easing curve or on the exact frame the blend
    // starts in.
    world.loop.Advance(300ms, 10ms);
    EXPECT_GT(image.color.b, 0.05F);
    EXPECT_LT(image.color.b, 0.95F);
    // This brings the total to 700 ms, past the 600 ms of the blend, so the end colour must be
    // reached exactly.
    world.loop.Advance(400ms, 10ms);
    EXPECT_EQ(image.color, Blue);
}

TEST(ThemedComponents, ADestroyedComponentStopsFollowingTheTheme) {
    ThemeWorld world;
    GameObject& object = world.scene.CreateObject("object");
    // The image lives on another object than the component, so it is still there to be looked at
    // after that object is destroyed.
    auto& image = world.scene.CreateObject("image").AddComponent<Velmo::Engine::Image>();
    auto& sprite = object.AddComponent<Theme::SpriteThemedBehaviour>();
    sprite._image = &image;
    world.container.Inject(static_cast<Theme::ThemedBehaviour&>(sprite));
    object.Destroy();
    // Gives the destruction a frame to take effect before the next theme is published.
    world.loop.Step();
    world.themes.subject.OnNext(Filled("blue", Blue));
    EXPECT_EQ(image.sprite.name, "red-sprite");
}

TEST(ThemedComponents, AControlThatCannotBeUsedShowsTheDisabledColours) {
    ThemeWorld world;
    ThemeDefinition theme = Filled("mixed", Red);
    // Only the disabled slot is blue and the rest stay red, so the colour of the image tells which
    // of the two slots the component reads.
    theme.colors[static_cast<std::size_t>(Theme::IndexOf(ThemeColor::Disabled))] = Blue;
    world.themes.subject.OnNext(theme);
    GameObject& object = world.scene.CreateObject("button");
    auto& image = object.AddComponent<Velmo::Engine::Image>();
    auto& button = object.AddComponent<Velmo::Engine::Button>();
    auto& themed = world.Themed<Theme::SelectableColorThemedBehaviour>(object, ThemeColor::Primary);
    themed._alphaMethod = ColorThemedBehaviour::AlphaMethod::UseTheme;
    themed._disabledColorIndex = Theme::IndexOf(ThemeColor::Disabled);
    themed._selectable = &button;
    world.container.Inject(static_cast<Theme::ThemedBehaviour&>(themed));
    EXPECT_EQ(image.color, Red);
    button.SetInteractable(false);
    // The colour is checked after a frame has run, not straight after SetInteractable. The same
    // holds for the way back to red.
    world.loop.Step();
    EXPECT_EQ(image.color, Blue);
    button.SetInteractable(true);
    world.loop.Step();
    EXPECT_EQ(image.color, Red);
}

TEST(TexturesList, ShowsEveryPictureOnceARoundAndKeepsTheRoundUnderItsKey) {
    Velmo::Engine::MemorySettingsStore store;
    // The picture lists are not given the store or this object, yet what they remember ends up in
    // the store through it, so it has to exist before a list is made.
    Velmo::Common::PlayerPrefsStream prefs{store};
    const std::vector<Velmo::Engine::Sprite> pictures{
        {"a", {}, {}, {}}, {"b", {}, {}, {}}, {"c", {}, {}, {}}};
    std::string last;
    {
        Theme::TexturesList list(pictures);
        list.SeedRandom(3);
        std::set<std::string> round;
        // Three draws from three pictures must give three different names. The set would be
        // smaller if one came twice within the round.
        for (int i = 0; i < 3; ++i) round.insert(list.GetRandom().name);
        EXPECT_EQ(round.size(), 3U);
        last = list.GetLast().name;
        EXPECT_EQ(store.GetString(Velmo::Common::PersistedKeys::ShownTextures, ""),
                  Velmo::Theme::ThemeChangedStream::JoinIndices(list.Seen()));
        // The fourth draw finds all three pictures shown and opens a new round, so Seen holds only
        // the picture just drawn.
        list.GetRandom();
        EXPECT_EQ(list.Seen().size(), 1U) << "a new round once all were shown";
        last = list.GetLast().name;
    }
    // The first list is gone, so the new one can know the last picture only from the stored round.
    // It needs no seed because nothing is drawn.
    Theme::TexturesList restarted(pictures);
    EXPECT_EQ(restarted.GetLast().name, last);
}

TEST(TexturesList, StoredEntriesThatAreNotPicturesAreDropped) {
    Velmo::Engine::MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    // With two pictures only the indices 0 and 1 are valid: q is not a number, and 5 and -1 are
    // out of range. What remains keeps its stored order, 1 before 0, and the last entry counts as
    // the picture shown last.
    store.SetString(Velmo::Common::PersistedKeys::ShownTextures, "1,q,5,-1,0");
    Theme::TexturesList list({{"a", {}, {}, {}}, {"b", {}, {}, {}}});
    EXPECT_THAT(list.Seen(), ::testing::ElementsAre(1, 0));
}

TEST(RandomTextureOnThemedBehaviour, ShowsTheLastPictureFirstThenANewOneWithEachNewTheme) {
    Velmo::Engine::MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    // A stored round that holds only index 1 makes "b" the last picture shown. It has to be
    // written before the list below is built.
    store.SetString(Velmo::Common::PersistedKeys::ShownTextures, "1");
    ThemeWorld world;
    Theme::TexturesList list({{"a", {}, {}, {}}, {"b", {}, {}, {}}, {"c", {}, {}, {}}});
    auto& image = world.scene.CreateObject("backdrop").AddComponent<Velmo::Engine::Image>();
    auto& themed = image.Owner().AddComponent<Theme::RandomTextureOnThemedBehaviour>();
    themed._textures = &list;
    themed._image = &image;
    world.container.Inject(static_cast<Theme::ThemedBehaviour&>(themed));
    EXPECT_EQ(image.sprite.name, "b") << "the picture of before the restart";
    // The theme is built anew but has the same name and content as the current one, so it must not
    // use up a picture of the round.
    world.themes.subject.OnNext(Filled("red", Red));
    EXPECT_EQ(image.sprite.name, "b") << "the same theme published again brings no new picture";
    world.themes.subject.OnNext(Filled("blue", Blue));
    // With "b" already in the round, the draw can give only "a" or "c", so the check holds for any
    // random order and needs no seed.
    EXPECT_NE(image.sprite.name, "b");
}

}  // namespace
