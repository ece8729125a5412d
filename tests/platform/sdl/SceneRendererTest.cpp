/*
 * Draws small scenes through SDL's software renderer into a memory surface and checks the
 * resulting pixels. The fixture holds the surface, renderer, loop and scene; a test adds objects
 * to its canvas, calls Render and reads colours back with At or Count. Canvas positions are
 * measured from the centre and pixels from the lower-left corner, so canvas (x, y) is pixel (x +
 * 100, y + 100). Later tests also capture a camera's view into a texture and draw the scene at
 * twice the density.
 */
#include "platform/sdl/SceneRenderer.h"

#include "platform/sdl/CaptureRenderer.h"
#include "platform/sdl/SdlEventTranslator.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ObjectTag.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Trail.h"
#include "engine/ui/UIPolyline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <array>
#include <cstdlib>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

namespace {

constexpr int Side = 200;
using Rgb = std::array<int, 3>;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

// Uses ADD_FAILURE because the ASSERT macros cannot be used in a function that returns a value;
// without a font the caller gets an empty path.
std::filesystem::path FontFile() {
    std::string error;
    const auto file = FontLibrary::Find(error);
    if (!file) ADD_FAILURE() << error;
    return file.value_or("");
}

// A software renderer drawing into a 200 x 200 surface, and a scene whose canvas matches it:
// one canvas unit is one pixel and the canvas origin is the surface's centre.
class Offscreen : public ::testing::Test {
protected:
    // SDL_ttf has to be running before a fixture builds its font library, so it is started once
    // for the whole suite.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    Offscreen() {
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>().referenceResolution = {Side, Side};
        canvas.AddComponent<GraphicRaycaster>();
    }
    ~Offscreen() override {
        // The software renderer draws into the surface, so it goes before the surface does.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // `center` is measured from the parent's centre: {-50, 0} on the canvas puts the middle of the
    // image at pixel (50, 100). Callers reach the new object through the image's Owner().
    Image& AddImage(GameObject& parent, Vector2 center, Vector2 size, Color color) {
        GameObject& object = parent.CreateChild("image");
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = center;
        rect.sizeDelta = size;
        auto& image = object.AddComponent<Image>();
        image.color = color;
        return image;
    }

    void Render() {
        sceneRenderer.Render({&scene});
        // SDL may hold drawing commands back in a batch; without the flush the surface could still
        // show the previous picture when At reads it.
        SDL_RenderFlush(renderer);
    }
    // Screen pixel (origin lower-left), as the scene sees it.
    Rgb At(int x, int y) const {
        // Surface rows are stored from the top down, so y = 0 is row 199. A row is stepped by
        // pitch, its length in bytes, which may include padding.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (Side - 1 - y) * surface->pitch;
        // RGBA32 keeps four bytes per pixel in the order red, green, blue, alpha on either byte
        // order; alpha is not compared.
        const std::uint8_t* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }
    // Pixels inside [x0, x1) x [y0, y1) whose colour satisfies `match`.
    template <typename Match>
    int Count(int x0, int y0, int x1, int y1, Match match) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += match(At(x, y)) ? 1 : 0;
        return count;
    }

    // Members are built in this order and depend on it: the renderer needs the surface, the scene
    // renderer needs the renderer and the fonts, and the input and scene need the loop.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    FontLibrary fonts{FontFile()};
    SceneRenderer sceneRenderer{renderer, fonts};
    Screen screen{{Side, Side, {}, 1, 60}};
    FrameLoop loop;
    InputSystem input{loop};
    Scene scene{"render", loop};
    GameObject& canvas = scene.CreateObject("canvas");
};

// The tolerance applies to each channel separately and absorbs blending that rounds either way,
// such as half of 255 becoming 127 or 128.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    return true;
}

MATCHER_P(Is, expected, "") {
    return Near(arg, expected);
}

}  // namespace

