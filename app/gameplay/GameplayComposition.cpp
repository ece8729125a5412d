/*
 * Puts a playable board together inside the constructor, in steps that build on each other. The
 * scene objects come first, then the application container, then a child container that binds the
 * stage's parts and installs the gameplay on those objects. The recipe switches the optional parts
 * on: analytics, preferences and the daily bonus. Components made by hand are injected last, once
 * the child container is built. The destructor takes the containers down explicitly before the
 * members go.
 */
#include "app/gameplay/GameplayComposition.h"

#include "app/scenes/views/SettingsControlsInstaller.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/board/api/PathControlsBehaviour.h"
#include "features/preferences/api/LanguageButtons.h"
#include "features/tutorial/api/TutoBehaviour.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/AnimationPreClickButton.h"
#include "ui/widgets/ImprovedToggle.h"
#include "ui/widgets/SceneElements.h"

#include <stdexcept>
#include <string>

namespace Engine = Velmo::Engine;

namespace {

Engine::GameObject& AddCanvas(Engine::Scene& scene, const char* name, int sortOrder) {
    Engine::GameObject& object = scene.CreateObject(name);
    Velmo::ViewManager::AddCanvas(object, sortOrder);
    return object;
}

Engine::Button& AddButton(Engine::GameObject& parent, const char* name, Engine::Vector2 at) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {200, 120};
    object.AddComponent<Engine::Image>();
    return object.AddComponent<Engine::Button>();
}

// The slider is added first because the settings given to the toggle point at it.
SlideToggle AddToggle(Engine::Scene& scene, const char* name) {
    Engine::GameObject& object = scene.CreateObject(name);
    object.AddComponent<Engine::RectTransform>();
    ImprovedToggle::Settings settings;
    settings.slider = &object.AddComponent<Engine::Slider>();
    return {&object.AddComponent<ImprovedToggle>(settings), settings.slider};
}

}  // namespace

GameplayComposition::GameplayComposition(const std::filesystem::path& assets, Engine::ISettingsStore& store,
                                         GameplayStage stage, const GameplayRecipe& recipe)
    : prefs(store), localization(assets / "i18n") {
    // Set before anything else is composed, so that no part reads the time from another clock
    // first. An empty clock leaves the service as it is.
    if (recipe.clock) services.clock.Set(recipe.clock);
    std::string error;
    // Thrown before any container exists. The destructor does not run when the constructor throws,
    // so nothing that needs its explicit teardown may be made before this point.
    if (!levels.Load(assets / "levels", error)) throw std::runtime_error(error);
    config.startingCredits = recipe.startingCredits;
    if (recipe.preferences) config.defaultVibrationOnAndroid = recipe.preferences->defaultVibrationOn;
    config.defaultRemoteConfig = (assets / "config" / "default_remote_config.json").string();
    // Subscribed before the containers are composed, so a view change during composition is noted
    // too. The callback holds this, which is one reason the composition cannot be copied or moved.
    _viewChanges.Add(stage.viewChanges.Subscribe(
        [this](const Velmo::ViewManager::ViewChangeData& change) { _view = change.viewIn; }));
    // Must come before ComposeScene, which dereferences the board and the buttons made here.
    BuildHud(recipe.hintMethod);
    if (recipe.preferences) BuildSettings();
    // The scene's container is a child of the application's, so the application has to be composed
    // first.
    ComposeApplication(stage, recipe);
    ComposeScene(stage, recipe);
}

// The child container is disposed before its parent. Doing this by hand also keeps the installers
// alive meanwhile: they are declared after _application, so the implicit destruction would remove
// them before it.
GameplayComposition::~GameplayComposition() {
    _scene->Dispose();
    _application.reset();
    _viewChanges.Dispose();
}

// The hint button starts before the board, so it hears the first board's hint availability.
void GameplayComposition::BuildHud(UseHintButtonBehaviour::Method hintMethod) {
    Engine::GameObject& hud = AddCanvas(scene, "HudCanvas", 1);
    Engine::GameObject& hint = hud.CreateChild("Hint");
    auto& hintRect = hint.AddComponent<Engine::RectTransform>();
    hintRect.anchoredPosition = {0, -860};
    hintRect.sizeDelta = {200, 120};
    hint.AddComponent<Engine::Image>();
    hintButton = &hint.AddComponent<Engine::Button>();
    hintButtonState = &hint.AddComponent<UseHintButtonBehaviour>();
    // Set before ComposeScene injects the component and before any frame runs.
    hintButtonState->_method = hintMethod;
    Engine::GameObject& cost = hint.CreateChild("Cost");
    cost.AddComponent<Engine::RectTransform>();
    cost.AddComponent<Engine::Label>();
    hintCost = &cost.AddComponent<TextHintCostBehaviour>();
    Engine::GameObject& daily = hud.CreateChild("DailyPuzzle");
    auto& dailyRect = daily.AddComponent<Engine::RectTransform>();
    dailyRect.anchoredPosition = {300, -860};
    dailyRect.sizeDelta = {200, 120};
    daily.AddComponent<Engine::Image>();
    dailyPuzzleButton = &daily.AddComponent<Engine::Button>();
    // Below the board like the others: in the middle it would take the presses meant for cells.
    rewardContinueButton = &AddButton(hud, "RewardContinue", {300, -860});
    restartButton = &AddButton(hud, "Restart", {-300, -860});
    undoButton = &AddButton(hud, "Undo", {-300, -700});
    redoButton = &AddButton(hud, "Redo", {0, -700});
    board = BoardBuilder::Build(AddCanvas(scene, "BoardCanvas", 0));
    // Added once the board and all four buttons exist, since it takes them directly. The condition
    // is asked through a callback because the view changes during the run; until the first change
    // _view is 0.
    hud.AddComponent<PathControlsBehaviour>().Setup(*board.board,
                                                    {undoButton, redoButton, restartButton, hintButton},
                                                    [this] { return _view == ViewConstants::Gameboard; });
}

