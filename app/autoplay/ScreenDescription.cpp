/*
 * Builds the text from the top down: a line for the view, a line for each button on screen and, on
 * the gameboard view alone, the grid and its path. DescribeScreen chooses the parts and the scene
 * to read them from, and hands down the localization when a game scene exists. Buttons come from
 * the scene's focus controller, so the list and the focused mark share one source. The board is
 * first gathered into a map of marks and then printed, since its cells come as a list and may
 * leave gaps.
 */
#include "app/autoplay/ScreenDescription.h"

#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "core/di/Container.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/AccessibleLabel.h"
#include "ui/widgets/ButtonFocusController.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <regex>

namespace {

// Inline sprites are read by their name: "Hint <sprite name=credit> 20" says "Hint credit 20".
std::string Readable(std::string text) {
    // Static, so the pattern is compiled on the first call only. The name stops at the first '>',
    // so two sprites in one caption are replaced separately.
    static const std::regex sprite(R"(<sprite name=([^>]*)>)");
    return std::regex_replace(text, sprite, "$1");
}

// The icon's term, else the caption, else the object's name.
std::string LabelOf(const Velmo::Engine::Button& button, const Velmo::Engine::Localization* localization) {
    const auto* accessible = button.Owner().GetComponent<Velmo::ViewManager::AccessibleLabel>();
    // Without a localization, as while loading, a button with a term still falls through to its
    // caption or name.
    if (accessible != nullptr && localization != nullptr)
        return localization->GetTranslation(accessible->Term());
    // Blank labels are skipped, so a later child label with text can still name the button.
    for (const auto* label : button.Owner().GetComponentsInChildren<Velmo::Engine::Label>()) {
        if (!label->Text().empty()) return Readable(std::string(label->Text()));
    }
    return button.Owner().Name();
}

std::string DescribeButtons(const Velmo::Engine::Scene& scene,
                            const Velmo::Engine::Localization* localization) {
    const auto* focus = Velmo::ViewManager::ButtonFocusController::Of(scene);
    // A scene without a focus controller yields no button lines rather than an error.
    if (focus == nullptr) return {};
    std::string out;
    for (const auto* button : focus->OnScreen()) {
        out += fmt::format("button \"{}\" {}{}\n", LabelOf(*button, localization),
                           button->IsInteractable() ? "enabled" : "disabled",
                           button == focus->Focused() ? " focused" : "");
    }
    return out;
}

// One character a cell: S the start, @ the path's end, * the path between, . a free cell, # a
// hole; then the path's cells in order.
std::string DescribeBoard(const BoardBehaviour& board) {
    const auto& cells = board.Hints();
    if (cells.empty()) return "board none\n";
    // The limits start inverted so that the first cell sets all four.
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    std::map<std::pair<int, int>, char> marks;
    for (const auto* cell : cells) {
        if (cell == nullptr) continue;
        const IntPair at = cell->Index();
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x);
        maxY = std::max(maxY, at.y);
        marks[{at.x, at.y}] = '.';
    }
    const auto& path = board.PlayingCells();
    // Later marks overwrite earlier ones, so the order matters: a path holding just the start cell
    // ends up as S, not @.
    for (const auto* cell : path) marks[{cell->Index().x, cell->Index().y}] = '*';
    if (!path.empty()) marks[{path.back()->Index().x, path.back()->Index().y}] = '@';
    if (const auto* start = board.StartCellBehaviour()) marks[{start->Index().x, start->Index().y}] = 'S';
    // Both limits are inside the board, hence the + 1: columns 2 to 4 make a width of 3.
    std::string out = fmt::format("board {} x {}, {} cells, path {} of {}{}\n", maxX - minX + 1,
                                  maxY - minY + 1, cells.size(), path.size(), cells.size(),
                                  board.IsInputEnabled() ? "" : ", not taking input");
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            const auto mark = marks.find({x, y});
            out += mark == marks.end() ? '#' : mark->second;
        }
        out += '\n';
    }
    // Positions are shifted to count from the grid's first column and row: with minX 2 and minY 4,
    // the cell (3,5) prints as (1,1).
    out += "path";
    for (const auto* cell : path)
        out += fmt::format(" ({},{})", cell->Index().x - minX, cell->Index().y - minY);
    out += '\n';
    return out;
}

}  // namespace

std::string DescribeScreen(GameRuntime& runtime) {
    GameScene* game = runtime.Game();
    // There is no game container to resolve the localization from yet, so the active scene's
    // buttons are described without one.
    if (game == nullptr) return "view loading\n" + DescribeButtons(runtime.Scenes().Active(), nullptr);
    const auto& localization = game->container->Resolve<Velmo::Engine::Localization>();
    const int view = game->viewManager->CurrentView();
    std::string out = fmt::format("view {}\n", ViewConstants::GetNameForView(view));
    out += DescribeButtons(game->board->Owner().GetScene(), &localization);
    if (view == ViewConstants::Gameboard) out += DescribeBoard(*game->board);
    return out;
}
