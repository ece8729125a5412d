#include "app/scenes/game/BoardThemedBehaviour.h"

#include "game/look/Palette.h"

void BoardThemedBehaviour::ChangeTheme(const Velmo::Theme::ThemeDefinition& theme) {
    const BoardPalette palette(theme);
    for (CellSegmentsVisual* hint : hints) hint->SetColor(palette.hint);
    // Before the looks: the path's dot takes the start colour from the cell's look.
    for (CellSegmentsVisual* path : paths) path->SetColor(palette.path);
    CellLookVisual::Parts colors;
    colors.idle = palette.tile;
    colors.selected = palette.selected;
    colors.completed = palette.completed;
    colors.start = palette.start;
    colors.path = palette.path;
    for (CellLookVisual* look : looks) look->SetColors(colors);
}