TEST_F(Offscreen, ClearsWithTheLiveCameraOfLowestDepth) {
    Render();
    EXPECT_THAT(At(5, 5), Is(Rgb{0, 0, 0})) << "black without a camera";
    GameObject& far = scene.CreateObject("far");
    auto& farCamera = far.AddComponent<Camera>();
    farCamera.backgroundColor = Red;
    farCamera.depth = 1;
    GameObject& near = scene.CreateObject("near");
    // Keeps the default depth, which the blue result shows to be below the far camera's 1.
    near.AddComponent<Camera>().backgroundColor = Blue;
    Render();
    EXPECT_THAT(At(5, 5), Is(Rgb{0, 0, 255}));
    // An inactive owner takes its camera out of the choice, so the far camera's red is next.
    near.SetActive(false);
    Render();
    EXPECT_THAT(At(5, 5), Is(Rgb{255, 0, 0}));
}

TEST_F(Offscreen, DrawsImagesInTreeOrderWithTheAlphaOfTheirGroups) {
    Image& back = AddImage(canvas, {0, 0}, {100, 100}, Red);
    AddImage(back.Owner(), {0, 0}, {20, 20}, Green);
    Image& faded = AddImage(canvas, {-70, -70}, {40, 40}, Blue);
    faded.Owner().AddComponent<CanvasGroup>().alpha = 0.5F;
    Render();
    EXPECT_THAT(At(100, 100), Is(Rgb{0, 255, 0})) << "the child is drawn over its parent";
    // The parent covers pixels 50 to 150 and the child only 90 to 110, so x = 70 shows the parent
    // alone.
    EXPECT_THAT(At(70, 100), Is(Rgb{255, 0, 0}));
    EXPECT_THAT(At(160, 100), Is(Rgb{0, 0, 0})) << "outside every image";
    // Alpha 0.5 over the black background leaves half of 255.
    EXPECT_THAT(At(30, 30), Is(Rgb{0, 0, 128}));
}

TEST_F(Offscreen, RoundCornersLeaveTheCornersOpen) {
    AddImage(canvas, {0, 0}, {100, 100}, Green).cornerRadius = 30;
    Render();
    // The image spans 50 to 150, so with radius 30 this corner's arc is centred on (80, 80). Pixel
    // (52, 52) is about 39.6 away and stays open, while (60, 60) is about 28.3 away and is filled.
    EXPECT_THAT(At(52, 52), Is(Rgb{0, 0, 0})) << "the lower-left corner";
    EXPECT_THAT(At(147, 147), Is(Rgb{0, 0, 0})) << "the upper-right corner";
    EXPECT_THAT(At(100, 52), Is(Rgb{0, 255, 0})) << "the middle of the bottom edge";
    EXPECT_THAT(At(60, 60), Is(Rgb{0, 255, 0}));
}

TEST_F(Offscreen, FilledImagesShowTheirShare) {
    Image& image = AddImage(canvas, {0, 0}, {100, 100}, Green);
    image.type = ImageType::Filled;
    image.fillAmount = 0.5F;
    Render();
    // Half of the 50 to 150 span is shown, from the left: 60 lies in the filled part and 140 in
    // the empty one.
    EXPECT_THAT(At(60, 100), Is(Rgb{0, 255, 0}));
    EXPECT_THAT(At(140, 100), Is(Rgb{0, 0, 0}));
}

TEST_F(Offscreen, TurnedImagesFollowTheirRectangle) {
    Image& image = AddImage(canvas, {0, 0}, {60, 60}, Green);
    image.Transform()->localEulerAngles = {0, 0, 45};
    Render();
    // Half the diagonal of a 60-pixel square is about 42.4, so the turned corner reaches x = 142.
    // Pixel (125, 125) lies 25 + 25 = 50 from the centre along the axes, more than 42.4, and falls
    // outside.
    EXPECT_THAT(At(140, 100), Is(Rgb{0, 255, 0})) << "a corner now points right";
    EXPECT_THAT(At(125, 125), Is(Rgb{0, 0, 0})) << "where the unturned corner was";
}

TEST_F(Offscreen, ControlsDarkenWhilePressedAndFadeWhileLocked) {
    Image& pressed = AddImage(canvas, {-50, 0}, {80, 80}, Color::White());
    pressed.Owner().AddComponent<Button>();
    Image& locked = AddImage(canvas, {50, 0}, {80, 80}, Color::White());
    locked.Owner().AddComponent<Button>().SetInteractable(false);
    Render();
    EXPECT_THAT(At(50, 100), Is(Rgb{255, 255, 255}));
    EXPECT_THAT(At(150, 100), Is(Rgb{99, 99, 99}));
    // The position is in screen pixels, at the left button's centre. No pointer-up follows, so the
    // button is still held when the next Render draws it.
    input.Dispatcher().Dispatch(InputEvent::PointerDown(0, {50, 100}));
    Render();
    EXPECT_THAT(At(50, 100), Is(Rgb{199, 199, 199}));
}

