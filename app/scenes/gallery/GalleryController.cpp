/*
 * Drives the gallery's widgets once the scene has assigned them. Start connects the buttons and
 * slider to their handlers, then launches the opening sound and three animations; after that,
 * clicks, slider changes and the back key do the rest. Listeners and tweens are kept in members so
 * that OnDestroy can end them. Parts that were not assigned are skipped.
 */
#include "app/scenes/gallery/GalleryController.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleEmitter.h"

#include <fmt/format.h>

#include <cmath>

using namespace Velmo::Engine;

namespace {
constexpr int BurstParticles = 30;
constexpr int StarPulses = 3;
constexpr float PulseSeconds = 0.25F;
constexpr float GaugeSeconds = 1.5F;
constexpr float HandStepSeconds = 0.3F;
constexpr int HandRounds = 2;
}  // namespace

void GalleryController::Start() {
    if (Button* button = playButton.Get())
        _connections.emplace_back(button->AddClickListener([this] { Played(); }));
    if (Button* button = pulseButton.Get()) {
        _connections.emplace_back(button->AddClickListener([this] {
            PulseStar();
            PlaySound("buttonOk");
        }));
    }
    if (Slider* slider = volumeSlider.Get()) {
        _connections.emplace_back(
            slider->AddValueChangedListener([this](float value) { ShowVolume(value); }));
        // Called once by hand, so the label and the global volume match the slider before anyone
        // moves it.
        ShowVolume(slider->Value());
    }
    PlaySound("titleApparition");
    PulseStar();
    FillGauge();
    TraceHand();
}

void GalleryController::Update() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    if (Label* line = status.Get()) line->SetText("Back key pressed");
    PlaySound("buttonBack");
}

void GalleryController::OnDestroy() {
    // The listeners capture this object, so they are disconnected before it goes away.
    _connections.clear();
    for (const auto& tween : _tweens) tween->Kill();
    if (_pulse) _pulse->Kill();
}

void GalleryController::Played() {
    ++_plays;
    // The suffix depends on the count: 1 gives "Played 1 time", 2 gives "Played 2 times".
    if (Label* line = status.Get())
        line->SetText(fmt::format("Played {} time{}", _plays, _plays == 1 ? "" : "s"));
    if (burst != nullptr) burst->Emit(BurstParticles);
    PlaySound("buttonPlay");
}

// Five points make the star look the same after a fifth of a turn, so each pulse turns it by
// that and the loops join up seamlessly.
void GalleryController::PulseStar() {
    RectTransform* rect = star.Get();
    if (rect == nullptr) return;
    // A pulse may still be running when the button is clicked again. It is killed and the star put
    // back to scale 1 and no rotation, otherwise the new pulse would start from a half-finished
    // pose.
    if (_pulse) _pulse->Kill();
    rect->localScale = Vector3::One();
    rect->localEulerAngles = {};
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::ScaleTo(*rect, 1.3F, PulseSeconds));
    sequence->Append(Tweens::ScaleTo(*rect, 1, PulseSeconds));
    // Inserted at time 0, the turn runs alongside both scalings and lasts as long as they do
    // together: 2 x 0.25 = 0.5 seconds, so three loops take 1.5.
    sequence->Insert(0, Tweens::LocalRotateTo(*rect, {0, 0, -72}, 2 * PulseSeconds));
    sequence->SetLoops(StarPulses);
    _pulse = sequence;
}

void GalleryController::FillGauge() {
    if (gauge.Get() == nullptr) return;
    gauge->SetFillAmount(0);
    // The closures hold their own Ref instead of this object. If the image is gone the getter
    // answers 1, the tween's end value, and the setter does nothing.
    const Ref<Image> image = gauge;
    _tweens.push_back(Tweens::To<float>([image] { return image ? image->fillAmount : 1.0F; },
                                        [image](const float& amount) {
                                            if (image) image->SetFillAmount(amount);
                                        },
                                        1, GaugeSeconds));
}

void GalleryController::TraceHand() {
    RectTransform* rect = hand.Get();
    if (rect == nullptr || handPath.empty()) return;
    rect->anchoredPosition = handPath.front();
    auto sequence = Tweens::NewSequence();
    // Starts at 1 because the hand already stands on the first point. Six points make five moves
    // of 0.3 seconds, so a round takes 1.5 seconds and both rounds take 3.
    for (std::size_t i = 1; i < handPath.size(); ++i)
        sequence->Append(Tweens::AnchorPosTo(*rect, handPath[i], HandStepSeconds));
    sequence->SetLoops(HandRounds);
    _tweens.push_back(sequence);
}

void GalleryController::ShowVolume(float volume) {
    AudioSystem::SetGlobalVolume(volume);
    // Rounded rather than cut off: a volume of 0.678 shows as 68%, not 67%.
    if (Label* label = volumeLabel.Get())
        label->SetText(fmt::format("Volume {}%", static_cast<int>(std::lround(volume * 100))));
}

void GalleryController::PlaySound(const char* clip) {
    if (sound == nullptr) return;
    // One source serves all the sounds, so the clip is set anew before each play.
    sound->clip = clip;
    sound->Play();
}
