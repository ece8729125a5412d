// Themes in the whole game, headless: the level that reaches a new scenery changes the look of
// the views and the board to the drawn theme, and a fixed choice of the settings shows at once.
#include "app/autoplay/AutoplayRun.h"
#include "app/scenes/game/GameServices.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"
#include "features/themes/api/ThemeCollection.h"
#include "game/flow/ViewConstants.h"
#include "game/look/Palette.h"
#include "game/storage/PersistedKeys.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/TempDir.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace {

namespace Theme = Velmo::Theme;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Engine::Color;

Color BoardViewBackground(GameScene& game) {
    return game.viewManager->GetView(ViewConstants::Gameboard).canvas->worldCamera->backgroundColor;
}

// Whether every cell of the board shows a tile colour of `theme`, idle or on the path.
bool TilesOf(GameScene& game, const Theme::ThemeDefinition& theme) {
    for (CellBehaviour* cell : game.board->Hints()) {
        const Color shown = cell->Owner().GetComponent<Velmo::Engine::Image>()->color;
        if (shown != theme.Get(Theme::ThemeColor::Tile) && shown != theme.Get(Theme::ThemeColor::Selected))
            return false;
    }
    return !game.board->Hints().empty();
}

Theme::ThemeCollection Shipped() {
    return Theme::ThemeCollection::Load(std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "themes");
}

TEST(ThemesInTheGame, TheLevelThatReachesANewSceneryChangesTheWholeLook) {
    // Progression 19: the next completion is the twentieth, a new scenery by the shipped rules.
    GameSession session({.level = 19});
    GameRuntime& runtime = session.runtime;
    Velmo::Engine::LogCapture log;
    std::ostringstream levels;
    AutoplayRunOptions options;
    // The second level starts once the end-of-level views are over: the credits reward, whose
    // continue autoplay presses, and the new scenery.
    options.levels = 2;
    ASSERT_EQ(PlayAutoplay(runtime, options, levels), 0) << levels.str();
    GameScene& game = *runtime.Game();

    const int drawn = PlayerPrefsStream::GetInstance().Store().GetInt(PersistedKeys::LastTheme, -1);
    ASSERT_GT(drawn, 0) << "a new theme was drawn, never the one just shown; " << levels.str();
    const Theme::ThemeDefinition theme = Shipped().collections.at(static_cast<std::size_t>(drawn));
    EXPECT_TRUE(log.Contains("theme " + std::to_string(drawn) + " " + theme.name)) << log.AllText();
    runtime.Loop().Advance(std::chrono::seconds(1));
    EXPECT_EQ(BoardViewBackground(game), theme.Get(Theme::ThemeColor::Background));
    EXPECT_TRUE(TilesOf(game, theme));
    // The news of it shows the new look's colours.
    const ViewPalette palette;
    const std::array<Theme::PaletteColor, 5> swatches{palette.primary, palette.accent, palette.toggleOn,
                                                      palette.secondary, palette.onSecondary};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        auto* swatch = runtime.Scenes().Active().Find("NewScenaryView/Card/Swatch" + std::to_string(i));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->GetComponent<Velmo::Engine::Image>()->color, theme.Get(swatches[i].slot)) << i;
    }
}

TEST(ThemesInTheGame, TheDarkChoiceShowsAtOnceAndAgainAfterARestart) {
    Velmo::Testing::TempDir dir;
    const Theme::ThemeDefinition dark = Shipped().dark;
    AutoplayRunOptions options;
    options.levels = 1;
    std::ostringstream levels;
    {
        GameSession first({.dataDir = dir.Path()});
        GameRuntime& runtime = first.runtime;
        ASSERT_EQ(PlayAutoplay(runtime, options, levels), 0) << levels.str();
        PlayerPrefsStream::GetInstance().SetIntValue(PersistedKeys::ThemeChoice, 1);
        runtime.Loop().Advance(std::chrono::seconds(1));
        EXPECT_EQ(BoardViewBackground(*runtime.Game()), dark.Get(Theme::ThemeColor::Background));
        EXPECT_TRUE(TilesOf(*runtime.Game(), dark));
    }
    GameSession second({.dataDir = dir.Path()});
    GameRuntime& restarted = second.runtime;
    ASSERT_EQ(PlayAutoplay(restarted, options, levels), 0) << levels.str();
    EXPECT_EQ(BoardViewBackground(*restarted.Game()), dark.Get(Theme::ThemeColor::Background));
    EXPECT_TRUE(TilesOf(*restarted.Game(), dark));
}

}  // namespace
