#include "GameplaySession.h"

#include "engine/ui/RectTransform.h"
#include "features/board/api/CellBehaviour.h"
#include "features/board/api/UserWantsToUseVibration.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"

#include <fstream>
#include <sstream>

namespace GameplayTest {

std::filesystem::path AssetsDir() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets";
}

// The text is not checked here: if the file cannot be opened, FromJson receives an empty string.
RemoteConfig DefaultRemoteConfig() {
    std::ifstream file(AssetsDir() / "config" / "default_remote_config.json");
    std::stringstream text;
    text << file.rdbuf();
    return RemoteConfig::FromJson(text.str());
}

// The state changes before the event goes out, so a handler that itself calls Go gets this view as
// its outgoing one. Going to the view already shown is still recorded and published.
void TestViews::Go(int view, const char* action) {
    const int out = _current;
    _current = view;
    _shown.push_back(view);
    _changes.OnNext({view, out, action});
}

namespace {

// Optional parts stay unset unless the options supply them. Analytics needs both pointers, so
// giving just one leaves it out.
GameplayRecipe RecipeOf(const GameplaySession::Options& options, IHaptics& haptics) {
    GameplayRecipe recipe{.startingCredits = options.startingCredits,
                          .hintMethod = options.hintMethod,
                          .levelJump = options.levelJump,
                          .practice = options.practice,
                          .dailyBonus = options.dailyBonus,
                          .clock = options.clock};
    if (options.analytics != nullptr && options.attribution != nullptr)
        recipe.analytics.emplace(GameplayRecipe::Analytics{*options.analytics, *options.attribution});
    if (options.preferences)
        recipe.preferences.emplace(
            GameplayRecipe::Preferences{haptics, options.preferences->defaultVibrationOn});
    return recipe;
}

}  // namespace

GameplaySession::GameplaySession(Engine::ISettingsStore& store, const Options& options)
    : GameplayStandIns(options.remoteConfig, !options.preferences || options.preferences->hapticsSupported),
      GameplayComposition(AssetsDir(), store, Stage(), RecipeOf(options, haptics)) {
    _probes.Add(Resolve<ILevelCompleteStream>().Subscribe(
        [this](const LevelStartData& level) { _completed.push_back(level); }));
}

// The subscription holds this and writes to _completed, so it must end before the members are
// destroyed.
GameplaySession::~GameplaySession() {
    _probes.Dispose();
}

void GameplaySession::Vibrate(HapticKind kind) {
    Resolve<UserWantsToUseVibration>().OnNext(kind);
}

// Reads the latest user by subscribing and disposing at once, which relies on the stream handing
// over its value during Subscribe; otherwise the result is null. The handler refers to a local
// variable, so the subscription must not outlive the call.
std::shared_ptr<Velmo::Common::User::User> GameplaySession::User() {
    std::shared_ptr<Velmo::Common::User::User> last;
    Resolve<Velmo::Common::User::IUserLoggedStream>()
        .Subscribe([&last](const std::shared_ptr<Velmo::Common::User::User>& user) { last = user; })
        .Dispose();
    return last;
}

// Same subscribe-and-dispose read as User; nullopt means no level was delivered during Subscribe.
std::optional<LevelStartData> GameplaySession::Level() {
    std::optional<LevelStartData> last;
    Resolve<ILevelInitializedStream>()
        .Subscribe([&last](const LevelStartData& level) { last = level; })
        .Dispose();
    return last;
}

// Visiting from first makes the change to view 1 carry it as the outgoing view.
void GameplaySession::EnterBoard(int from) {
    if (views.Current() != from) views.Go(from);
    views.Go(1);
    loop.StepFrames(2);
}

Engine::Vector2 GameplaySession::ScreenOf(const CellBehaviour& cell) {
    return cell.Owner().GetComponent<Engine::RectTransform>()->ScreenPosition();
}

// The modifier goes down before the key and up after it, so it is held for the whole press. Press
// and release fall in separate frames, so a call advances the loop by two.
void GameplaySession::PressKey(Engine::Key key, std::optional<Engine::Key> modifier) {
    if (modifier) input.Enqueue(Engine::InputEvent::KeyDown(*modifier));
    input.Enqueue(Engine::InputEvent::KeyDown(key));
    loop.Step();
    input.Enqueue(Engine::InputEvent::KeyUp(key));
    if (modifier) input.Enqueue(Engine::InputEvent::KeyUp(*modifier));
    loop.Step();
}

// The whole gesture is queued and handled in one frame. A single cell becomes a press and release
// on the same spot.
void GameplaySession::Drag(const std::vector<CellBehaviour*>& cells) {
    if (cells.empty()) return;
    input.Enqueue(Engine::InputEvent::PointerDown(0, ScreenOf(*cells.front())));
    for (std::size_t i = 1; i < cells.size(); ++i)
        input.Enqueue(Engine::InputEvent::PointerMove(0, ScreenOf(*cells[i])));
    input.Enqueue(Engine::InputEvent::PointerUp(0, ScreenOf(*cells.back())));
    loop.Step();
}

// Counting starts at 1, so the first cells are taken as equal without comparison. With path A B X
// and solution A B C D, shared ends at 2 and the drag runs B C D. An empty path gives the whole
// solution.
void GameplaySession::DragSolution() {
    const auto& solution = Board().Hints();
    const auto& path = Board().PlayingCells();
    // Pressing the last cell the path shares with the solution cuts the path back to it.
    std::size_t shared = 1;
    while (shared < path.size() && shared < solution.size() && path[shared] == solution[shared]) ++shared;
    const auto from = shared - 1;
    Drag(std::vector<CellBehaviour*>(solution.begin() + static_cast<long>(from), solution.end()));
}

// Counts completions since the session was built, not since this call: to wait for a second level,
// pass 2. If the count is already reached, no frame is stepped.
bool GameplaySession::RunUntilCompleted(std::size_t completed, int frames) {
    for (int i = 0; i < frames && _completed.size() < completed; ++i) loop.Step();
    return _completed.size() >= completed;
}

// The level passed in is the one being left. A new level alone is not enough: the board must also
// accept input, so that a drag can follow at once.
bool GameplaySession::RunUntilNextLevel(const LevelStartData& level, int frames) {
    for (int i = 0; i < frames; ++i) {
        loop.Step();
        if (views.Current() == ViewConstants::DiamondReward) rewardContinueButton->Click();
        if (Level() != level && Board().IsInputEnabled()) return true;
    }
    return false;
}

// Waiting for the reward view and leaving it each get the full budget, so a call may step up to
// twice the given frames.
bool GameplaySession::ContinueReward(int frames) {
    for (int i = 0; i < frames && views.Current() != ViewConstants::DiamondReward; ++i) loop.Step();
    // The button counts once the entry animation is over: press until the view is left.
    for (int i = 0; i < frames && views.Current() == ViewConstants::DiamondReward; ++i) {
        rewardContinueButton->Click();
        loop.Step();
    }
    return views.Current() != ViewConstants::DiamondReward;
}

}  // namespace GameplayTest
