#include "features/board/api/BoardShakeBehaviour.h"

#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <numbers>

void BoardShakeBehaviour::Setup(Velmo::Engine::RectTransform& board, std::weak_ptr<IHaptics> rumble) {
    _board = &board;
    _rumble = std::move(rumble);
}

float BoardShakeBehaviour::Amplitude(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
        case HapticKind::LightImpact:
            return 0.6F;
        case HapticKind::Success:
        case HapticKind::MediumImpact:
            return 1.2F;
        case HapticKind::Warning:
        case HapticKind::Failure:
        case HapticKind::HeavyImpact:
            return 2.0F;
    }
    return 0;
}

// A newer pattern replaces the running one rather than adding to it, so a quick drag never
// builds up into a large swing.
void BoardShakeBehaviour::Play(HapticKind kind) {
    if (const auto rumble = _rumble.lock()) rumble->Play(kind);
    if (_board == nullptr) return;
    _amplitude = Amplitude(kind);
    _startsAt = Now();
    _endsAt = _startsAt + Duration;
}

// Three swings that die away, ending exactly at rest.
void BoardShakeBehaviour::Update() {
    const float now = Now();
    if (now >= _endsAt) {
        _board->localEulerAngles.z = 0;
        _endsAt = 0;
        return;
    }
    const float t = (now - _startsAt) / Duration;
    _board->localEulerAngles.z = _amplitude * (1 - t) * std::sin(t * 3 * 2 * std::numbers::pi_v<float>);
}

float BoardShakeBehaviour::Now() const {
    return static_cast<float>(Owner().GetScene().Loop().GetScheduler().TimeSeconds());
}
