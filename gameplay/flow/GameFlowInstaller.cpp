/*
 * Registers the parts of the game flow with the container: level lists and definitions, the board,
 * and the streams and controllers that follow a level. What is set on the installer decides the
 * result: the level data and the board are required, the restart button and the level-jump options
 * add bindings only when present, and the sound player, move registration and interstitial stream
 * are replaced by fallback classes when absent.
 */
#include "gameplay/flow/GameFlowInstaller.h"

#include "config/streams/IHintConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/board/BoardBehaviour.h"
#include "gameplay/board/GameSound.h"
#include "gameplay/board/HintAvailableStream.h"
#include "gameplay/board/IMoveRegistration.h"
#include "gameplay/board/UserWantsToUseVibration.h"
#include "gameplay/flow/EndGameFlowEndedStream.h"
#include "gameplay/flow/EndOfGameController.h"
#include "gameplay/flow/EndOfGameboardEnded.h"
#include "gameplay/flow/ICreditsRewardEnded.h"
#include "gameplay/flow/IDailyPuzzleIdStream.h"
#include "gameplay/flow/IEndGameFlowEndedStream.h"
#include "gameplay/flow/IEndOfGameboardEnded.h"
#include "gameplay/flow/IGameViewNavigator.h"
#include "gameplay/flow/IInterstitialWantToShowStream.h"
#include "gameplay/flow/ILevelBeginStream.h"
#include "gameplay/flow/ILevelCompleteStream.h"
#include "gameplay/flow/ILevelInitializedStream.h"
#include "gameplay/flow/INewScenaryEnded.h"
#include "gameplay/flow/LevelBeginCountController.h"
#include "gameplay/flow/LevelBeginStream.h"
#include "gameplay/flow/LevelCompleteStream.h"
#include "gameplay/flow/LevelInitializedStream.h"
#include "gameplay/flow/LevelJumpStream.h"
#include "gameplay/flow/ViewStepEnded.h"
#include "gameplay/hints/IUserUsedHints.h"
#include "gameplay/hints/UseHintController.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "user/IUserLoggedStream.h"
#include "user/IUserProgressStream.h"

#include <stdexcept>

using Velmo::Common::Rx::AnimationData;

void GameFlowInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // Checked before the first binding, so a refused setup leaves the container as it was. The
    // pointers are dereferenced below without another test.
    if (gameDesign == nullptr || dailyPuzzleGameDesign == nullptr || gameDesignDefinition == nullptr ||
        dailyPuzzleGameDesignDefinition == nullptr || boardBehaviour == nullptr)
        throw std::invalid_argument("GameFlowInstaller: the level lists, definitions and board must be set");

    // The key tells this list and definition from the daily-puzzle pair bound below under
    // DailyPuzzleKey, so a consumer has to ask with the right key.
    container.BindInstance(*gameDesign).WithId(GameDesignKey);
    container.BindInstance(*gameDesignDefinition).WithId(GameDesignKey);
    container.BindInstance(*boardBehaviour);
    container.Bind<ILevelInitializedStream>().To<LevelInitializedStream>().AsSingle().NonLazy();
    container.Bind<ILevelBeginStream>().To<LevelBeginStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelCompleteStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<EndGameFlowEndedStream>().AsSingle().NonLazy();
    container.BindInstance(*dailyPuzzleGameDesign).WithId(DailyPuzzleKey);
    container.BindInstance(*dailyPuzzleGameDesignDefinition).WithId(DailyPuzzleKey);
    container.BindInstance(dailyPuzzleButton).WithId(DailyPuzzleKey);
    // Without a restart button nothing is bound here under Restart, so whatever asks for that key
    // has to cope with its absence.
    if (restartButton != nullptr) container.BindInstance(*restartButton).WithId(Restart);
    container.BindInterfacesAndSelfTo<EndOfGameController>().AsSingle();
    container.BindInstance(endOfGameAnimation).WithId(EndOfGameAnimation);
    container.Bind<IEndOfGameboardEnded>().To<EndOfGameboardEnded>().AsSingle().NonLazy();
    // With the flag off, this installer leaves both reward-step interfaces unbound, and a
    // composition that needs them has to bind them itself.
    if (bindImmediateRewardSteps) {
        container.Bind<ICreditsRewardEnded>().To<CreditsRewardEnded>().AsSingle().NonLazy();
        container.Bind<INewScenaryEnded>().To<NewScenaryEnded>().AsSingle().NonLazy();
    }
    container.BindInstance(splashAnimationData).WithId(SplashAnimation);
    container.BindInterfacesTo<UseHintController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<HintAvailableStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToUseVibration>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelBeginCountController>().AsSingle().NonLazy();
    // The stream is bound only together with its options; without them ILevelJumpStream has no
    // binding from here.
    if (levelJumpOptions != nullptr) {
        container.BindInstance(*levelJumpOptions);
        container.Bind<ILevelJumpStream>().To<LevelJumpStream>().AsSingle();
    }

    // The fallback is bound under its own class as well as the interface, so its counts can be
    // reached through the concrete type. When a player is supplied, only the interface is bound.
    if (soundPlayer != nullptr) {
        container.Bind<IGameSoundPlayer>().FromInstance(*soundPlayer);
    } else {
        container.Bind<IGameSoundPlayer, CountingGameSoundPlayer>()
            .To<CountingGameSoundPlayer>()
            .AsSingle()
            .NonLazy();
    }
    // Follows the same pattern as the sound player: CountingMoveRegistration can be asked for by
    // class only when no controller was supplied.
    if (registrationController != nullptr) {
        container.Bind<IMoveRegistration>().FromInstance(*registrationController);
    } else {
        container.Bind<IMoveRegistration, CountingMoveRegistration>()
            .To<CountingMoveRegistration>()
            .AsSingle()
            .NonLazy();
    }
    // With the fallback, a request to show an interstitial is merely counted and logged.
    if (interstitialWantToShow != nullptr) {
        container.Bind<IInterstitialWantToShowStream>().FromInstance(*interstitialWantToShow);
    } else {
        container.Bind<IInterstitialWantToShowStream, InterstitialWantToShowLog>()
            .To<InterstitialWantToShowLog>()
            .AsSingle()
            .NonLazy();
    }
}