// Covers three ways of being hidden: an inactive object, a disabled nested canvas, and a canvas
// whose camera is inactive. All three images are red, so a single count over the whole surface
// would catch any of them.
TEST_F(Offscreen, HiddenObjectsAndCanvasesAreNotDrawn) {
    AddImage(canvas, {-50, 0}, {40, 40}, Red).Owner().SetActive(false);
    GameObject& nested = canvas.CreateChild("nested");
    nested.AddComponent<RectTransform>().Stretch();
    nested.AddComponent<Canvas>().SetEnabled(false);
    AddImage(nested, {50, 0}, {40, 40}, Red);
    GameObject& other = scene.CreateObject("other");
    other.AddComponent<RectTransform>();
    auto& otherCanvas = other.AddComponent<Canvas>();
    otherCanvas.referenceResolution = {Side, Side};
    GameObject& cameraObject = scene.CreateObject("camera");
    otherCanvas.worldCamera = cameraObject.AddComponent<Camera>();
    AddImage(other, {0, 50}, {40, 40}, Red);
    cameraObject.SetActive(false);
    Render();
    EXPECT_EQ(Count(0, 0, Side, Side, [](const Rgb& c) { return c[0] > 0; }), 0);
}

TEST_F(Offscreen, HigherSortOrdersAreDrawnOnTop) {
    GameObject& top = scene.CreateObject("top");
    top.AddComponent<RectTransform>();
    auto& topCanvas = top.AddComponent<Canvas>();
    topCanvas.referenceResolution = {Side, Side};
    topCanvas.sortOrder = 5;
    AddImage(top, {0, 0}, {40, 40}, Blue);
    // Made after the top canvas, but sorted below it.
    AddImage(canvas, {0, 0}, {80, 80}, Red);
    Render();
    // Blue covers 80 to 120 and red 60 to 140, so the centre is contested while x = 70 belongs to
    // red alone.
    EXPECT_THAT(At(100, 100), Is(Rgb{0, 0, 255}));
    EXPECT_THAT(At(70, 100), Is(Rgb{255, 0, 0}));
}

TEST_F(Offscreen, LabelsDrawTheirTextInTheirColourWithinTheirRectangle) {
    GameObject& object = canvas.CreateChild("label");
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = {0, 50};
    rect.sizeDelta = {180, 60};
    auto& label = object.AddComponent<Label>();
    label.SetText("Hello <sprite name=credit>");
    label.fontSize = 36;
    label.color = Red;
    Render();
    // Ranges rather than exact colours, because the smoothed edges of glyphs blend into the black.
    // Red needs green below 60 and gold needs it above 120, so no pixel counts as both.
    const auto red = [](const Rgb& c) { return c[0] > 200 && c[1] < 60 && c[2] < 60; };
    const auto gold = [](const Rgb& c) { return c[0] > 180 && c[1] > 120 && c[2] < 90; };
    // The region is the label's rectangle: 180 x 60 around pixel (100, 150).
    EXPECT_GT(Count(10, 120, 190, 180, red), 150) << "the text";
    EXPECT_GT(Count(10, 120, 190, 180, gold), 60) << "the coin, in its own colours";
    EXPECT_EQ(Count(0, 0, Side, 115, [](const Rgb& c) { return c[0] > 0; }), 0) << "nothing below the label";
}

