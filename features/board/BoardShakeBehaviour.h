// The desktop's vibration: a short sideways wobble of the board, stronger for the stronger
// patterns, passed on to a rumble device when one is given.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/IHaptics.h"

class BoardShakeBehaviour final : public Velmo::Engine::Component, public IHaptics {
public:
    // Seconds a shake lasts.
    static constexpr float Duration = 0.25F;

    // `board` is the transform that wobbles; `rumble`, when given, plays every pattern too and
    // must outlive the component.
    void Setup(Velmo::Engine::RectTransform& board, IHaptics* rumble = nullptr);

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
    IHaptics* _rumble = nullptr;
    float _amplitude = 0;
    float _startsAt = 0;
    float _endsAt = 0;
};
