// Keeps the player's statistics: the active time of the level on the board (counted only while
// the board view is shown and the player can reach the game), saved with each completed level,
// each hint bought and each day played. The time is taken from the moments the board view or the
// focus comes and goes, not counted frame by frame.
#pragma once

#include "core/di/Id.h"
#include "core/streams/BaseController.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Signal.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/LevelStartData.h"

struct ILevelInitializedStream;
struct ILevelCompleteStream;
namespace Velmo::ViewManager {
class IViewChangedStream;
}

class StatisticsController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(ILevelInitializedStream& levelInitialized, ILevelCompleteStream& levelComplete,
              Velmo::ViewManager::IViewChangedStream& viewChanged,
              Velmo::Common::DI::Id<"gameDesign", Velmo::Common::LevelDesign::GameDesignDefinition&> main,
              Velmo::Common::DI::Id<"DailyPuzzle", Velmo::Common::LevelDesign::GameDesignDefinition&> daily);
    void Initialize() override;

    // Active time of the current level so far.
    Velmo::Engine::Duration ActiveTime() const;

private:
    bool Counting() const;
    // Adds the time since the last change, and starts the next stretch now.
    void Settle();
    void Completed(const Velmo::Common::LevelDesign::LevelStartData& level);
    void HintBought();

    ILevelInitializedStream* _levelInitialized = nullptr;
    ILevelCompleteStream* _levelComplete = nullptr;
    Velmo::ViewManager::IViewChangedStream* _viewChanged = nullptr;
    const Velmo::Common::LevelDesign::GameDesignDefinition* _main = nullptr;
    const Velmo::Common::LevelDesign::GameDesignDefinition* _daily = nullptr;
    bool _onBoard = false;
    bool _focused = true;
    Velmo::Engine::Duration _active{0};
    Velmo::Engine::Duration _since{0};
    Velmo::Engine::ScopedConnection _focus;
};
