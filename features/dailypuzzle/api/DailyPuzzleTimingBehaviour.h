// The daily puzzle's lock: shown exactly while a waiting period runs, with every label of `text`
// counting down to its end each second ("DailyPuzzle/timeLeftTimer"), while `canvas` is live.
// Follows the states from its injection on, since it waits hidden for the first one. The seconds
// tick only while the canvas shows, which the frames that run anyway look at: a hidden countdown
// never wakes the game.
#pragma once

#include "core/rx/disposables/Disposable.h"
#include "core/rx/disposables/SerialDisposable.h"
#include "engine/scene/Component.h"
#include "features/dailypuzzle/DailyPuzzleData.h"

#include <vector>

namespace Velmo::Engine {
class Canvas;
class Label;
class Localization;
}  // namespace Velmo::Engine

struct IDailyPuzzleStream;

class DailyPuzzleTimingBehaviour final : public Velmo::Engine::Component {
public:
    static constexpr char TimeLeftTerm[] = "DailyPuzzle/timeLeftTimer";

    Velmo::Engine::Canvas* canvas = nullptr;
    std::vector<Velmo::Engine::Label*> text;

    void Init(IDailyPuzzleStream& dailyPuzzleStream, Velmo::Engine::Localization& localization);

protected:
    void Update() override;
    void OnDestroy() override { _subscription = {}; }

private:
    bool Shown() const;
    void Show(const DailyPuzzleData& data);
    void Write(const DailyPuzzleData& data);

    Velmo::Common::Rx::ScopedDisposable _subscription;
    Velmo::Common::Rx::SerialDisposable _seconds;
    Velmo::Engine::Localization* _localization = nullptr;
    DailyPuzzleData _data;
    bool _ticking = false;
};
