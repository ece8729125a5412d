/*
 * Composes a playable game scene in memory and drives it the way a player would. The constructor
 * builds the canvases, buttons and board first, then an application container, then a child
 * container for the scene, and last hands dependencies to the behaviours that were made by hand.
 * From then on a test queues input events or switches views and steps the loop; nothing advances
 * between steps. What happened is read back from the recorded views, the board and the list of
 * completed levels, which one subscription fills for the whole run.
 */
#include "GameplayWorld.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "features/board/api/CellBehaviour.h"
#include "features/board/api/PathControlsBehaviour.h"
#include "features/tutorial/api/TutoBehaviour.h"
#include "game/config/HintConfig.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "ui/widgets/SceneElements.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace GameplayTest {

std::filesystem::path AssetsDir() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets";
}

RemoteConfig DefaultRemoteConfig() {
    std::ifstream file(AssetsDir() / "config" / "default_remote_config.json");
    std::stringstream text;
    text << file.rdbuf();
    return RemoteConfig::FromJson(text.str());
}

// The new view is stored and recorded before it is published, so an observer that reads Current()
// while being notified already sees it. The view being left has to be saved first: the first Go(1)
// publishes {1, 0, "Click"}.
void TestViews::Go(int view, const char* action) {
    const int out = _current;
    _current = view;
    _shown.push_back(view);
    _changes.OnNext({view, out, action});
}

namespace {

Engine::GameObject& AddCanvas(Engine::Scene& scene, const char* name, int sortOrder) {
    Engine::GameObject& object = scene.CreateObject(name);
    Velmo::ViewManager::AddCanvas(object, sortOrder);
    return object;
}

// The size is the same for each button, so callers keep buttons apart by position alone.
// Neighbours 300 apart and 200 wide leave a gap of 100; rows at -700 and -860 are 160 apart and
// 120 high, which leaves 40.
Engine::Button& AddButton(Engine::GameObject& parent, const char* name, Engine::Vector2 at) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = {200, 120};
    object.AddComponent<Engine::Image>();
    return object.AddComponent<Engine::Button>();
}

}  // namespace

GameplayWorld::GameplayWorld(Engine::ISettingsStore& store, const Options& options)
    : prefs(store), localization(AssetsDir() / "i18n"), remoteConfig(options.remoteConfig) {
    std::string error;
    // A failed load ends the construction with the loader's own message, before any button or
    // container is set up.
    if (!levels.Load(AssetsDir() / "levels", error)) throw std::runtime_error(error);
    config.startingCredits = options.startingCredits;
    // The path of the file that DefaultRemoteConfig() reads. The values chosen in the options
    // travel separately, through the remote config stream.
    config.defaultRemoteConfig = (AssetsDir() / "config" / "default_remote_config.json").string();

    // The hint button starts before the board, so it hears the first board's hint availability.
    Engine::GameObject& hud = AddCanvas(scene, "HudCanvas", 1);
    Engine::GameObject& hint = hud.CreateChild("Hint");
    auto& hintRect = hint.AddComponent<Engine::RectTransform>();
    hintRect.anchoredPosition = {0, -860};
    hintRect.sizeDelta = {200, 120};
    hint.AddComponent<Engine::Image>();
    hintButton = &hint.AddComponent<Engine::Button>();
    hintButtonState = &hint.AddComponent<UseHintButtonBehaviour>();
    hintButtonState->_method = options.hintMethod;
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
    // The last argument is a question rather than a value because the current view changes during
    // the run. The buttons go by position, undo, redo, restart, hint, and a swapped pair would
    // still compile.
    hud.AddComponent<PathControlsBehaviour>().Setup(
        *board.board, {undoButton, redoButton, restartButton, hintButton},
        [this] { return views.Current() == ViewConstants::Gameboard; });

    _installer.SetLoggedUserInstaller(_loggedUser);
    _installer.SetRemoteConfigStream(remoteConfig);
    // Both pointers are needed: with one alone no analytics are composed. The scene part below
    // asks whether this object exists instead of testing the pointers again, so the two containers
    // cannot disagree.
    if (options.analytics != nullptr && options.attribution != nullptr) {
        _startupAnalytics.emplace(*options.analytics, *options.attribution);
        _installer.SetStartupAnalyticsInstaller(*_startupAnalytics);
    }
    _application.Install(_installer);
    _application.BindInstance(localization);
    _application.BindInstance(_disposable);
    _application.Build();

    _scene = &_application.CreateChild();
    // One object stands behind both interfaces, so a switch asked for through the navigator is
    // heard by those who follow the view stream.
    _scene->Bind<Velmo::ViewManager::IViewChangedStream, IGameViewNavigator>().FromInstance(views);
    // The installer receives addresses of members of this object, so the object must stay where it
    // was constructed. The fields are filled in before Install is called with them.
    _gameFlow.gameDesign = &levels.main;
    _gameFlow.dailyPuzzleGameDesign = &levels.daily;
    _gameFlow.gameDesignDefinition = &levels.mainDefinition;
    _gameFlow.dailyPuzzleGameDesignDefinition = &levels.dailyDefinition;
    _gameFlow.boardBehaviour = board.board;
    _gameFlow.dailyPuzzleButton = {dailyPuzzleButton};
    _gameFlow.dailyPuzzle.dailyPuzzleIdStream = &dailyPuzzleId;
    _gameFlow.restartButton = restartButton;
    _gameFlow.levelJumpOptions = options.levelJump;
    _gameFlow.diamondRewardNextButton = rewardContinueButton;
    _gameFlow.diamondRewardVideoButton = &rewardVideoButton;
    _gameFlow.practiceRequest = options.practice;
    _scene->Install(_gameFlow);
    _user.useHintButtons = {hintButton};
    _user.bindUserUsedHint = true;
    _user.features.userUsedHints = &_userUsedHints;
    _user.features.simpleUserWantsToUseHint = &_simpleHint;
    _scene->Install(_user);
    if (_startupAnalytics) {
        _scene->Bind<Velmo::Common::User::IUserLanguageSelectedStream>().FromInstance(language);
        _scene->Install(_analytics);
    }
    _scene->Build();
    // These behaviours were made outside the container, so it has to be told to fill them. That
    // waits for Build and still happens before a caller can step the first frame.
    _scene->Inject(*board.board);
    _scene->Inject(*board.tuto);
    _scene->Inject(*hintButtonState);
    _scene->Inject(*hintCost);

    _probes.Add(Resolve<ILevelCompleteStream>().Subscribe(
        [this](const LevelStartData& level) { _completed.push_back(level); }));
}