void GameplayComposition::BuildSettings() {
    // Button i belongs to identifier i, so readers of languageButtons must use the order of
    // LanguageButtons::Ids.
    for (std::size_t i = 0; i < LanguageButtons::Ids.size(); ++i)
        settings.languageButtons[i] = &scene.CreateObject(std::string(LanguageButtons::Ids[i]))
                                           .AddComponent<Velmo::ViewManager::AnimationPreClickButton>();
    settings.sound = AddToggle(scene, "Sound");
    settings.vibration = AddToggle(scene, "Vibration");
    settings.consent = AddToggle(scene, "Consent");
    settings.usage = AddToggle(scene, "Usage");
}

void GameplayComposition::ComposeApplication(GameplayStage& stage, const GameplayRecipe& recipe) {
    // Made before the application, which receives a pointer to it, and kept as a member so that
    // the pointer stays valid. Without analytics in the recipe the application gets null.
    if (recipe.analytics)
        _startupAnalytics.emplace(recipe.analytics->analytics, recipe.analytics->attribution);
    _application.emplace(config, localization, prefs, &stage.remoteConfig,
                         _startupAnalytics ? &*_startupAnalytics : nullptr);
}

void GameplayComposition::ComposeScene(GameplayStage& stage, const GameplayRecipe& recipe) {
    _scene = &_application->Container().CreateChild();
    _scene->Bind<Velmo::ViewManager::IViewChangedStream>().FromInstance(stage.viewChanges);
    _scene->Bind<IGameViewNavigator>().FromInstance(stage.navigator);
    _scene->BindInstance(_sound);
    _scene->BindInstance(_interstitialRequest);
    GameFlowInstaller::Options options;
    options.levelJump = recipe.levelJump;
    options.practice = recipe.practice;
    options.dailyPuzzleId = &stage.dailyPuzzleId;
    options.interstitialRequest = &_interstitialRequest;
    // The call to ComposePreferences among the arguments does more than return a value: it also
    // binds the settings controls and haptics in _scene, so these are in place before the gameplay
    // is installed.
    _gameplay.emplace(GameFlowInstaller::Scene{.levels = levels,
                                               .board = *board.board,
                                               .restartButton = *restartButton,
                                               .dailyPuzzleButtons = {dailyPuzzleButton},
                                               .rewardNextButton = *rewardContinueButton,
                                               .rewardVideoButton = stage.rewardVideoButton,
                                               .sound = _sound},
                      *hintButton, options, ComposePreferences(recipe));
    _scene->Install(*_gameplay);
    if (recipe.dailyBonus) ComposeDailyBonus(*recipe.dailyBonus);
    if (_startupAnalytics) {
        // The stage's language is bound only when analytics are composed without preferences. With
        // preferences the player's language is theirs to provide, and a second binding would
        // compete with it.
        if (!recipe.preferences)
            _scene->Bind<Velmo::Common::User::IUserLanguageSelectedStream>().FromInstance(stage.language);
        _scene->Install(_analytics);
    }
    _scene->Build();
    // These components were added to scene objects directly and not created by the container, so
    // each needs its own call here. One added later to the HUD or board with injected dependencies
    // needs the same.
    _scene->Inject(*board.board);
    _scene->Inject(*board.tuto);
    _scene->Inject(*hintButtonState);
    _scene->Inject(*hintCost);
}

// The preference features join the user's bindings as in the game scene, over the settings
// screen's controls.
Velmo::Common::User::UserInstaller::FeatureInstallers GameplayComposition::ComposePreferences(
    const GameplayRecipe& recipe) {
    // An empty result carries no preference installers, and neither the settings controls nor the
    // haptics are bound.
    if (!recipe.preferences) return {};
    // The controls are filled in by BuildSettings, which the constructor runs earlier under the
    // same condition.
    _scene->Install<SettingsControlsInstaller>(settings);
    _scene->Bind<IHaptics>().FromInstance(recipe.preferences->haptics);
    // Points at members, so the installers last as long as the composition.
    return {.preferenceStreams = &_preferenceStreams, .preferenceControllers = &_preferenceControllers};
}

void GameplayComposition::ComposeDailyBonus(const GameplayRecipe::DailyBonus& dailyBonus) {
    _scene->Bind<Popups::IPopupWaitingQueueStream>().FromInstance(dailyBonus.queue);
    _scene->Bind<Popups::IPresentingPopupStream>().FromInstance(dailyBonus.presenting);
    // The popup data is copied here, so unlike the queue and the presenting stream the recipe's
    // own need not outlive the composition. The identifier is part of the binding: a lookup has to
    // use the same text.
    _scene->BindInstance(Popups::PopupData(dailyBonus.popup)).WithId("DailyBonusPopupData");
    _daily.Install(*_scene);
}
