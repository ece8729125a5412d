/*
 * Turns view changes into sounds: the view coming in selects the manager operation, and four views
 * have one. Init must run before Initialize, which subscribes through the stored pointer.
 */
#include "features/sound/ViewSoundController.h"

#include "core/rx/Rx.h"
#include "features/sound/SoundManager.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace {
void PlayFor(int view, SoundManager& manager) {
    switch (view) {
        case ViewConstants::Splash:
            manager.TitleApparition();
            return;
        case ViewConstants::EndOfGame:
            manager.LevelFinished();
            return;
        case ViewConstants::DiamondReward:
            manager.Reward();
            return;
        case ViewConstants::NewScenary:
            manager.NewScaneryUnlocked();
            return;
        // Other views come in silently.
        default:
            return;
    }
}
}  // namespace

void ViewSoundController::Init(Velmo::ViewManager::IViewChangedStream& viewChanged) {
    _viewChanged = &viewChanged;
}

void ViewSoundController::Initialize() {
    _disposable.Add(_viewChanged->Subscribe([](const Velmo::ViewManager::ViewChangeData& change) {
        // The manager is looked up at each change, so one that arrives before the manager exists
        // is lost, not played later.
        if (auto* manager = SoundManager::Instance()) PlayFor(change.viewIn, *manager);
    }));
}