// The subscription goes first because its callback writes into this object. The child container is
// then disposed before its parent, and the installer shuts down last.
GameplayWorld::~GameplayWorld() {
    _probes.Dispose();
    _scene->Dispose();
    _application.Dispose();
    _installer.Shutdown();
}

// Catches what the stream delivers during Subscribe itself, and stays null when that is nothing.
// The callback refers to a local variable, so the subscription must end before the return.
std::shared_ptr<Velmo::Common::User::User> GameplayWorld::User() {
    std::shared_ptr<Velmo::Common::User::User> last;
    Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe([&last](const std::shared_ptr<Velmo::Common::User::User>& user) { last = user; })
        .Dispose();
    return last;
}

std::optional<LevelStartData> GameplayWorld::Level() {
    std::optional<LevelStartData> last;
    Resolve<ILevelInitializedStream>()
        .Subscribe([&last](const LevelStartData& level) { last = level; })
        .Dispose();
    return last;
}

// Passes through `from` first when it is not current, so that the switch to the board names it as
// the view left. From view 0, EnterBoard(3) publishes 3 after 0, then 1 after 3.
void GameplayWorld::EnterBoard(int from) {
    if (views.Current() != from) views.Go(from);
    views.Go(1);
    loop.StepFrames(2);
}

Engine::Vector2 GameplayWorld::ScreenOf(const CellBehaviour& cell) {
    return cell.Owner().GetComponent<Engine::RectTransform>()->ScreenPosition();
}

// Takes two frames. The modifier goes down before the key and up after it, so both events of the
// key fall while it is held.
void GameplayWorld::PressKey(Engine::Key key, std::optional<Engine::Key> modifier) {
    if (modifier) input.Enqueue(Engine::InputEvent::KeyDown(*modifier));
    input.Enqueue(Engine::InputEvent::KeyDown(key));
    loop.Step();
    input.Enqueue(Engine::InputEvent::KeyUp(key));
    if (modifier) input.Enqueue(Engine::InputEvent::KeyUp(*modifier));
    loop.Step();
}

// One move per cell, with no points in between. Three cells give a press on the first, moves to
// the second and third, and a release on the third. An empty list steps no frame.
void GameplayWorld::Drag(const std::vector<CellBehaviour*>& cells) {
    if (cells.empty()) return;
    input.Enqueue(Engine::InputEvent::PointerDown(0, ScreenOf(*cells.front())));
    for (std::size_t i = 1; i < cells.size(); ++i)
        input.Enqueue(Engine::InputEvent::PointerMove(0, ScreenOf(*cells[i])));
    input.Enqueue(Engine::InputEvent::PointerUp(0, ScreenOf(*cells.back())));
    loop.Step();
}

void GameplayWorld::DragSolution() {
    const auto& solution = Board().Hints();
    const auto& path = Board().PlayingCells();
    // Pressing the last cell the path shares with the solution cuts the path back to it.
    std::size_t shared = 1;
    while (shared < path.size() && shared < solution.size() && path[shared] == solution[shared]) ++shared;
    // With the solution A B C D and the path A B X, `shared` ends at 2 and the drag starts from B,
    // at index 1.
    const auto from = shared - 1;
    Drag(std::vector<CellBehaviour*>(solution.begin() + static_cast<long>(from), solution.end()));
}

// `completed` is a total since construction, not a number of further levels. When it is already
// reached, no frame is stepped.
bool GameplayWorld::RunUntilCompleted(std::size_t completed, int frames) {
    for (int i = 0; i < frames && _completed.size() < completed; ++i) loop.Step();
    return _completed.size() >= completed;
}

bool GameplayWorld::RunUntilNextLevel(const LevelStartData& level, int frames) {
    for (int i = 0; i < frames; ++i) {
        loop.Step();
        if (views.Current() == ViewConstants::DiamondReward) rewardContinueButton->Click();
        // Before any level is initialised Level() is empty, which also counts as different, so the
        // input check is what holds the return back until the board takes presses.
        if (Level() != level && Board().IsInputEnabled()) return true;
    }
    return false;
}

// Each loop has its own budget, so a call may step up to twice `frames`.
bool GameplayWorld::ContinueReward(int frames) {
    for (int i = 0; i < frames && views.Current() != ViewConstants::DiamondReward; ++i) loop.Step();
    // The button counts once the entry animation is over: press until the view is left.
    for (int i = 0; i < frames && views.Current() == ViewConstants::DiamondReward; ++i) {
        rewardContinueButton->Click();
        loop.Step();
    }
    return views.Current() != ViewConstants::DiamondReward;
}

}  // namespace GameplayTest
