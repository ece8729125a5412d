// The gameplay alone, for feature tests and benchmarks: a frame loop with input, tweens and a
// scene holding the real board under a bar of the board view's buttons, composed with the game
// scene's own gameplay installer under an application container made as the game makes it. The
// stage stands in for the views and the services the game scene would bring.
#pragma once

#include "app/gameplay/GameplayRecipe.h"
#include "app/gameplay/GameplayStage.h"
#include "app/installers/ApplicationContainer.h"
#include "app/installers/GameplayInstaller.h"
#include "app/scenes/game/BoardBuilder.h"
#include "app/scenes/game/DailyComposition.h"
#include "app/scenes/views/SettingsView.h"
#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/store/SettingsStore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Button.h"
#include "features/analytics/api/AnalyticsInstaller.h"
#include "features/analytics/api/StartupAnalyticsInstaller.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/hints/api/TextHintCostBehaviour.h"
#include "features/hints/api/UseHintButtonBehaviour.h"
#include "features/preferences/api/PreferenceControllersInstaller.h"
#include "features/preferences/api/PreferenceStreamsInstaller.h"
#include "game/feedback/GameSound.h"
#include "game/flow/IInterstitialWantToShowStream.h"
#include "game/levels/LevelAssetSet.h"
#include "game/runtime/RuntimeServices.h"

#include <filesystem>
#include <optional>
#include <string_view>

class GameplayComposition {
public:
    // `assets` holds i18n/, levels/ and config/; `store` becomes the settings store of the run.
    // Throws std::runtime_error when the level lists cannot be read.
    GameplayComposition(const std::filesystem::path& assets, Velmo::Engine::ISettingsStore& store,
                        GameplayStage stage, const GameplayRecipe& recipe);
    ~GameplayComposition();
    GameplayComposition(const GameplayComposition&) = delete;
    GameplayComposition& operator=(const GameplayComposition&) = delete;

    // The run's screen, focus, clock and ledger, and its settings over the store.
    Velmo::Common::RuntimeServices services;
    Velmo::Common::PlayerPrefsStream prefs;
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::InputSystem input{loop};
    // Before the scene: its labels stop following the language when the scene goes.
    Velmo::Engine::Localization localization;
    Velmo::Engine::Scene scene{"game", loop};
    Velmo::Engine::TweenRunner tweens{loop};
    Velmo::Common::ApplicationConfig config;
    Velmo::Common::LevelDesign::LevelAssetSet levels;
    BoardObjects board;
    Velmo::Engine::Button* hintButton = nullptr;
    Velmo::Engine::Button* dailyPuzzleButton = nullptr;
    Velmo::Engine::Button* rewardContinueButton = nullptr;
    Velmo::Engine::Button* restartButton = nullptr;
    Velmo::Engine::Button* undoButton = nullptr;
    Velmo::Engine::Button* redoButton = nullptr;
    UseHintButtonBehaviour* hintButtonState = nullptr;
    TextHintCostBehaviour* hintCost = nullptr;
    // Only its language buttons and switches, made when the recipe composes the preferences.
    SettingsView settings;

    template <typename T>
    T& Resolve(std::string_view id = {}) {
        return _scene->Resolve<T>(id);
    }
    BoardBehaviour& Board() { return *board.board; }

private:
    void BuildHud(UseHintButtonBehaviour::Method hintMethod);
    void ComposeApplication(GameplayStage& stage, const GameplayRecipe& recipe);
    void ComposeScene(GameplayStage& stage, const GameplayRecipe& recipe);
    void BuildSettings();
    Velmo::Common::User::UserInstaller::FeatureInstallers ComposePreferences(const GameplayRecipe& recipe);
    void ComposeDailyBonus(const GameplayRecipe::DailyBonus& dailyBonus);

    // The view the stage switched to last, for the board's keys.
    int _view = 0;
    Velmo::Common::Rx::CompositeDisposable _viewChanges;
    // No sound feature and no interstitial pacing are composed: what is asked of them is counted.
    CountingGameSoundPlayer _sound;
    InterstitialWantToShowLog _interstitialRequest;
    std::optional<StartupAnalyticsInstaller> _startupAnalytics;
    std::optional<ApplicationContainer> _application;
    Velmo::Common::DI::Container* _scene = nullptr;
    std::optional<GameplayInstaller> _gameplay;
    AnalyticsInstaller _analytics;
    PreferenceStreamsInstaller _preferenceStreams;
    PreferenceControllersInstaller _preferenceControllers;
    DailyComposition _daily;
};
