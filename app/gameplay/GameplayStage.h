// What a gameplay-only composition is handed in place of the game scene's views and services: a
// view switcher, the remote configuration, the daily level's identifier, the credits-reward
// view's video button and the player's language. Each must outlive the composition.
#pragma once

#include "game/config/streams/IRemoteConfigStream.h"
#include "game/flow/IDailyPuzzleIdStream.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

struct GameplayStage {
    Velmo::ViewManager::IViewChangedStream& viewChanges;
    IGameViewNavigator& navigator;
    IRemoteConfigStream& remoteConfig;
    IDailyPuzzleIdStream& dailyPuzzleId;
    IPostRewardVideoButton& rewardVideoButton;
    // Followed by the analytics, when the recipe composes them.
    Velmo::Common::User::IUserLanguageSelectedStream& language;
};
