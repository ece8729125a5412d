// The game scene's gameplay bindings: the level lists and design definitions, the board, the
// four streams of the level loop with the end-of-level sequence, hints and the board's request
// streams, the credits-reward and new-scenery steps, and the move registration. What the flow
// cannot run without is a constructor argument; what a composition may leave out is an option
// that says what its absence means.
#pragma once

#include "core/di/IInstaller.h"
#include "core/streams/AnimationData.h"
#include "features/dailypuzzle/api/DailyPuzzleInstaller.h"
#include "game/flow/PracticeRequest.h"
#include "game/levels/EndlessLevelSource.h"
#include "game/levels/LevelAssetSet.h"

#include <memory>
#include <vector>

namespace Velmo::Engine {
class Button;
}

class BoardBehaviour;
class LevelJumpOptions;
struct IDailyPuzzleIdStream;
struct IGameSoundPlayer;
struct IInterstitialWantToShowStream;
struct IPostRewardVideoButton;

class GameFlowInstaller final : public Velmo::Common::DI::IInstaller {
public:
    static constexpr char EndOfGameAnimation[] = "EndOfGameAnimation";
    static constexpr char DiamondRewardAnimation[] = "DiamondRewardAnimation";
    static constexpr char DiamondRewardAnimationEnd[] = "DiamondRewardAnimationEnd";
    static constexpr char DiamondRewardAnimationEndBonus[] = "DiamondRewardAnimationEndBonus";
    static constexpr char NewScenaryAnimation[] = "NewScenaryAnimation";
    static constexpr char SplashAnimation[] = "SplashAnimation";
    static constexpr char DailyPuzzleKey[] = "DailyPuzzle";
    static constexpr char GameDesignKey[] = "gameDesign";
    static constexpr char Restart[] = "Restart";

    // The scene objects the flow drives; each must outlive the container.
    struct Scene {
        Velmo::Common::LevelDesign::LevelAssetSet& levels;
        BoardBehaviour& board;
        Velmo::Engine::Button& restartButton;
        std::vector<Velmo::Engine::Button*> dailyPuzzleButtons;
        // The credits-reward view's continue and video buttons.
        Velmo::Engine::Button& rewardNextButton;
        IPostRewardVideoButton& rewardVideoButton;
        IGameSoundPlayer& sound;
    };

    // The end-of-level steps' animations; a default one has no player and is over a frame later.
    struct Animations {
        Velmo::Common::Rx::AnimationData endOfGame;
        Velmo::Common::Rx::AnimationData diamondReward;
        Velmo::Common::Rx::AnimationData diamondRewardEnd;
        Velmo::Common::Rx::AnimationData diamondRewardEndBonus;
        Velmo::Common::Rx::AnimationData newScenary;
        Velmo::Common::Rx::AnimationData splash;
    };

    // The parts a composition may leave out; each must outlive the container when given.
    struct Options {
        Animations animations{};
        // Development builds: the debug console's level jump. None: no jump is composed.
        LevelJumpOptions* levelJump = nullptr;
        // Boards opened from shared codes. None: no code is ever opened.
        PracticeRequest* practice = nullptr;
        // The daily level's identifier. None: the daily puzzle's own stream picks it.
        IDailyPuzzleIdStream* dailyPuzzleId = nullptr;
        // The interstitial request at the end of a level. None: the ads' pacing binds it.
        IInterstitialWantToShowStream* interstitialRequest = nullptr;
    };

    GameFlowInstaller(Scene scene, Options options);

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    void InstallEndOfLevel(Velmo::Common::DI::Container& container);

    Scene _scene;
    Options _options;
    DailyPuzzleInstaller _dailyPuzzle;
    // The levels after the shipped list, screened ahead on their worker thread.
    std::unique_ptr<Velmo::Common::LevelDesign::EndlessLevelSource> _endlessLevels;
    PracticeRequest _noSharedCodes;
};
