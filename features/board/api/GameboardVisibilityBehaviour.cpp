/*
 * Switches the board's canvas group between a hidden alpha on the splash view and full opacity on
 * other views. It subscribes once at start; with no canvas group it logs an error and leaves the
 * alpha alone.
 */
#include "features/board/api/GameboardVisibilityBehaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/ViewConstants.h"

void GameboardVisibilityBehaviour::Start() {
    auto* group = Owner().GetComponent<Velmo::Engine::CanvasGroup>();
    if (group == nullptr) {
        Velmo::Engine::Log::Error("GameboardVisibilityBehaviour on '{}' needs a canvas group",
                                  Owner().Path());
        return;
    }
    if (_viewChangedStream == nullptr) return;
    _subscription =
        _viewChangedStream->Subscribe([this, group](const Velmo::ViewManager::ViewChangeData& change) {
            group->alpha = change.viewIn == ViewConstants::Splash ? _hiddenAlpha : 1.0F;
        });
}
