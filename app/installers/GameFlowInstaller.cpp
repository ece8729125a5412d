#include "app/installers/GameFlowInstaller.h"

#include <thread>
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

#include <stdexcept>

namespace DI = Velmo::Common::DI;

using Velmo::Common::Rx::AnimationData;

void GameFlowInstaller::InstallBindings(DI::Container& container) {
    if (gameDesign == nullptr || dailyPuzzleGameDesign == nullptr || gameDesignDefinition == nullptr ||
        dailyPuzzleGameDesignDefinition == nullptr || boardBehaviour == nullptr)
        throw std::invalid_argument("GameFlowInstaller: the level lists, definitions and board must be set");
    if (diamondRewardNextButton == nullptr || diamondRewardVideoButton == nullptr)
        throw std::invalid_argument("GameFlowInstaller: the credits-reward view's two buttons must be set");

    container.BindInstance(*gameDesign).WithId(GameDesignKey);
    container.BindInstance(*gameDesignDefinition).WithId(GameDesignKey);
    // Half the cores: the other half keep the frames coming while a level is screened.
    _endlessLevels = std::make_unique<Velmo::Common::LevelDesign::EndlessLevelSource>(
        *gameDesign, *gameDesignDefinition, static_cast<int>(std::thread::hardware_concurrency() / 2));
    container.BindInstance(*_endlessLevels);
    container.BindInstance(*boardBehaviour);
    container.Bind<IBoardHints>().FromInstance(*boardBehaviour);
    container.Bind<ILevelInitializedStream>().To<LevelInitializedStream>().AsSingle().NonLazy();
    container.Bind<ILevelBeginStream>().To<LevelBeginStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelCompleteStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<EndGameFlowEndedStream>().AsSingle().NonLazy();
    container.BindInstance(*dailyPuzzleGameDesign).WithId(DailyPuzzleKey);
    container.BindInstance(*dailyPuzzleGameDesignDefinition).WithId(DailyPuzzleKey);
    container.BindInstance(dailyPuzzleButton).WithId(DailyPuzzleKey);
    if (restartButton != nullptr) container.BindInstance(*restartButton).WithId(Restart);
    container.Install(dailyPuzzle);
    container.BindInterfacesAndSelfTo<EndOfGameController>().AsSingle();
    container.BindInstance(endOfGameAnimation).WithId(EndOfGameAnimation);
    container.Bind<IEndOfGameboardEnded>().To<EndOfGameboardEnded>().AsSingle().NonLazy();
    container.BindInstance(diamondRewardAnimation).WithId(DiamondRewardAnimation);
    container.BindInstance(diamondRewardAnimationEnd).WithId(DiamondRewardAnimationEnd);
    container.BindInstance(diamondRewardAnimationEndBonus).WithId(DiamondRewardAnimationEndBonus);
    container.BindInstance(*diamondRewardNextButton).WithId(DiamondRewardAnimation);
    container.Bind<IPostRewardVideoButton>()
        .FromInstance(*diamondRewardVideoButton)
        .WithId(DiamondRewardAnimation);
    container.Bind<ICreditsRewardEnded>().To<CreditsRewardEnded>().AsSingle().NonLazy();
    container.BindInstance(newScenaryAnimation).WithId(NewScenaryAnimation);
    container.Bind<INewScenaryEnded>().To<NewScenaryEnded>().AsSingle().NonLazy();
    container.BindInstance(splashAnimationData).WithId(SplashAnimation);
    container.BindInterfacesTo<UseHintController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<HintAvailableStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToUseVibration>().AsSingle().NonLazy();
    container.BindInterfacesTo<LevelBeginCountController>().AsSingle().NonLazy();
    container.BindInstance(practiceRequest != nullptr ? *practiceRequest : _noSharedCodes);
    container.BindInterfacesTo<PracticeLevelStream>().AsSingle();
    container.BindInterfacesAndSelfTo<StatisticsController>().AsSingle().NonLazy();
    if (levelJumpOptions != nullptr) {
        container.BindInstance(*levelJumpOptions);
        container.Bind<ILevelJumpStream>().To<LevelJumpStream>().AsSingle();
    }

    if (soundPlayer != nullptr) {
        container.Bind<IGameSoundPlayer>().FromInstance(*soundPlayer);
    } else {
        container.Bind<IGameSoundPlayer, CountingGameSoundPlayer>()
            .To<CountingGameSoundPlayer>()
            .AsSingle()
            .NonLazy();
    }
    if (registrationController != nullptr) {
        container.Bind<IMoveRegistration>().FromInstance(*registrationController);
    } else {
        container.BindInterfacesAndSelfTo<RegistrationController>().AsSingle().NonLazy();
    }
    if (!bindInterstitialRequest) return;
    if (interstitialWantToShow != nullptr) {
        container.Bind<IInterstitialWantToShowStream>().FromInstance(*interstitialWantToShow);
    } else {
        container.Bind<IInterstitialWantToShowStream, InterstitialWantToShowLog>()
            .To<InterstitialWantToShowLog>()
            .AsSingle()
            .NonLazy();
    }
}
