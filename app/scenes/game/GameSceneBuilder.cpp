#include "app/scenes/game/GameSceneBuilder.h"

#include "app/installers/GameFlowInstaller.h"
#include "app/scenes/game/BoardBuilder.h"
#include "app/scenes/game/GameHudBehaviour.h"
#include "app/scenes/game/ViewManagerNavigator.h"
#include "app/scenes/views/GameViewsBuilder.h"
#include "app/scenes/views/MessageView.h"
#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "features/board/BoardBehaviour.h"
#include "features/board/GameboardVisibilityBehaviour.h"
#include "features/hints/HintInstallers.h"
#include "features/hints/TextHintCostBehaviour.h"
#include "features/hints/UseHintButtonBehaviour.h"
#include "features/savestatus/SaveStatusNotice.h"
#include "features/user/UserInstaller.h"
#include "game/flow/ViewConstants.h"
#include "ui/widgets/SceneElements.h"

#include <memory>

namespace DI = Velmo::Common::DI;

using Velmo::Engine::GameObject;
using Velmo::Engine::RectTransform;

namespace {

// Under every view: the board shows through the views that leave room for it.
constexpr int BoardSortOrder = -1;

// Keeps the scene's container, views and installers, and disposes the container with the scene.
class GameSceneContext final : public Velmo::Engine::Component {
public:
    DI::Container* container = nullptr;
    std::unique_ptr<GameViews> views;
    GameFlowInstaller gameFlow;
    Velmo::Common::User::UserInstaller user;
    UserUsedHintsInstaller userUsedHints;
    SimpleUserWantsToUseHintInstaller simpleHint;

protected:
    void OnDestroy() override {
        if (container != nullptr) container->Dispose();
    }
};

struct StepViews {
    MessageView endOfGame;
    MessageView creditsReward;
    MessageView newScenary;
};

StepViews AddStepViews(Velmo::Engine::Scene& scene, GameViewsBuilder& builder) {
    const ViewElements& elements = builder.Elements();
    StepViews views{MessageView::Build(scene, elements, "EndOfGameView", "EndOfGame/Title"),
                    MessageView::Build(scene, elements, "CreditsRewardView", "CreditsReward/Title"),
                    MessageView::Build(scene, elements, "NewScenaryView", "NewScenery/Title")};
    builder.AddView(ViewConstants::EndOfGame, *views.endOfGame.frame.root);
    builder.AddView(ViewConstants::DiamondReward, *views.creditsReward.frame.root);
    builder.AddView(ViewConstants::NewScenary, *views.newScenary.frame.root);
    return views;
}

// The board's own canvas, matched to the views' so that its cells land in the board view's area.
GameObject& AddBoardCanvas(Velmo::Engine::Scene& scene, const ViewStyle& style) {
    GameObject& object = scene.CreateObject("BoardCanvas");
    auto& canvas = Velmo::ViewManager::AddCanvas(object, BoardSortOrder);
    canvas.referenceResolution = style.referenceResolution;
    canvas.matchWidthOrHeight = style.matchWidthOrHeight;
    object.AddComponent<Velmo::Engine::CanvasGroup>();
    return object;
}

void PlaceLike(RectTransform& rect, const RectTransform& model) {
    rect.anchorMin = model.anchorMin;
    rect.anchorMax = model.anchorMax;
    rect.pivot = model.pivot;
    rect.anchoredPosition = model.anchoredPosition;
    rect.sizeDelta = model.sizeDelta;
}

BoardObjects BuildBoard(GameObject& canvas, const GameboardView& view, const ViewStyle& style) {
    BoardLook look;
    // The area is stretched with margins: its size on the reference canvas.
    look.area = style.referenceResolution + view.boardArea->sizeDelta;
    BoardObjects board = BoardBuilder::Build(canvas, BoardBuilder::DefaultPoolSize, look);
    PlaceLike(*canvas.Find("Board")->GetComponent<RectTransform>(), *view.boardArea);
    return board;
}

void ComposeGameplay(GameSceneContext& context, GameServices& services, const GameScene& built,
                     const GameViews& views, const StepViews& steps) {
    const GameboardView& board = views.gameboard;
    auto& levels = services.application.Levels();
    context.gameFlow.gameDesign = &levels.main;
    context.gameFlow.dailyPuzzleGameDesign = &levels.daily;
    context.gameFlow.gameDesignDefinition = &levels.mainDefinition;
    context.gameFlow.dailyPuzzleGameDesignDefinition = &levels.dailyDefinition;
    context.gameFlow.boardBehaviour = built.board;
    context.gameFlow.dailyPuzzleButton = {built.dailyPuzzleButton};
    context.gameFlow.restartButton = board.restartButton;
    context.gameFlow.endOfGameAnimation = {steps.endOfGame.titleAnimation, ""};
    context.gameFlow.splashAnimationData = views.SplashAnimation();
    context.gameFlow.levelJumpOptions = services.levelJump;
    context.user.useHintButtons = {built.hintButton};
    context.user.bindUserUsedHint = true;
    context.user.features.userUsedHints = &context.userUsedHints;
    context.user.features.simpleUserWantsToUseHint = &context.simpleHint;
}

}  // namespace

GameScene BuildGameScene(Velmo::Engine::Scene& scene, GameServices& services) {
    GameApplication& application = services.application;
    auto& context = scene.CreateObject("GameSceneContext").AddComponent<GameSceneContext>();

    // The views come first: the hint button starts before the board and hears its first availability.
    GameViewsBuilder builder(application.Localization());
    const ViewStyle& style = builder.Elements().Style();
    const StepViews steps = AddStepViews(scene, builder);
    context.views = builder.Build(scene);
    GameViews& views = *context.views;
    const GameboardView& board = views.gameboard;

    auto& hintState = board.hintButton->Owner().AddComponent<UseHintButtonBehaviour>();
    auto& hintCost = board.hintCostLabel->Owner().AddComponent<TextHintCostBehaviour>();
    auto& hud = board.frame.root->AddComponent<GameHudBehaviour>();
    hud.Setup(*board.levelLabel, *board.creditsLabel);

    GameObject& boardCanvas = AddBoardCanvas(scene, style);
    // Shown with the start screen; the board follows the views from there.
    boardCanvas.GetComponent<Velmo::Engine::Canvas>()->worldCamera = views.splash.frame.camera;
    auto& visibility = boardCanvas.AddComponent<GameboardVisibilityBehaviour>();
    const BoardObjects boardObjects = BuildBoard(boardCanvas, board, style);
    SaveStatusNotice::AddTo(scene, style.referenceResolution);

    GameScene built;
    built.board = boardObjects.board;
    built.tuto = boardObjects.tuto;
    built.viewManager = &views.manager;
    built.playButton = views.splash.playButton;
    built.settingsButton = views.splash.settingsButton;
    built.homeButton = board.homeButton;
    built.hintButton = board.hintButton;
    built.dailyPuzzleButton = views.splash.dailyPuzzleButton;
    built.levelLabel = board.levelLabel;
    built.creditsLabel = board.creditsLabel;

    context.container = &application.Container().CreateChild();
    auto& container = *context.container;
    container.Install(views.SceneInstaller());
    container.BindInterfacesTo<ViewManagerNavigator>().AsSingle().NonLazy();
    ComposeGameplay(context, services, built, views, steps);
    container.Install(context.gameFlow);
    container.Install(context.user);
    container.Build();

    views.CreateViewContexts(container);
    container.Inject(*built.board);
    container.Inject(hintState);
    container.Inject(hintCost);
    container.Inject(hud);
    container.Inject(visibility);
    built.container = &container;
    return built;
}
