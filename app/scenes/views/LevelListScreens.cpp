/*
 * Builds the level list and the statistics view, and ties them to the start screen and the board.
 * Build has to run before the builder's own Build, because that is when the added views enter the
 * manager's table. Connect comes after it, since it needs the finished start screen and board, and
 * it also creates the end-of-list notice. Inject comes last: it dereferences the grid and the text
 * made by Build and the notice made by Connect, which is null until then.
 */
#include "app/scenes/views/LevelListScreens.h"

#include "engine/scene/GameObject.h"
#include "features/levellist/api/EndOfListNoticeBehaviour.h"
#include "features/levellist/api/LevelListBehaviour.h"
#include "features/statistics/api/StatisticsBehaviour.h"
#include "game/flow/ViewConstants.h"

#include <fmt/format.h>

using namespace Velmo::Engine;

namespace {

// One line of the status under the code row.
constexpr float StatusHeight = 64;

// The code field with its play button beside it, and the status line below them; how far down
// the row's block ends.
float AddCodeRow(GameObject& content, const ViewElements& elements, LevelListScreens& screens, float down) {
    const ViewStyle& style = elements.Style();
    const Vector2 play{style.secondaryButton.x / 2, style.secondaryButton.y};
    // The field takes what the button and one gap leave of the row. With a row of 900, a secondary
    // button 400 wide and a gap of 24, the play button is 200 wide and the field 676. Their
    // centres are at -112 and 350, so the field ends at 226 and the button starts at 250.
    const float fieldWidth = style.rowSize.x - play.x - style.gap;
    const float left = -style.rowSize.x / 2;
    screens.codeField = elements.TextField(content, "CodeField", "Practice/CodePlaceholder",
                                           {{0.5F, 1}, {left + fieldWidth / 2, -down}, {fieldWidth, play.y}},
                                           screens.list.labels);
    screens.playCodeButton =
        &elements.TextButton(content, "PlayCodeButton", "Practice/Play",
                             {{0.5F, 1}, {style.rowSize.x / 2 - play.x / 2, -down}, play},
                             ButtonKind::Primary, screens.list.labels);
    screens.playCodeStatus =
        &elements.Text(content, "PlayCodeStatus", "",
                       Placement::Top(down + play.y + style.gap / 2, {style.rowSize.x, StatusHeight}),
                       style.captionSize, elements.Palette().mutedText);
    // Adds up the button height, half a gap and the status line, so the caller can place the next
    // element below. With a button 120 high and a gap of 24, the block ends 196 below its start.
    return down + play.y + style.gap / 2 + StatusHeight;
}

// Fills the list's content from top to bottom: level buttons, pager, code row, statistics button.
// Each part's depth is computed from the one above, so a change of height in one moves those after
// it.
LevelListBehaviour& BuildGrid(GameObject& content, const ViewElements& elements, LevelListScreens& screens) {
    const ViewStyle& style = elements.Style();
    auto& grid = content.AddComponent<LevelListBehaviour>();
    grid._palette = elements.Palette();
    constexpr int columns = 5;
    const Vector2 cell{164, 128};
    const float step = cell.x + style.gap / 2;
    const float down = style.margin * 1.5F;
    for (int slot = 0; slot < LevelListBehaviour::PerPage; ++slot) {
        const int row = slot / columns;
        const int column = slot % columns;
        // Columns are centred on the middle one. With a gap of 24 the step is 176, so columns 0 to
        // 4 sit at -352, -176, 0, 176 and 352; slot 7 is row 1, column 2, at 0.
        const Placement placement{{0.5F, 1},
                                  {(static_cast<float>(column) - (columns - 1) / 2.0F) * step,
                                   -(down + cell.y / 2 + static_cast<float>(row) * (cell.y + style.gap / 2))},
                                  cell};
        // Buttons are appended in slot order, so a button's position in the vector is its slot on
        // the page.
        grid._levelButtons.push_back(
            &elements.ValueButton(content, fmt::format("Level{}", slot), placement, ButtonKind::Secondary));
    }
    // Room is kept for six rows, a number not derived from PerPage: with five columns that covers
    // 30 slots, and a larger page would need it raised to keep the pager clear.
    const float pagerDown = down + 6 * (cell.y + style.gap / 2) + style.margin;
    const Vector2 arrow{style.iconButton, style.iconButton};
    grid._previousButton =
        &elements.IconButton(content, "PreviousPage", "arrow", "", {{0.5F, 1}, {-360, -pagerDown}, arrow});
    // Both pager buttons use the same arrow picture; this one is turned half round to point the
    // other way.
    grid._previousButton->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    grid._nextButton =
        &elements.IconButton(content, "NextPage", "arrow", "", {{0.5F, 1}, {360, -pagerDown}, arrow});
    grid._pageLabel = &elements.Text(content, "Page", "", Placement::Top(pagerDown, {400, arrow.y}),
                                     style.bodySize, elements.Palette().mutedText);
    // The code row before the statistics: its status line stays clear of the banner below.
    const float statisticsDown = AddCodeRow(content, elements, screens, pagerDown + arrow.y + style.margin);
    screens.statisticsButton = &elements.TextButton(content, "StatisticsButton", "Statistics/Title",
                                                    Placement::Top(statisticsDown, style.secondaryButton),
                                                    ButtonKind::Secondary, screens.list.labels);
    return grid;
}

}  // namespace

