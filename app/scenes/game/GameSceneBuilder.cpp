#include "app/scenes/game/GameSceneBuilder.h"

#include "app/scenes/game/GameBoardInstaller.h"
#include "app/scenes/game/GameHudBehaviour.h"
#include "app/scenes/game/ViewManagerNavigator.h"
#include "config/streams/IHintConfigStream.h"
#include "core/di/Container.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/board/BoardBehaviour.h"
#include "gameplay/board/BoardBuilder.h"
#include "gameplay/board/GameboardVisibilityBehaviour.h"
#include "gameplay/board/IHintAvailableStream.h"
#include "gameplay/flow/GameFlowInstaller.h"
#include "gameplay/flow/ViewConstants.h"
#include "gameplay/hints/HintInstallers.h"
#include "gameplay/hints/TextHintCostBehaviour.h"
#include "gameplay/hints/UseHintButtonBehaviour.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/viewmanager/ViewManagerInstaller.h"
#include "user/UserInstaller.h"

#include <memory>
#include <string>
#include <vector>

using Velmo::Engine::Button;
using Velmo::Engine::Color;
using Velmo::Engine::GameObject;
using Velmo::Engine::Label;
using Velmo::Engine::RectTransform;
using Velmo::Engine::Vector2;
namespace VM = Velmo::ViewManager;

namespace {

constexpr int BoardSortOrder = 5;
constexpr int ViewSortOrder = 10;

// Keeps the scene's container and installers, and disposes the container with the scene.
class GameSceneContext final : public Velmo::Engine::Component {
public:
    Velmo::Common::DI::Container* container = nullptr;
    GameFlowInstaller gameFlow;
    Velmo::Common::User::UserInstaller user;
    UserUsedHintsInstaller userUsedHints;
    SimpleUserWantsToUseHintInstaller simpleHint;
    std::unique_ptr<VM::ViewManagerInstaller> viewManager;

protected:
    void OnDestroy() override {
        if (container != nullptr) container->Dispose();
    }
};

RectTransform& AddRect(GameObject& object, Vector2 position, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Label& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                float size) {
    GameObject& object = parent.CreateChild(name);
    AddRect(object, position, {900, size * 1.6F});
    auto& label = object.AddComponent<Label>();
    label.SetText(text);
    label.fontSize = size;
    label.color = Color{0.12F, 0.14F, 0.22F, 1};
    return label;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& text, Vector2 position,
                  Vector2 size, Color color) {
    GameObject& object = parent.CreateChild(name);
    AddRect(object, position, size);
    auto& image = object.AddComponent<Velmo::Engine::Image>();
    image.color = color;
    image.cornerRadius = size.y * 0.3F;
    auto& button = object.AddComponent<Button>();
    AddLabel(object, "Text", text, {0, 0}, 44).color = Color::White();
    return button;
}

GameObject& AddCanvas(GameObject& object, int sortOrder) {
    object.AddComponent<RectTransform>();
    object.AddComponent<Velmo::Engine::Canvas>().sortOrder = sortOrder;
    object.AddComponent<Velmo::Engine::GraphicRaycaster>();
    return object;
}

struct ViewObjects {
    std::vector<VM::View> views;
    std::vector<GameObject*> roots;
};

ViewObjects BuildViews(Velmo::Engine::Scene& scene) {
    ViewObjects objects;
    GameObject& parent = scene.CreateObject("Views");
    for (int index = 0; index <= ViewConstants::DiamondReward; ++index) {
        GameObject& root =
            AddCanvas(parent.CreateChild(std::string(ViewConstants::GetNameForView(index))), ViewSortOrder);
        auto& camera = root.AddComponent<Velmo::Engine::Camera>();
        camera.backgroundColor = Color{0.97F, 0.96F, 0.93F, 1};
        VM::ViewBehaviour::Settings settings;
        settings.raycasters = {root.GetComponent<Velmo::Engine::GraphicRaycaster>()};
        auto& behaviour = root.AddComponent<VM::ViewBehaviour>(settings);
        objects.views.emplace_back(root.GetComponent<Velmo::Engine::Canvas>(), &camera, &behaviour);
        objects.roots.push_back(&root);
    }
    return objects;
}

void Dim(GameObject& view, float alpha) {
    GameObject& shade = view.CreateChild("Shade");
    shade.AddComponent<RectTransform>().Stretch();
    shade.AddComponent<Velmo::Engine::Image>().color = Color{0.97F, 0.96F, 0.93F, alpha};
}

}  // namespace

