// Gives the board's cells the colours of each theme: the tile in each state, the path with its
// start marker, and the hint line. The tutorial's guide carries its own themed graphics.
#pragma once

#include "features/board/api/CellLookVisual.h"
#include "features/board/api/CellSegmentsVisual.h"
#include "features/themes/api/ThemedBehaviour.h"

#include <vector>

class BoardThemedBehaviour final : public Velmo::Theme::ThemedBehaviour {
public:
    std::vector<CellLookVisual*> looks;
    std::vector<CellSegmentsVisual*> paths;
    std::vector<CellSegmentsVisual*> hints;

    void ChangeTheme(const Velmo::Theme::ThemeDefinition& theme) override;
};
