// The game scene's gameplay bindings: the level lists and design definitions, the board, the
// four streams of the level loop with the end-of-level sequence, hints and the board's request
// streams, the credits-reward and new-scenery steps, and the move registration. Features that are
// not composed yet have default bindings that log or count (sound, interstitial request); setting
// the matching field replaces the default.
#pragma once

#include "core/di/IInstaller.h"
#include "core/streams/AnimationData.h"
#include "features/dailypuzzle/api/DailyPuzzleInstaller.h"
#include "game/flow/PracticeRequest.h"
#include "game/levels/EndlessLevelSource.h"
#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"

#include <memory>
#include <vector>

namespace Velmo::Engine {
class Button;
}

class BoardBehaviour;
class LevelJumpOptions;
struct IGameSoundPlayer;
struct IInterstitialWantToShowStream;
struct IMoveRegistration;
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

    Velmo::Common::LevelDesign::GameDesign* gameDesign = nullptr;
    Velmo::Common::LevelDesign::GameDesign* dailyPuzzleGameDesign = nullptr;
    Velmo::Common::LevelDesign::GameDesignDefinition* gameDesignDefinition = nullptr;
    Velmo::Common::LevelDesign::GameDesignDefinition* dailyPuzzleGameDesignDefinition = nullptr;
    BoardBehaviour* boardBehaviour = nullptr;
    Velmo::Common::Rx::AnimationData endOfGameAnimation;
    Velmo::Common::Rx::AnimationData diamondRewardAnimation;
    Velmo::Common::Rx::AnimationData diamondRewardAnimationEnd;
    Velmo::Common::Rx::AnimationData diamondRewardAnimationEndBonus;
    Velmo::Engine::Button* diamondRewardNextButton = nullptr;
    IPostRewardVideoButton* diamondRewardVideoButton = nullptr;
    Velmo::Common::Rx::AnimationData newScenaryAnimation;
    Velmo::Common::Rx::AnimationData splashAnimationData;
    std::vector<Velmo::Engine::Button*> dailyPuzzleButton;
    Velmo::Engine::Button* restartButton = nullptr;

    // Replace the defaults when the feature is composed; each must outlive the container.
    IGameSoundPlayer* soundPlayer = nullptr;
    IMoveRegistration* registrationController = nullptr;
    IInterstitialWantToShowStream* interstitialWantToShow = nullptr;
    // Development builds: the debug console's level jump.
    LevelJumpOptions* levelJumpOptions = nullptr;
    // The daily puzzle's bindings; its identifier stream may be replaced there.
    DailyPuzzleInstaller dailyPuzzle;
    // Off when the interstitial pacing binds the request stream.
    bool bindInterstitialRequest = true;
    // Boards opened from shared codes; none: no code is ever opened.
    PracticeRequest* practiceRequest = nullptr;

    // Throws std::invalid_argument when a level list, a definition, the board or a button of the
    // credits-reward view is missing.
    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    // The levels after the shipped list, screened ahead on their worker thread.
    std::unique_ptr<Velmo::Common::LevelDesign::EndlessLevelSource> _endlessLevels;
    PracticeRequest _noSharedCodes;
};
