// The gallery's behaviour: plays the opening animations and sound, counts taps on the play
// button with a burst of particles, pulses the star on request, turns the slider into the
// global volume and reports the back key on the status line.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <memory>
#include <vector>

namespace Velmo::Engine {
class AudioSource;
class ParticleEmitter;
}  // namespace Velmo::Engine

class GalleryController : public Velmo::Engine::Component {
public:
    // Scene-assigned parts.
    Velmo::Engine::Ref<Velmo::Engine::Button> playButton;
    Velmo::Engine::Ref<Velmo::Engine::Button> pulseButton;
    Velmo::Engine::Ref<Velmo::Engine::Slider> volumeSlider;
    Velmo::Engine::Ref<Velmo::Engine::Label> volumeLabel;
    Velmo::Engine::Ref<Velmo::Engine::Label> status;
    Velmo::Engine::Ref<Velmo::Engine::RectTransform> star;
    Velmo::Engine::Ref<Velmo::Engine::Image> gauge;
    Velmo::Engine::Ref<Velmo::Engine::RectTransform> hand;
    std::vector<Velmo::Engine::Vector2> handPath;
    Velmo::Engine::ParticleEmitter* burst = nullptr;
    Velmo::Engine::AudioSource* sound = nullptr;

    int Plays() const { return _plays; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Played();
    void PulseStar();
    void FillGauge();
    void TraceHand();
    void ShowVolume(float volume);
    void PlaySound(const char* clip);

    std::vector<Velmo::Engine::ScopedConnection> _connections;
    std::vector<std::shared_ptr<Velmo::Engine::Tween>> _tweens;
    std::shared_ptr<Velmo::Engine::Tween> _pulse;
    int _plays = 0;
};