LevelListScreens LevelListScreens::Build(Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    const ViewStyle& style = elements.Style();
    LevelListScreens screens;

    screens.list = TitledView::Build(scene, elements, "LevelListView", "LevelList/Title");
    screens.grid = &BuildGrid(*screens.list.content, elements, screens);
    // Finish waits until the content is built, because the code row and the statistics button are
    // handed the list's labels while they are being made.
    screens.list.Finish();

    screens.statistics = TitledView::Build(scene, elements, "StatisticsView", "Statistics/Title");
    auto& text = elements.Text(*screens.statistics.content, "Figures", "",
                               {{0.5F, 1}, {0, -style.margin * 1.5F}, {style.rowSize.x, 1200}},
                               style.captionSize, elements.Palette().text);
    text.horizontalAlignment = HorizontalAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;
    // The behaviour sits on the label's own object, and its pointer is kept so that Inject can
    // reach it later.
    screens.text = &text.Owner().AddComponent<StatisticsBehaviour>();
    screens.statistics.Finish();

    builder.AddView(ViewConstants::LevelList, *screens.list.frame.root);
    builder.AddView(ViewConstants::Statistics, *screens.statistics.frame.root);
    return screens;
}

void LevelListScreens::Connect(const SplashView& splash, const GameboardView& gameboard,
                               const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    auto& listButton =
        elements.IconButton(*splash.frame.root, "LevelListButton", "", "#",
                            {{0, 1}, {style.margin, -style.margin}, {style.iconButton, style.iconButton}});
    ViewElements::KeepClear<SafeAreaTopAdd>(listButton.Owner(), splash.frame);

    list.ReachFrom({&listButton});
    // The statistics view is entered from the list's own button, which Build has already created;
    // Connect on a struct that was not built would pass a null button.
    statistics.ReachFrom({statisticsButton});

    auto& holder = elements.Area(*gameboard.frame.root, "EndOfListNotice",
                                 Placement::Top(style.topBarHeight + style.margin, {style.rowSize.x, 220}));
    ViewElements::KeepClear<SafeAreaTopAdd>(holder, gameboard.frame);
    std::vector<LocalizedLabel*> labels;
    auto& card = elements.Panel(holder, "Card", {}, elements.Palette().surface, style.cornerRadius);
    card.Transform()->Stretch();
    elements.Term(card.Owner(), "Text", "LevelList/EndOfList",
                  Placement::Center({0, 0}, {style.rowSize.x - 2 * style.margin, 200}), style.captionSize,
                  elements.Palette().text, labels);
    // The behaviour lives on the holder and is given the card, a child, as its notice, so the card
    // can be shown or hidden apart from the object that controls it.
    endOfList = &holder.AddComponent<EndOfListNoticeBehaviour>();
    endOfList->_notice = &card.Owner();
    // The button is added to the card itself, so the whole card is the control that dismisses the
    // notice.
    endOfList->_dismissButton = &card.Owner().AddComponent<Button>();
}

void LevelListScreens::Inject(Velmo::Common::DI::Container& container) const {
    container.Inject(*grid);
    container.Inject(*text);
    container.Inject(*endOfList);
}
