/*
 * Runs what happens on screen after a level is completed. Init builds a starting flow for a
 * completed level according to its kind (normal, daily or practice) and merges these starts with
 * the ends of the single steps. Each merged value goes through Apply, which keeps the sequence in
 * _state, shows the next view and lets a value through only when that view is the board or the
 * splash. Rewards are credited while a start is built, so a sequence does its work only while
 * someone is subscribed.
 */
#include "features/flow/api/EndGameFlowEndedStream.h"

#include "core/rx/Rx.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/flow/ICreditsRewardEnded.h"
#include "game/flow/IEndOfGameboardEnded.h"
#include "game/flow/IGameViewNavigator.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/INewScenaryEnded.h"
#include "game/flow/ViewConstants.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

namespace {

// Marks the end of one step. A viewed value other than None is what makes Apply fold the input
// into the running sequence, so passing None here would restart the sequence instead.
EndOfGameViewFlowData Notification(EndOfGameViewFlow viewed) {
    return {-1, viewed, EndOfGameViewFlow::None};
}

// The step is tested first, so a configured step of 0 or less means "not due" and the modulo can't
// divide by zero. With step 5, progression 10 is due and 12 is not, as 12 % 5 is 2.
bool IsDue(int step, int progression) {
    return step >= 1 && progression % step == 0;
}

bool IsDaily(const LevelStartData& level) {
    return level.LatticeType() == Level::LatticeType::daily_puzzle;
}

}  // namespace

void EndGameFlowEndedStream::Init(ILevelCompleteStream& levelCompleteStream,
                                  IEndOfGameboardEnded& endOfGameboardEnded,
                                  ICreditsRewardEnded& creditsRewardEnded, INewScenaryEnded& newScenaryEnded,
                                  Velmo::Common::User::IUserProgressStream& userProgressStream,
                                  IRemoteConfigStream& remoteConfigStream,
                                  Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                                  IGameViewNavigator& viewNavigator) {
    _viewNavigator = &viewNavigator;

    // LevelCompleteStream advances the progression before it emits, so the value joined here
    // already counts the level just finished: completing index 9 gives 10, not 9.
    auto normalStart =
        levelCompleteStream |
        Rx::Where([](const LevelStartData& level) { return !IsDaily(level) && !level.Practice; }) |
        Rx::WithLatestFrom(userProgressStream,
                           [](const LevelStartData& level, int progression) {
                               return std::make_pair(level.Practice, progression);
                           }) |
        Rx::WithLatestFrom(remoteConfigStream,
                           [](const std::pair<bool, int>& level, const RemoteConfig& config) {
                               return std::make_tuple(level.first, level.second, config);
                           }) |
        Rx::WithLatestFrom(userLoggedStream, [](const std::tuple<bool, int, RemoteConfig>& entry,
                                                const std::shared_ptr<User>& user) {
            const auto& [practice, progression, config] = entry;
            EndOfGameViewFlowData start{static_cast<int>(EndOfGameViewFlow::EndOfGame),
                                        EndOfGameViewFlow::None, EndOfGameViewFlow::EndOfGame};
            // A practice replay earns nothing: it ends on the board after the end-of-game view.
            if (practice) return start;
            // The two steps are tested independently. With a credits step of 5 and a scenery step
            // of 10, progression 10 adds both bits, 15 only the credits bit, and 12 leaves just
            // the end-of-game view.
            if (IsDue(config.creditsRewardConfig.step, progression))
                start.viewFlow |= static_cast<int>(EndOfGameViewFlow::CreditsReward);
            if (IsDue(config.newScenaryConfig.newScenaryStep, progression))
                start.viewFlow |= static_cast<int>(EndOfGameViewFlow::NewScenary);
            // Credited once as the sequence starts, not when the reward view ends, so the amount
            // doesn't depend on the player reaching that view.
            if (start.Contains(EndOfGameViewFlow::CreditsReward))
                user->CreditRewardReceived(config.creditsRewardConfig.amount);
            return start;
        });

    auto dailyStart =
        levelCompleteStream | Rx::Where([](const LevelStartData& level) { return IsDaily(level); }) |
        Rx::WithLatestFrom(userLoggedStream,
                           [](const LevelStartData&, const std::shared_ptr<User>& user) { return user; }) |
        Rx::WithLatestFrom(
            remoteConfigStream, [](const std::shared_ptr<User>& user, const RemoteConfig& config) {
                user->DailyPuzzleRewardReceived(config.dailyPuzzleConfig.reward);
                // The flow has no EndOfGame bit and starts at the credits step, so a daily puzzle
                // skips the end-of-game view.
                return EndOfGameViewFlowData{static_cast<int>(EndOfGameViewFlow::CreditsReward) |
                                                 static_cast<int>(EndOfGameViewFlow::Splash),
                                             EndOfGameViewFlow::None, EndOfGameViewFlow::CreditsReward};
            });

    // A practice board earns nothing: only the end-of-game view, then back to the board.
    auto practiceStart =
        levelCompleteStream | Rx::Where([](const LevelStartData& level) { return level.Practice; }) |
        Rx::Select([](const LevelStartData&) {
            return EndOfGameViewFlowData{static_cast<int>(EndOfGameViewFlow::EndOfGame),
                                         EndOfGameViewFlow::None, EndOfGameViewFlow::EndOfGame};
        });

    auto notification = [](EndOfGameViewFlow viewed) {
        return Rx::Select([viewed](Rx::Unit) { return Notification(viewed); });
    };

    // Apply changes the state and shows a view although it sits in a filter, so it must run once
    // per input; the shared base keeps a second subscriber from running it again.
    SetObservable(Rx::Merge(normalStart, dailyStart, practiceStart,
                            endOfGameboardEnded | notification(EndOfGameViewFlow::EndOfGame),
                            creditsRewardEnded | notification(EndOfGameViewFlow::CreditsReward),
                            newScenaryEnded | notification(EndOfGameViewFlow::NewScenary)) |
                  Rx::Where([this](const EndOfGameViewFlowData& input) { return Apply(input); }) |
                  Rx::Select([](const EndOfGameViewFlowData&) { return Rx::unit; }));
}

// Shows the view before returning, so subscribers hear of the end with the board or splash already
// on show. LevelBeginStream relies on this order: it sees the board entered while the finished
// level is still the latest.
bool EndGameFlowEndedStream::Apply(const EndOfGameViewFlowData& input) {
    // A start replaces whatever an earlier, perhaps unfinished, sequence left behind; the end of a
    // step builds on the stored state.
    _state = input.viewed == EndOfGameViewFlow::None ? input : _state.Fold(input);
    const int view = _state.GetNextViewIndex();
    _viewNavigator->ShowView(view);
    return view == ViewConstants::Splash || view == ViewConstants::Gameboard;
}