GameScene BuildGameScene(Velmo::Engine::Scene& scene, GameServices& services) {
    GameScene built;
    auto& context = scene.CreateObject("GameSceneContext").AddComponent<GameSceneContext>();

    // The hint button starts before the board, so that it hears the first board's availability.
    ViewObjects views = BuildViews(scene);
    GameObject& splash = *views.roots[ViewConstants::Splash];
    Dim(splash, 0.55F);
    AddLabel(splash, "Title", "velmo", {0, 420}, 140);
    built.playButton =
        &AddButton(splash, "Play", "Play", {0, -200}, {460, 150}, Color{0.16F, 0.40F, 0.88F, 1});
    built.dailyPuzzleButton = &AddButton(splash, "DailyPuzzle", "Daily puzzle", {0, -400}, {460, 130},
                                         Color{0.95F, 0.55F, 0.15F, 1});

    GameObject& board = *views.roots[ViewConstants::Gameboard];
    built.levelLabel = &AddLabel(board, "Level", "", {0, 820}, 64);
    built.creditsLabel = &AddLabel(board, "Credits", "", {0, 740}, 44);
    built.hintButton =
        &AddButton(board, "Hint", "Hint", {200, -820}, {320, 130}, Color{1.0F, 0.62F, 0.10F, 1});
    auto& hintState = built.hintButton->Owner().AddComponent<UseHintButtonBehaviour>();
    auto& hintCost = AddLabel(built.hintButton->Owner(), "Cost", "", {0, -90}, 34)
                         .Owner()
                         .AddComponent<TextHintCostBehaviour>();
    Button& restart =
        AddButton(board, "Restart", "Restart", {-200, -820}, {320, 130}, Color{0.45F, 0.48F, 0.58F, 1});
    auto& hud = board.AddComponent<GameHudBehaviour>();
    hud.Setup(*built.levelLabel, *built.creditsLabel);
    VM::ViewInstaller::Settings boardViewSettings;
    boardViewSettings.viewAccessButtons = {built.playButton};
    board.AddComponent<GameBoardInstaller>(boardViewSettings);

    GameObject& end = *views.roots[ViewConstants::EndOfGame];
    Dim(end, 0.35F);
    AddLabel(end, "WellDone", "Well done!", {0, 600}, 110);
    AddLabel(*views.roots[ViewConstants::DiamondReward], "Reward", "Credits earned!", {0, 600}, 90);
    AddLabel(*views.roots[ViewConstants::NewScenary], "Scenery", "New scenery!", {0, 600}, 90);

    GameObject& boardCanvas = AddCanvas(scene.CreateObject("BoardCanvas"), BoardSortOrder);
    boardCanvas.AddComponent<Velmo::Engine::CanvasGroup>();
    auto& visibility = boardCanvas.AddComponent<GameboardVisibilityBehaviour>();
    BoardObjects boardObjects = BoardBuilder::Build(boardCanvas);
    built.board = boardObjects.board;
    built.tuto = boardObjects.tuto;

    GameObject& managerObject = scene.CreateObject("ViewManager");
    built.viewManager = &managerObject.AddComponent<VM::ViewManager>(views.views, ViewConstants::Splash);

    GameApplication& application = services.application;
    auto& levels = application.Levels();
    context.container = &application.Container().CreateChild();
    auto& container = *context.container;
    context.viewManager = std::make_unique<VM::ViewManagerInstaller>(*built.viewManager);
    container.Install(*context.viewManager);
    container.BindInterfacesTo<ViewManagerNavigator>().AsSingle().NonLazy();
    context.gameFlow.gameDesign = &levels.main;
    context.gameFlow.dailyPuzzleGameDesign = &levels.daily;
    context.gameFlow.gameDesignDefinition = &levels.mainDefinition;
    context.gameFlow.dailyPuzzleGameDesignDefinition = &levels.dailyDefinition;
    context.gameFlow.boardBehaviour = built.board;
    context.gameFlow.dailyPuzzleButton = {built.dailyPuzzleButton};
    context.gameFlow.restartButton = &restart;
    container.Install(context.gameFlow);
    context.user.useHintButtons = {built.hintButton};
    context.user.bindUserUsedHint = true;
    context.user.features.userUsedHints = &context.userUsedHints;
    context.user.features.simpleUserWantsToUseHint = &context.simpleHint;
    container.Install(context.user);
    container.Build();

    context.viewManager->CreateViewContexts(container);
    // Views without an installer of their own are injected from the scene.
    for (GameObject* root : views.roots) {
        if (root->GetComponent<VM::ViewInstaller>() == nullptr)
            container.Inject(*root->GetComponent<VM::ViewBehaviour>());
    }
    container.Inject(*built.board);
    container.Inject(hintState);
    container.Inject(hintCost);
    container.Inject(hud);
    container.Inject(visibility);
    built.container = &container;
    return built;
}