TEST_F(Offscreen, LinesParticlesAndTrailsAreDrawn) {
    GameObject& lineObject = canvas.CreateChild("line");
    lineObject.AddComponent<RectTransform>().Stretch();
    auto& line = lineObject.AddComponent<UIPolyline>();
    // Canvas y = 60 is pixel row 160, and a thickness of 10 reaches five pixels to either side, so
    // row 170 stays black.
    line.points = {{-80, 60}, {80, 60}};
    line.thickness = 10;
    line.color = Green;

    GameObject& emitterObject = canvas.CreateChild("emitter");
    emitterObject.AddComponent<RectTransform>().anchoredPosition = {0, 0};
    auto& emitter = emitterObject.AddComponent<ParticleEmitter>();
    emitter.startColor = ParticleColor::Constant(Blue);
    // Without speed the particle stays on the emitter's centre through the loop steps below, where
    // the pixel check expects it.
    emitter.startSpeed = 0;
    emitter.startSize = 20;
    emitter.Emit(1);

    GameObject& mover = canvas.CreateChild("mover");
    auto& moverRect = mover.AddComponent<RectTransform>();
    auto& trail = mover.AddComponent<Trail>();
    trail.colorGradient = Gradient(Red);
    trail.time = 10;
    trail.width = 8;
    // The trail follows the mover over time, so each of the nine positions from -80 to 80 gets its
    // own loop step. Setting only the last position would leave no path to draw.
    for (float x = -80; x <= 80; x += 20) {
        moverRect.anchoredPosition = {x, -60};
        loop.Step();
    }
    Render();
    EXPECT_THAT(At(100, 160), Is(Rgb{0, 255, 0})) << "on the line";
    EXPECT_THAT(At(100, 170), Is(Rgb{0, 0, 0})) << "beyond its thickness";
    EXPECT_THAT(At(100, 100), Is(Rgb{0, 0, 255})) << "the particle";
    EXPECT_THAT(At(100, 40), Is(Rgb{255, 0, 0})) << "along the trail";
}

