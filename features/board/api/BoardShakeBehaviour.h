// The desktop's vibration: a short sideways wobble of the board, stronger for the stronger
// patterns, passed on to a rumble device when one is given.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/IHaptics.h"

#include <memory>

class BoardShakeBehaviour final : public Velmo::Engine::Component, public IHaptics {
public:
    // Seconds a shake lasts.
    static constexpr float Duration = 0.25F;

    // `board` is the transform that wobbles; `rumble`, while it lives, plays every pattern too.
    void Setup(Velmo::Engine::RectTransform& board, std::weak_ptr<IHaptics> rumble = {});

    bool IsSupported() const override { return true; }
    void Play(HapticKind kind) override;
    // The wobble's largest angle for a pattern, in degrees.
    static float Amplitude(HapticKind kind);

protected:
    void Update() override;
    bool WantsFrames() const override { return _endsAt > 0; }

private:
    float Now() const;

    Velmo::Engine::RectTransform* _board = nullptr;
    std::weak_ptr<IHaptics> _rumble;
    float _amplitude = 0;
    float _startsAt = 0;
    float _endsAt = 0;
};
