#include "app/scenes/views/LevelListScreens.h"

#include "app/scenes/views/EndOfListNoticeBehaviour.h"
#include "app/scenes/views/LevelListBehaviour.h"
#include "app/scenes/views/StatisticsBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewInstaller.h"

#include <fmt/format.h>

using namespace Velmo::Engine;
using Velmo::ViewManager::ViewBehaviour;
using Velmo::ViewManager::ViewInstaller;

namespace {

// A view with a top bar (back button, title) over a content area with its pop-in.
GameObject& TitledFrame(ViewFrame& frame, Scene& scene, const ViewElements& elements, const std::string& name,
                        const std::string& term, Button*& back, AnimationPlayer*& animation,
                        std::vector<LocalizedLabel*>& labels) {
    const ViewStyle& style = elements.Style();
    frame = elements.Frame(scene, name);
    auto& bar = elements.Panel(*frame.root, "TopBar", {}, elements.Palette().topBar, 0);
    PinTop(*bar.Transform(), style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopAdd>(bar.Owner(), frame);
    back = &elements.IconButton(bar.Owner(), "BackButton", "arrow", "",
                                Placement::Left(style.margin, {style.iconButton, style.iconButton}));
    back->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    elements.Term(bar.Owner(), "Title", term, Placement::Center({0, 0}, {600, 120}), style.headingSize,
                  elements.Palette().text, labels);
    auto& content = elements.Area(*frame.root, "Content", {});
    Inset(*content.GetComponent<RectTransform>(), 0, 0, 0, style.topBarHeight);
    ViewElements::KeepClear<SafeAreaTopReduce>(content, frame);
    content.AddComponent<CanvasGroup>();
    animation = &content.AddComponent<AnimationPlayer>();
    animation->AddClip(PopInClip("intro", style.crossFade, 0.97F));
    return content;
}

void Finish(const ViewFrame& frame, const std::vector<LocalizedLabel*>& labels) {
    ViewBehaviour::Settings settings;
    settings.toLocalizeOnShow = labels;
    settings.raycasters = {frame.raycaster};
    frame.root->AddComponent<ViewBehaviour>(settings);
}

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
        const Placement placement{{0.5F, 1},
                                  {(static_cast<float>(column) - (columns - 1) / 2.0F) * step,
                                   -(down + cell.y / 2 + static_cast<float>(row) * (cell.y + style.gap / 2))},
                                  cell};
        grid._levelButtons.push_back(
            &elements.ValueButton(content, fmt::format("Level{}", slot), placement, ButtonKind::Secondary));
    }
    const float pagerDown = down + 6 * (cell.y + style.gap / 2) + style.margin;
    const Vector2 arrow{style.iconButton, style.iconButton};
    grid._previousButton =
        &elements.IconButton(content, "PreviousPage", "arrow", "", {{0.5F, 1}, {-360, -pagerDown}, arrow});
    grid._previousButton->Owner().Find("Icon")->GetComponent<RectTransform>()->localEulerAngles = {0, 0, 180};
    grid._nextButton =
        &elements.IconButton(content, "NextPage", "arrow", "", {{0.5F, 1}, {360, -pagerDown}, arrow});
    grid._pageLabel = &elements.Text(content, "Page", "", Placement::Top(pagerDown, {400, arrow.y}),
                                     style.bodySize, elements.Palette().mutedText);
    screens.statisticsButton =
        &elements.TextButton(content, "StatisticsButton", "Statistics/Title",
                             Placement::Top(pagerDown + arrow.y + style.margin, style.secondaryButton),
                             ButtonKind::Secondary, screens.listLabels);
    return grid;
}

}  // namespace

LevelListScreens LevelListScreens::Build(Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    const ViewStyle& style = elements.Style();
    LevelListScreens screens;

    auto& listContent = TitledFrame(screens.list, scene, elements, "LevelListView", "LevelList/Title",
                                    screens.listBackButton, screens.listAnimation, screens.listLabels);
    screens.grid = &BuildGrid(listContent, elements, screens);
    Finish(screens.list, screens.listLabels);

    std::vector<LocalizedLabel*> labels;
    auto& statisticsContent =
        TitledFrame(screens.statistics, scene, elements, "StatisticsView", "Statistics/Title",
                    screens.statisticsBackButton, screens.statisticsAnimation, labels);
    auto& text = elements.Text(statisticsContent, "Figures", "",
                               {{0.5F, 1}, {0, -style.margin * 1.5F}, {style.rowSize.x, 1200}},
                               style.captionSize, elements.Palette().text);
    text.horizontalAlignment = HorizontalAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;
    screens.text = &text.Owner().AddComponent<StatisticsBehaviour>();
    Finish(screens.statistics, labels);

    builder.AddView(ViewConstants::LevelList, *screens.list.root);
    builder.AddView(ViewConstants::Statistics, *screens.statistics.root);
    return screens;
}

void LevelListScreens::Connect(const SplashView& splash, const GameboardView& gameboard,
                               const ViewElements& elements) {
    const ViewStyle& style = elements.Style();
    auto& listButton =
        elements.IconButton(*splash.frame.root, "LevelListButton", "", "#",
                            {{0, 1}, {style.margin, -style.margin}, {style.iconButton, style.iconButton}});
    ViewElements::KeepClear<SafeAreaTopAdd>(listButton.Owner(), splash.frame);

    ViewInstaller::Settings toList;
    toList.viewAccessButtons = {&listButton};
    toList.backButtons = {listBackButton};
    toList.introAnimations = {{listAnimation, ""}};
    toList.useSimpleAccess = true;
    toList.useStackedBack = true;
    toList.androidBackMakeBack = true;
    list.root->AddComponent<ViewInstaller>(toList);

    ViewInstaller::Settings toStatistics;
    toStatistics.viewAccessButtons = {statisticsButton};
    toStatistics.backButtons = {statisticsBackButton};
    toStatistics.introAnimations = {{statisticsAnimation, ""}};
    toStatistics.useSimpleAccess = true;
    toStatistics.useStackedBack = true;
    toStatistics.androidBackMakeBack = true;
    statistics.root->AddComponent<ViewInstaller>(toStatistics);

    auto& holder = elements.Area(*gameboard.frame.root, "EndOfListNotice",
                                 Placement::Top(style.topBarHeight + style.margin, {style.rowSize.x, 220}));
    ViewElements::KeepClear<SafeAreaTopAdd>(holder, gameboard.frame);
    std::vector<LocalizedLabel*> labels;
    auto& card = elements.Panel(holder, "Card", {}, elements.Palette().surface, style.cornerRadius);
    card.Transform()->Stretch();
    elements.Term(card.Owner(), "Text", "LevelList/EndOfList",
                  Placement::Center({0, 0}, {style.rowSize.x - 2 * style.margin, 200}), style.captionSize,
                  elements.Palette().text, labels);
    endOfList = &holder.AddComponent<EndOfListNoticeBehaviour>();
    endOfList->_notice = &card.Owner();
    endOfList->_dismissButton = &card.Owner().AddComponent<Button>();
}

void LevelListScreens::Inject(Velmo::Common::DI::Container& container) const {
    container.Inject(*grid);
    container.Inject(*text);
    container.Inject(*endOfList);
}
