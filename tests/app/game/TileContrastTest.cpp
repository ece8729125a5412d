// Board tiles against what is drawn around them, measured on pixels: the whole game rendered
// offscreen by the SDL renderer, in every shipped theme, on the start screen (the board shown as
// a faded preview) and on the board itself (over the theme's background picture). Each tile's
// colour must stand at least 3:1 against the pixels just outside its four sides.
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "features/themes/ThemeChoice.h"
#include "game/flow/ViewConstants.h"
#include "game/look/ColorContrast.h"
#include "game/storage/PersistedKeys.h"
#include "tests/app/game/GameSession.h"
#include "tests/app/game/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

namespace Theme = Velmo::Theme;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Engine::Color;
using Velmo::Engine::Vector2;

constexpr float Least = 3.0F;

Vector2 PointOf(const CellBehaviour& cell, Vector2 fraction) {
    const auto* rect = cell.Owner().GetComponent<Velmo::Engine::RectTransform>();
    const Velmo::Engine::Rect local = rect->LocalRect();
    return rect->LocalToScreen().Apply(local.Min() + Scale(local.Size(), fraction));
}

// The lowest contrast of any tile against the pixels a few units outside the middle of each of
// its sides (the gap between tiles, or what lies around the board), with the tile's colour read
// inside its round corners, off the lines through its centre.
float LowestTileContrast(const OffscreenFrame& frame, BoardBehaviour& board) {
    float lowest = 21;
    for (CellBehaviour* cell : board.Hints()) {
        if (!cell->Owner().ActiveInHierarchy()) continue;
        const Color tile = frame.At(PointOf(*cell, {0.25F, 0.25F}));
        for (const Vector2 outside :
             {Vector2{-0.02F, 0.5F}, Vector2{1.02F, 0.5F}, Vector2{0.5F, -0.02F}, Vector2{0.5F, 1.02F}})
            lowest = std::min(lowest, Theme::ColorContrast::Ratio(tile, frame.At(PointOf(*cell, outside))));
    }
    return lowest;
}

struct ThemeCase {
    const char* name;
    Theme::ThemeChoice choice;
    int scenery;  // the automatic cycle's theme, for Automatic
    // What the game logs once it shows the theme.
    const char* shown;
};

class TileContrast : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(TileContrast, EveryTileStandsThreeToOneAgainstWhatIsDrawnAroundIt) {
    const ThemeCase& c = GetParam();
    // Past the first level's guide, which draws over the tiles.
    Velmo::Engine::LogCapture log;
    GameSession session({.level = 4});
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::LastTheme, c.scenery);
    PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::ThemeChoice, static_cast<int>(c.choice));
    GameScene* game = session.EnterGame();
    ASSERT_NE(game, nullptr);
    session.runtime.Loop().Advance(std::chrono::seconds(3));
    ASSERT_FALSE(game->board->Hints().empty());
    ASSERT_TRUE(log.Contains(c.shown)) << log.AllText();

    OffscreenFrame frame;
    frame.Draw(session.runtime);
    float preview = LowestTileContrast(frame, *game->board);

    ASSERT_TRUE(session.TapUntilShown(*game->playButton, ViewConstants::Gameboard));
    session.runtime.Loop().Advance(std::chrono::seconds(2));
    frame.Draw(session.runtime);
    const float board = LowestTileContrast(frame, *game->board);
    EXPECT_GE(board, Least) << c.name << ": the board";

    // Back on the start screen, the board waits faded.
    session.PressBack();
    ASSERT_TRUE(session.StepUntil([&] { return session.Shown() == ViewConstants::Splash; }));
    session.runtime.Loop().Advance(std::chrono::seconds(2));
    frame.Draw(session.runtime);
    preview = std::min(preview, LowestTileContrast(frame, *game->board));
    EXPECT_GE(preview, Least) << c.name << ": the start screen's preview of the board";
}

INSTANTIATE_TEST_SUITE_P(
    EveryTheme, TileContrast,
    ::testing::Values(ThemeCase{"classic", Theme::ThemeChoice::Automatic, 0, "theme 0 classic"},
                      ThemeCase{"meadow", Theme::ThemeChoice::Automatic, 1, "theme 1 meadow"},
                      ThemeCase{"ocean", Theme::ThemeChoice::Automatic, 2, "theme 2 ocean"},
                      ThemeCase{"sunset", Theme::ThemeChoice::Automatic, 3, "theme 3 sunset"},
                      ThemeCase{"lavender", Theme::ThemeChoice::Automatic, 4, "theme 4 lavender"},
                      ThemeCase{"sand", Theme::ThemeChoice::Automatic, 5, "theme 5 sand"},
                      ThemeCase{"dark", Theme::ThemeChoice::Dark, 0, "theme dark dark"},
                      ThemeCase{"colorblind", Theme::ThemeChoice::ColorBlind, 0,
                                "theme colorBlind colorblind"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
