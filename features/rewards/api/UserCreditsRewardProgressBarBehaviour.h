// The gauge toward the next credits reward: the part of the reward period that the player's
// progression has covered, shown on the progress bar of the same object. With `_useAnimation` the
// bar moves from the previous target to the new one as an animation drives `_progressRatio` from
// 0 to 1; with `_showFullProgress` a reward level fills the bar instead of emptying it. The bar
// follows each change of the ratio as it is set, so a still bar costs no frame.
#pragma once

#include "core/rx/subjects/Subject.h"
#include "core/streams/ObservableBehaviour.h"
#include "game/config/streams/ICreditsRewardConfigStream.h"
#include "game/user/IUserProgressStream.h"

class ProgressBarBehaviour;

class UserCreditsRewardProgressBarBehaviour final : public Velmo::Common::Rx::ObservableBehaviour<float> {
public:
    static constexpr float Tolerance = 0.001F;

    bool _useAnimation = false;
    bool _showFullProgress = false;

    void Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
              ICreditsRewardConfigStream& creditsRewardConfigStream);
    void SetProgression(float progress);
    // Driven by the view's animation while the bar moves.
    float ProgressRatio() const { return _progressRatio; }
    void SetProgressRatio(float ratio);

    // The share of the period `step` that `progression` has covered; 0 at its start.
    static float Target(int progression, int step);

protected:
    void Awake() override;

private:
    ProgressBarBehaviour* _progressBarBehaviour = nullptr;
    float _progressRatio = 0;
    Velmo::Common::Rx::Subject<float> _ratios;
};
