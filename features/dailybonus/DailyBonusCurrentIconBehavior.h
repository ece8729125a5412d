// The icon of the daily bonus step on offer, at its native size and pivot. Follows the offers
// from its injection on and keeps the step just paid.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"

namespace Velmo::Engine {
class Image;
}

struct DailyBonusVisualConfiguration;
struct IDailyBonusAvailable;

class DailyBonusCurrentIconBehavior final : public Velmo::Engine::Component {
public:
    Velmo::Engine::Image* _icon = nullptr;

    void Init(IDailyBonusAvailable& available, DailyBonusVisualConfiguration& visualConfiguration);

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
