/*
 * Adds keyboard and screen reader support to views that are already built, by attaching components
 * to their objects. The path controls go on the board's canvas, the spoken labels on the icon
 * buttons, and the focus controller is added to the scene in the palette's accent colour.
 */
#include "app/scenes/game/KeyboardAccess.h"

#include "app/scenes/views/GameViews.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "features/board/api/PathControlsBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "game/look/Palette.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/AccessibleLabel.h"
#include "ui/widgets/ButtonFocusController.h"

#include <utility>

namespace {

void AddPathControls(Velmo::Engine::GameObject& canvas, BoardBehaviour& board, GameViews& views) {
    const GameboardView& view = views.gameboard;
    // The last argument tells whether the board view is the current one, so the controls can stay
    // quiet behind other views. It holds the view manager by reference, which therefore has to
    // outlive the component.
    canvas.AddComponent<PathControlsBehaviour>().Setup(
        board, {view.undoButton, view.redoButton, view.restartButton, view.hintButton},
        [&manager = views.manager] { return manager.CurrentView() == ViewConstants::Gameboard; });
}

// What a screen reader says for the buttons whose face is an icon.
void LabelIconButtons(const GameViews& views) {
    const std::pair<Velmo::Engine::Button*, const char*> icons[] = {
        {views.gameboard.homeButton, "Access/Home"},      {views.gameboard.settingsButton, "Access/Settings"},
        {views.splash.settingsButton, "Access/Settings"}, {views.gameboard.restartButton, "Access/Restart"},
        {views.gameboard.undoButton, "Access/Undo"},      {views.gameboard.redoButton, "Access/Redo"},
        {views.settings.backButton, "Access/Back"}};
    for (const auto& [button, term] : icons) {
        // A view may leave a button out; its null entry is skipped.
        if (button != nullptr) button->Owner().AddComponent<Velmo::ViewManager::AccessibleLabel>(term);
    }
}

}  // namespace

void AddKeyboardAccess(Velmo::Engine::Scene& scene, Velmo::Engine::GameObject& boardCanvas,
                       BoardBehaviour& board, GameViews& views, const ViewPalette& palette) {
    AddPathControls(boardCanvas, board, views);
    LabelIconButtons(views);
    Velmo::ViewManager::ButtonFocusController::AddTo(scene, palette.accent);
}
