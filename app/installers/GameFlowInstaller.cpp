/*
 * Registers the gameplay of one scene in the container and owns the few objects that the scene
 * does not bring. The constructor keeps the scene and the options; InstallBindings then binds the
 * levels and the board, the level loop's streams, the daily puzzle module, the end-of-level steps
 * and the controllers around them. Bindings that share a type are told apart by the string ids
 * from the header. Some of the bound objects are members of this installer, so it has to outlive
 * the container it installs into.
 */
#include "app/installers/GameFlowInstaller.h"

#include <thread>
#include <utility>
#include "core/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "features/analytics/api/RegistrationController.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/HintAvailableStream.h"
#include "features/board/api/UserWantsToUseVibration.h"
#include "features/flow/api/EndGameFlowEndedStream.h"
#include "features/flow/api/EndOfGameController.h"
#include "features/flow/api/EndOfGameboardEnded.h"
#include "features/flow/api/LevelBeginCountController.h"
#include "features/flow/api/LevelBeginStream.h"
#include "features/flow/api/LevelCompleteStream.h"
#include "features/flow/api/LevelInitializedStream.h"
#include "features/flow/api/LevelJumpStream.h"
#include "features/flow/api/PracticeLevelStream.h"
#include "features/hints/api/UseHintController.h"
#include "features/rewards/api/CreditsRewardEnded.h"
#include "features/rewards/api/NewScenaryEnded.h"
#include "features/statistics/api/StatisticsController.h"
#include "game/board/IBoardHints.h"
#include "game/board/IUserUsedHints.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/feedback/GameSound.h"
#include "game/feedback/IMoveRegistration.h"
#include "game/flow/ICreditsRewardEnded.h"
#include "game/flow/IDailyPuzzleIdStream.h"
#include "game/flow/IEndGameFlowEndedStream.h"
#include "game/flow/IEndOfGameboardEnded.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IInterstitialWantToShowStream.h"
#include "game/flow/ILevelBeginStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/INewScenaryEnded.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace DI = Velmo::Common::DI;

GameFlowInstaller::GameFlowInstaller(Scene scene, Options options)
    : _scene(std::move(scene)), _options(options) {
    // Set before InstallBindings hands the module to the container; a null option is passed on as
    // null.
    _dailyPuzzle.dailyPuzzleIdStream = _options.dailyPuzzleId;
}

void GameFlowInstaller::InstallBindings(DI::Container& container) {
    auto& levels = _scene.levels;
    container.BindInstance(levels.main).WithId(GameDesignKey);
    container.BindInstance(levels.mainDefinition).WithId(GameDesignKey);
    // Half the cores: the other half keep the frames coming while a level is screened.
    _endlessLevels = std::make_unique<Velmo::Common::LevelDesign::EndlessLevelSource>(
        levels.main, levels.mainDefinition, static_cast<int>(std::thread::hardware_concurrency() / 2));
    // This installer owns the source, so a second InstallBindings would destroy the one that the
    // first container was given. The count passed above is rounded down: 8 hardware threads give
    // 4, one gives 0, and so does the 0 that hardware_concurrency returns when the number is
    // unknown.
    container.BindInstance(*_endlessLevels);
    container.BindInstance(_scene.board);
    // The same board as in the binding above, so a request for the hint interface and one for the
    // board reach one object.
    container.Bind<IBoardHints>().FromInstance(_scene.board);
    container.Bind<ILevelInitializedStream>().To<LevelInitializedStream>().AsSingle().NonLazy();
    container.Bind<ILevelBeginStream>().To<LevelBeginStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelCompleteStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<EndGameFlowEndedStream>().AsSingle().NonLazy();
    // The daily list and definition carry their own id, which keeps them apart from the main pair
    // under GameDesignKey. They and the buttons are registered before the daily puzzle module is
    // installed.
    container.BindInstance(levels.daily).WithId(DailyPuzzleKey);
    container.BindInstance(levels.dailyDefinition).WithId(DailyPuzzleKey);
    container.BindInstance(_scene.dailyPuzzleButtons).WithId(DailyPuzzleKey);
    container.BindInstance(_scene.restartButton).WithId(Restart);
    container.Install(_dailyPuzzle);
    InstallEndOfLevel(container);
    container.BindInterfacesTo<UseHintController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<HintAvailableStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToUseVibration>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelBeginCountController>().AsSingle().NonLazy();
    // A PracticeRequest is bound in both cases, so its consumers need no null check. Both arms are
    // lvalues of one type, so the conditional yields the object itself: a code opened on the
    // caller's request is not lost in a copy.
    container.BindInstance(_options.practice != nullptr ? *_options.practice : _noSharedCodes);
    container.BindInterfacesTo<PracticeLevelStream>().AsSingle();
    container.BindInterfacesAndSelfTo<StatisticsController>().AsSingle().NonLazy();
    // The jump's options and its stream are bound together or not at all, so a consumer of
    // ILevelJumpStream has to cope with its absence.
    if (_options.levelJump != nullptr) {
        container.BindInstance(*_options.levelJump);
        container.Bind<ILevelJumpStream>().To<LevelJumpStream>().AsSingle();
    }
    container.Bind<IGameSoundPlayer>().FromInstance(_scene.sound);
    container.BindInterfacesAndSelfTo<RegistrationController>().AsSingle().NonLazy();
    if (_options.interstitialRequest != nullptr)
        container.Bind<IInterstitialWantToShowStream>().FromInstance(*_options.interstitialRequest);
}

// The end-of-level sequence: the end card, the credits reward and the new scenery.
void GameFlowInstaller::InstallEndOfLevel(DI::Container& container) {
    // A reference and not a copy: the instances bound below are then members of this installer,
    // while a local copy would end with this function.
    Animations& animations = _options.animations;
    container.BindInterfacesAndSelfTo<EndOfGameController>().AsSingle();
    container.BindInstance(animations.endOfGame).WithId(EndOfGameAnimation);
    container.Bind<IEndOfGameboardEnded>().To<EndOfGameboardEnded>().AsSingle().NonLazy();
    container.BindInstance(animations.diamondReward).WithId(DiamondRewardAnimation);
    container.BindInstance(animations.diamondRewardEnd).WithId(DiamondRewardAnimationEnd);
    container.BindInstance(animations.diamondRewardEndBonus).WithId(DiamondRewardAnimationEndBonus);
    // Shares its id with the reward animation and the video button; the three differ in type, so
    // type and id together still name one binding.
    container.BindInstance(_scene.rewardNextButton).WithId(DiamondRewardAnimation);
    container.Bind<IPostRewardVideoButton>()
        .FromInstance(_scene.rewardVideoButton)
        .WithId(DiamondRewardAnimation);
    container.Bind<ICreditsRewardEnded>().To<CreditsRewardEnded>().AsSingle().NonLazy();
    container.BindInstance(animations.newScenary).WithId(NewScenaryAnimation);
    container.Bind<INewScenaryEnded>().To<NewScenaryEnded>().AsSingle().NonLazy();
    container.BindInstance(animations.splash).WithId(SplashAnimation);
}
