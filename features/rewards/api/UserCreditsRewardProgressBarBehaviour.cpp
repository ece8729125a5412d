/*
 * Turns the player's progression and the reward step into the value shown on a progress bar. A
 * change of either input yields a new target. Without animation the target goes straight to the
 * bar; with it, successive targets are paired into spans and the ratio set from outside picks the
 * point between the two ends. `_useAnimation` is read once, in Init, so it has to be set before
 * that call.
 */
#include "features/rewards/api/UserCreditsRewardProgressBarBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/ProgressBarBehaviour.h"

#include <cmath>
#include <utility>

namespace Rx = Velmo::Common::Rx;

namespace {

// The bar moves from the first member to the second.
using Span = std::pair<float, float>;

}  // namespace

// Progression 7 with step 5 covers 2 of 5 and gives 0.4; progression 10 gives 0. The early return
// also keeps the modulo from dividing by zero.
float UserCreditsRewardProgressBarBehaviour::Target(int progression, int step) {
    if (step <= 0) return 0;
    const int covered = progression % step;
    return covered == 0 ? 0 : static_cast<float>(covered) / static_cast<float>(step);
}

void UserCreditsRewardProgressBarBehaviour::Awake() {
    _progressBarBehaviour = Owner().GetComponent<ProgressBarBehaviour>();
}

void UserCreditsRewardProgressBarBehaviour::Init(Velmo::Common::User::IUserProgressStream& userProgressStream,
                                                 ICreditsRewardConfigStream& creditsRewardConfigStream) {
    // A step below 1 never rewards: there is nothing to move toward, so the bar goes.
    auto targets = Rx::CombineLatest(userProgressStream, creditsRewardConfigStream,
                                     [this](int progression, const CreditsRewardConfig& config) {
                                         Owner().SetActive(config.step > 0);
                                         return Target(progression, config.step);
                                     });
    if (!_useAnimation) {
        SetObservable(targets | Rx::DoOnNext([this](float target) { SetProgression(target); }));
        return;
    }
    // The seed {-1, -1} means no target has come yet, so the first one becomes both ends and the
    // bar starts there without moving. Targets 0.4 then 0.8 give {0.4, 0.4}, then {0.4, 0.8}.
    auto spans = targets | Rx::Scan(Span{-1, -1}, [this](const Span& previous, float target) {
                     _progressRatio = 0;
                     return previous.first < 0 || previous.second < 0 ? Span{target, target}
                                                                      : Span{previous.second, target};
                 });
    // The ratio is read as it is combined: a new span restarts it at 0 before the next change.
    SetObservable(Rx::CombineLatest(spans, _ratios.AsObservable() | Rx::StartWith(0.0F),
                                    [this](const Span& span, float) {
                                        // The emitted ratio is ignored because it may belong to
                                        // the previous span: the stream can still hold 1 when the
                                        // field is already back at 0.
                                        const float ratio = _progressRatio;
                                        // Span {0.8, 0} then runs toward 1 and shows 0.9 at ratio
                                        // 0.5. The span itself keeps its 0, so the next one starts
                                        // from empty.
                                        const float to =
                                            _showFullProgress && std::abs(span.second) < Tolerance
                                                ? 1
                                                : span.second;
                                        if (ratio <= 0) return span.first;
                                        if (ratio >= 1) return to;
                                        return span.first + (to - span.first) * ratio;
                                    }) |
                  Rx::DoOnNext([this](float value) { SetProgression(value); }));
}

void UserCreditsRewardProgressBarBehaviour::SetProgressRatio(float ratio) {
    if (ratio == _progressRatio) return;
    _progressRatio = ratio;
    _ratios.OnNext(ratio);
}

void UserCreditsRewardProgressBarBehaviour::SetProgression(float progress) {
    if (_progressBarBehaviour != nullptr) _progressBarBehaviour->SetProgression(progress);
}
