// The countdown to the next daily bonus on the label of its object: after each payment, at once
// and then every second, "DailyBonus/timeLeftTimer" filled with the hours, minutes and seconds
// left. Follows payments from its injection on; the countdown stops when the component is
// disabled.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/disposables/SerialDisposable.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Velmo::Engine {
class Label;
class Localization;
}  // namespace Velmo::Engine

struct IDailyBonusConfigStream;
struct IDailyBonusObtained;

class DailyBonusTimingLeftBehaviour final : public Velmo::Engine::Component {
public:
    static constexpr char TimeLeftTerm[] = "DailyBonus/timeLeftTimer";

    void Init(IDailyBonusObtained& obtained, IDailyBonusConfigStream& config,
              Velmo::Engine::Localization& localization);

protected:
    void OnDisable() override { _countdown.Set({}); }
    void OnDestroy() override { _subscription = {}; }

private:
    void StartCountdown(std::int64_t targetTicks);
    void Write(std::int64_t targetTicks);

    Velmo::Engine::Localization* _localization = nullptr;
    Velmo::Common::Rx::ScopedDisposable _subscription;
    Velmo::Common::Rx::SerialDisposable _countdown;
};
