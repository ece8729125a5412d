// One step of the daily bonus cycle in its popup: its number, its amount and its icon, coloured as
// a past, current or future step of each bonus offered. Follows the offers from its injection on,
// since the popup it sits in is hidden until the bonus it shows is presented (and paid).
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Velmo::Engine {
class Graphic;
class Image;
class Label;
}  // namespace Velmo::Engine

struct DailyBonusAvailableData;
struct DailyBonusVisualConfiguration;
struct IDailyBonusAvailable;

class DailyBonusAmountBehavior final : public Velmo::Engine::Component {
public:
    Velmo::Engine::Label* _amount = nullptr;
    Velmo::Engine::Label* _index = nullptr;
    int _bonusIndex = 0;
    std::vector<Velmo::Engine::Graphic*> _colorGraphics;
    std::vector<Velmo::Engine::Graphic*> _pastGraphics;
    std::vector<Velmo::Engine::Graphic*> _currentGraphics;
    std::vector<Velmo::Engine::Graphic*> _futurGraphics;
    Velmo::Engine::Image* _icon = nullptr;

    void Init(IDailyBonusAvailable& available, DailyBonusVisualConfiguration& visualConfiguration);
    void Show(const DailyBonusAvailableData& data);

protected:
    void OnDestroy() override { _subscription = {}; }

private:
    DailyBonusVisualConfiguration* _visual = nullptr;
    Velmo::Common::Rx::ScopedDisposable _subscription;
};