TEST_F(Offscreen, AnUnknownSpriteIsAPlainRectangleReportedOnce) {
    LogCapture log;
    Image& image = AddImage(canvas, {0, 0}, {40, 40}, Green);
    image.sprite = {"dragon", {64, 64}, {}, {}};
    Render();
    // Drawing again would raise the count to 2 if the warning came with each frame.
    Render();
    EXPECT_THAT(At(100, 100), Is(Rgb{0, 255, 0}));
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("'dragon'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Offscreen, AScreenCaptureHoldsWhatItsCameraShowsAndImagesShowTheCapture) {
    // Constructing it also makes it the current capture renderer, as the next line checks.
    CaptureRenderer captures(renderer, sceneRenderer);
    ASSERT_EQ(Velmo::Engine::IScreenCaptureRenderer::Current(), &captures);
    // The captured view: a blue background, a red square and a green one left out of captures.
    GameObject& cameraObject = scene.CreateObject("camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Blue;
    // Ties the canvas to the camera that the request names, so that the canvas is part of what the
    // capture shows.
    canvas.GetComponent<Canvas>()->worldCamera = camera;
    AddImage(canvas, {-50, 0}, {40, 40}, Red);
    AddImage(canvas, {50, 0}, {40, 40}, Green).Owner().AddComponent<Velmo::Engine::ObjectTag>().layer =
        Velmo::Engine::ObjectTag::UncapturedLayer;

    auto target = Velmo::Engine::RenderTexture::GetTemporary(Side, Side, 0, 1);
    Velmo::Engine::ScreenCaptureRequest request{*target, camera};
    // Clears just the bit of the left-out layer; the other layers in the mask keep their setting.
    request.cullingMask &= ~(1U << Velmo::Engine::ObjectTag::UncapturedLayer);
    captures.Render(request);
    EXPECT_TRUE(target->rendered);

    // The view that shows it: the capture across the screen, above the captured view.
    GameObject& shown = scene.CreateObject("shown");
    shown.AddComponent<RectTransform>();
    auto& shownCanvas = shown.AddComponent<Canvas>();
    shownCanvas.referenceResolution = {Side, Side};
    // Puts the capture above the original canvas, which is still drawn in full, green square
    // included. Blue at (150, 100) can therefore only come from the capture.
    shownCanvas.sortOrder = 1;
    AddImage(shown, {0, 0}, {Side, Side}, Color::White()).sprite = target->AsSprite();
    Render();
    EXPECT_THAT(At(50, 100), Is(Rgb{255, 0, 0})) << "the red square, from the capture";
    EXPECT_THAT(At(150, 100), Is(Rgb{0, 0, 255})) << "the left-out square is not in the capture";
    EXPECT_THAT(At(10, 10), Is(Rgb{0, 0, 255})) << "the camera's background";
    // Released after the last Render, because the shown image's sprite refers to this target.
    Velmo::Engine::RenderTexture::ReleaseTemporary(target);
}

namespace {
// Rows of `surface` (a square of `side` pixels) holding red text.
int RedRows(SDL_Surface* surface, int side) {
    int rows = 0;
    for (int y = 0; y < side; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        bool red = false;
        // Stops at the first red pixel, so a row counts once and the total measures the text's
        // height rather than its weight.
        for (int x = 0; x < side && !red; ++x) red = row[x * 4] > 200 && row[x * 4 + 1] < 60;
        rows += red ? 1 : 0;
    }
    return rows;
}

// Positions are window coordinates from the top left, as SDL reports them. The type is written
// through the button member, which shares its leading field with the other members of the event
// union.
SDL_Event Mouse(std::uint32_t type, int x, int y) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}
}  // namespace

// A desktop at twice the density: the same canvas on a drawable of twice the pixels rasterises
// its text at twice the pixel height, and a pointer at a button's logical place still presses it,
// whether the window's coordinates are pixels (X11) or logical units that SDL scales (Wayland).
TEST_F(Offscreen, AtTwiceTheDensityTextHasTwiceThePixelsAndButtonsKeepTheirPlace) {
    GameObject& text = canvas.CreateChild("label");
    auto& textRect = text.AddComponent<RectTransform>();
    textRect.anchoredPosition = {0, 50};
    textRect.sizeDelta = {180, 60};
    auto& label = text.AddComponent<Label>();
    label.SetText("Hello");
    label.fontSize = 36;
    label.color = Red;
    int clicks = 0;
    AddImage(canvas, {0, -50}, {80, 40}, Color::White()).Owner().AddComponent<Button>().AddClickListener([&] {
        ++clicks;
    });
    Render();
    const int singleRows = RedRows(surface, Side);
    // Without visible text the comparison below would pass emptily, since 0 is within 2 of twice
    // 0.
    ASSERT_GT(singleRows, 10);

    constexpr int Dense = 2 * Side;
    SDL_Surface* dense = SDL_CreateRGBSurfaceWithFormat(0, Dense, Dense, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* denseRenderer = SDL_CreateSoftwareRenderer(dense);
    // The rest of the test plays on the dense screen.
    Screen denseScreen{{Dense, Dense, {}, 2, 60}};
    {
        // The enclosing block ends this scene renderer before the SDL renderer it draws with is
        // destroyed.
        SceneRenderer denseScene{denseRenderer, fonts};
        denseScene.Render({&scene});
        SDL_RenderFlush(denseRenderer);
    }
    // The tolerance of 2 leaves room for smoothed rows at the top and bottom of the glyphs, which
    // may fall on either side of the red threshold.
    EXPECT_NEAR(RedRows(dense, Dense), 2 * singleRows, 2) << "one pixel row at 1x is two at 2x";
    SDL_DestroyRenderer(denseRenderer);
    SDL_FreeSurface(dense);

    // The button's centre, at 1x: 100 pixels from the left and 150 from the top.
    struct Window {
        const char* name;
        int width;  // window coordinates over a drawable of Dense pixels
        int x;
        int y;
        int clicks;
    };
    // At 2x the button's centre is drawable pixel (200, 300). A 400-wide window maps to the
    // drawable one to one, so (100, 150) stays there and misses; a 200-wide one is scaled by 400 /
    // 200 = 2 and turns (100, 150) into (200, 300).
    const Window windows[] = {
        {"X11, the window in pixels", Dense, 200, 300, 1},
        {"X11, the 1x place is above the button", Dense, 100, 150, 0},
        {"Wayland, the window in logical units", Side, 100, 150, 1},
    };
    for (const Window& window : windows) {
        SdlEventTranslator translator;
        translator.SetWindowSize(window.width, window.width, Dense, Dense);
        // The listener adds to one counter shared by the rows, so each window starts again from
        // zero.
        clicks = 0;
        // A click takes a press and a release, and one SDL event may translate into several input
        // events, so each is dispatched in order.
        for (const std::uint32_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            for (const InputEvent& event : translator.Translate(Mouse(type, window.x, window.y)))
                input.Dispatcher().Dispatch(event);
        EXPECT_EQ(clicks, window.clicks) << window.name;
    }
}
