/*
 * Builds the video, banner and toast once, hidden, and then only switches them on and off and
 * changes their texts. PlayVideo resets the clock and takes the focus; Animate advances the clock,
 * reports the end once and calls Refresh to redraw from the elapsed time. The close button, the
 * back key, a video that closes by itself and a new video replacing the old one lead to End, which
 * gives the focus back and reports the closing. The toast runs on its own countdown beside the
 * video.
 */
#include "platform/sim/ads/AdScreen.h"

#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/look/Palette.h"
#include "ui/widgets/HighRatioScreenCorrector.h"
#include "ui/widgets/SafeAreaBottomAdd.h"
#include "ui/widgets/SceneElements.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Velmo::Platform {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace Elements = Velmo::ViewManager;

namespace {

// The canvas's reference resolution; the sizes below are in its units, not in window pixels.
constexpr Vector2 kReference{1080, 1920};
constexpr float kShapeSize = 260;
constexpr float kShapeTravel = 300;
constexpr float kTrackWidth = 900;
constexpr float kTrackHeight = 28;
constexpr float kCloseSize = 150;

RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

// With both anchors on one point, `size` is the full size; on a stretched rectangle sizeDelta is
// instead a difference from the parent's size.
void Anchor(RectTransform& rect, Vector2 anchor, Vector2 position, Vector2 size) {
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

}  // namespace

AdScreen& AdScreen::AddTo(Engine::Scene& scene, bool closesByItself,
                          const Engine::Localization& localization) {
    GameObject& root = scene.CreateObject("AdScreen");
    auto& canvas = Elements::AddCanvas(root, SortOrder);
    canvas.referenceResolution = kReference;
    HighRatioScreenCorrector::Fit(canvas);
    auto& screen = root.AddComponent<AdScreen>();
    screen._closesByItself = closesByItself;
    screen._localization = &localization;
    screen.Build(root);
    // Without an input system the screen still works, only with no back key. The connection is
    // kept in a member, so the handler's reference to `screen` does not outlast it.
    if (Engine::InputSystem::HasCurrent())
        screen._backKey = Engine::InputSystem::Current().BackKey().Add(
            Engine::BackKeyLayer::Overlay, [&screen] { return screen.TakeBackKey(); });
    return screen;
}

void AdScreen::Build(GameObject& root) {
    const AdPalette palette;
    // Touches pass through: what lies under the strip is only the views' backgrounds.
    auto& banner = Elements::AddImageChild(root, "Banner", {}, {}, palette.banner, 0, false);
    _banner = &banner.Owner();
    _bannerRect = &RectOf(*_banner);
    // Above a phone's gesture bar, as the views it pushes up are.
    _banner->AddComponent<SafeAreaBottomAdd>().canvasScaler = root.GetComponent<Engine::Canvas>();
    _bannerLabel = &Elements::AddLabelChild(*_banner, "Text", {}, {}, "", 40, palette.text);
    RectOf(_bannerLabel->Owner()).Stretch();
    _banner->SetActive(false);

    auto& toast = Elements::AddImageChild(root, "Toast", {}, {}, palette.toast, 40, false);
    _toast = &toast.Owner();
    Anchor(RectOf(*_toast), {0.5F, 0.84F}, {}, {960, 130});
    _toastLabel = &Elements::AddLabelChild(*_toast, "Text", {}, {-40, 0}, "", 34, palette.text);
    RectOf(_toastLabel->Owner()).Stretch();
    // The label is 40 units narrower than its toast: 960 leaves 920 for the text.
    RectOf(_toastLabel->Owner()).sizeDelta = {-40, 0};
    _toast->SetActive(false);

    BuildVideo(root);
}

void AdScreen::BuildVideo(GameObject& root) {
    const AdPalette palette;
    // Stops every touch meant for what lies under it.
    auto& video = Elements::AddImageChild(root, "Video", {}, {}, palette.video);
    _video = &video.Owner();
    RectOf(*_video).Stretch();
    // The listener is added once and looks up the callback at each tap, so it serves whichever
    // video is playing.
    _video->AddComponent<Engine::Button>().AddClickListener([this] {
        if (_playing && _callbacks.clicked) _callbacks.clicked();
    });
    _title = &Elements::AddLabelChild(*_video, "Title", {}, {}, "", 52, palette.text);
    Anchor(RectOf(_title->Owner()), {0.5F, 0.85F}, {}, {900, 120});
    _shape = &RectOf(Elements::AddImageChild(*_video, "Shape", {}, {kShapeSize, kShapeSize}, palette.shape,
                                             kShapeSize / 4, false)
                         .Owner());
    _countdown = &Elements::AddLabelChild(*_video, "Countdown", {}, {}, "", 64, palette.text);
    Anchor(RectOf(_countdown->Owner()), {0.5F, 0.3F}, {}, {900, 120});
    auto& track = Elements::AddImageChild(*_video, "Track", {}, {}, palette.track, kTrackHeight / 2, false);
    Anchor(RectOf(track.Owner()), {0.5F, 0.18F}, {}, {kTrackWidth, kTrackHeight});
    auto& progress =
        Elements::AddImageChild(track.Owner(), "Progress", {}, {}, palette.progress, kTrackHeight / 2, false);
    _progress = &RectOf(progress.Owner());
    _progress->Stretch();
    auto& close = Elements::AddImageChild(*_video, "Close", {}, {}, palette.close, kCloseSize / 2);
    Anchor(RectOf(close.Owner()), {1, 1}, {-kCloseSize, -kCloseSize}, {kCloseSize, kCloseSize});
    Elements::AddLabelChild(close.Owner(), "Text", {}, {kCloseSize, kCloseSize}, "X", 64, palette.onClose);
    _closeButton = &close.Owner().AddComponent<Engine::Button>();
    _closeButton->AddClickListener([this] { Close(); });
    _video->SetActive(false);
}

void AdScreen::PlayVideo(AdFormat format, const std::string& network, Engine::Duration length,
                         VideoCallbacks callbacks) {
    // The video being replaced is ended first, so its `closed` callback runs before its callbacks
    // are overwritten.
    if (_playing) End();
    _playing = true;
    _watched = false;
    _format = format;
    _elapsed = 0;
    _length = std::chrono::duration<double>(length).count();
    _callbacks = std::move(callbacks);
    // Held until End releases it; the application counts as unfocused for as long as the video
    // covers it.
    _cover = Engine::ApplicationFocus::Hold();
    _title->SetText(
        _localization->Format(format == AdFormat::Rewarded ? "Ad/RewardedTitle" : "Ad/Title", network));
    _video->SetActive(true);
    // Draws the first state now, so the previous video's progress and countdown are not seen until
    // the next Animate.
    Refresh();
}

void AdScreen::ShowBanner(double heightFraction, const std::string& network) {
    // The anchors span the full width and the given share of the height: 0.1 gives a strip a tenth
    // as high as its parent. A zero sizeDelta adds nothing to that.
    _bannerRect->anchorMin = {0, 0};
    _bannerRect->anchorMax = {1, static_cast<float>(heightFraction)};
    _bannerRect->sizeDelta = {};
    _bannerLabel->SetText(_localization->Format("Ad/Title", network));
    _banner->SetActive(true);
}

void AdScreen::HideBanner() {
    _banner->SetActive(false);
}

void AdScreen::Toast(const std::string& text) {
    // A second toast replaces the first one's text and starts the full time again; toasts are not
    // queued.
    _toastText = text;
    _toastLabel->SetText(text);
    _toastLeft = ToastSeconds;
    _toast->SetActive(true);
}

bool AdScreen::CanClose() const {
    // A rewarded video can be closed early, at the price of its `ended` callback; an interstitial
    // has to be watched to its end first.
    return _playing && (_watched || _format == AdFormat::Rewarded);
}

void AdScreen::Close() {
    if (CanClose()) End();
}

bool AdScreen::TakeBackKey() {
    // While a video plays the press counts as taken even if Close refuses it, so an interstitial
    // that cannot be closed yet does not let the key through.
    if (!_playing) return false;
    Close();
    return true;
}

bool AdScreen::BannerShown() const {
    return _banner->ActiveSelf();
}

bool AdScreen::ToastShown() const {
    return _toast->ActiveSelf();
}

void AdScreen::Animate(float deltaSeconds) {
    // The toast is timed before the early return below, so it runs out whether or not a video is
    // playing.
    if (_toastLeft > 0) {
        _toastLeft -= deltaSeconds;
        if (_toastLeft <= 0) _toast->SetActive(false);
    }
    if (!_playing) return;
    _elapsed += deltaSeconds;
    if (!_watched && _elapsed >= _length) {
        _watched = true;
        // Taken out of the callbacks before the call, so it cannot run a second time; `_watched`
        // is already set, so CanClose is true inside it.
        if (auto ended = std::exchange(_callbacks.ended, {})) ended();
    }
    if (_watched && _closesByItself) {
        End();
        return;
    }
    Refresh();
}

bool AdScreen::WantsFrames() const {
    // Both timers advance only in Animate, so frames are wanted as long as either is running.
    return _playing || _toastLeft > 0;
}

void AdScreen::Refresh() {
    const double shown = std::min(_elapsed, _length);
    // A length of zero counts as complete, which avoids dividing by it. With 15 seconds and 4.2
    // elapsed the bar stands at 0.28.
    const float progress = _length > 0 ? static_cast<float>(shown / _length) : 1.0F;
    _progress->anchorMax = {progress, 1};
    // Uses the elapsed time without the cap, so the shape goes on swinging and turning after the
    // end, while the player has yet to press close.
    _shape->anchoredPosition = {kShapeTravel * static_cast<float>(std::sin(_elapsed * 2.0)), 80};
    _shape->localEulerAngles.z = static_cast<float>(_elapsed * 90.0);
    // Rounded up, so 10.8 seconds left read as 11 and 0 is not shown before the time is up.
    const int secondsLeft = static_cast<int>(std::ceil(_length - shown));
    const bool rewarded = _format == AdFormat::Rewarded;
    if (_watched)
        _countdown->SetText(_localization->GetTranslation(rewarded ? "Ad/RewardEarned" : "Ad/CanClose"));
    else
        _countdown->SetText(_localization->Format(rewarded ? "Ad/RewardIn" : "Ad/EndsIn", secondsLeft));
    // The button follows CanClose: there from the start on a rewarded video, and only after the
    // end on an interstitial.
    _closeButton->Owner().SetActive(CanClose());
}

void AdScreen::End() {
    _playing = false;
    _video->SetActive(false);
    // `closed` is moved out and the rest cleared before it is called, so the callback finds the
    // screen idle and its own call is the last step here.
    auto closed = std::exchange(_callbacks.closed, {});
    _callbacks = {};
    // The game has its focus back before it hears that the ad is gone.
    _cover.Release();
    if (closed) closed();
}

}  // namespace Velmo::Platform
