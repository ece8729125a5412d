/*
 * Decides which level is built next by merging four sources: the player's normal level, a daily
 * puzzle, the return to the splash and a practice level. The normal level is worked out afresh
 * from the stored tries and the user's progression on each log-in or restart, so both must be up
 * to date before a restart is sent. Optional sources that are absent are replaced by streams that
 * never emit, and the last value emitted is the level in play.
 */
#include "features/flow/api/LevelInitializedStream.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/flow/IDailyPuzzleIdStream.h"
#include "game/flow/IEndGameFlowEndedStream.h"
#include "game/flow/ILevelJumpStream.h"
#include "game/flow/IPracticeLevelStream.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/EndlessLevelSource.h"
#include "game/levels/LevelSelection.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/ButtonClickStream.h"

#include <memory>

namespace DI = Velmo::Common::DI;

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::GameDesign;
using Velmo::Common::LevelDesign::LevelSelection;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

namespace {

// The shipped level for the progression or, past the list, the generated one. Without a
// generated board (no source, or none found) the last shipped level is replayed as before.
LevelStartData NormalLevel(const GameDesign& main, Velmo::Common::LevelDesign::EndlessLevelSource* endless,
                           int progression, int tries) {
    // Progressions count from 0. With 100 shipped levels, 99 is the last shipped one and 100 the
    // first generated one, which the log calls level 101.
    const auto length = static_cast<int>(main.levels.size());
    if (endless == nullptr) return LevelSelection::NormalLevel(main, progression, tries);
    // Screen ahead while the player finishes the last shipped levels.
    if (progression >= length - Velmo::Common::LevelDesign::EndlessLevelSource::Lookahead)
        endless->Prefetch(progression);
    if (progression < length) return LevelSelection::NormalLevel(main, progression, tries);
    // Static, so the message appears once per run and not at each generated level.
    static bool told = false;
    if (!told) {
        told = true;
        Velmo::Engine::Log::Info("End of the shipped levels: level {} and later are generated", length + 1);
    }
    // May give nothing; the last shipped level then stands in, so the player still gets a board.
    const auto level = endless->LevelAt(progression);
    if (!level) {
        Velmo::Engine::Log::Error(
            "No board could be generated for level {}; the last shipped level is replayed", progression + 1);
        return LevelSelection::NormalLevel(main, progression, tries);
    }
    LevelStartData data;
    data.Level = *level;
    data.NbTry = tries;
    return data;
}

}  // namespace

void LevelInitializedStream::Init(
    DI::Id<"gameDesign", GameDesign&> gameDesign, DI::Id<"DailyPuzzle", GameDesign&> dailyPuzzle,
    IEndGameFlowEndedStream& endGameFlowEnded, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
    DI::Id<"DailyPuzzle", std::vector<Velmo::Engine::Button*>*> dailyPuzzleButtons,
    IDailyPuzzleIdStream* dailyPuzzleStream, Velmo::ViewManager::IViewChangedStream& viewChangedStream,
    ILevelJumpStream* levelJumpStream, IPracticeLevelStream* practiceLevelStream,
    Velmo::Common::LevelDesign::EndlessLevelSource* endlessLevels, Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    // The lambdas below keep these pointers, so both designs must outlive the stream.
    const GameDesign* main = &gameDesign.Get();
    const GameDesign* daily = &dailyPuzzle.Get();

    Rx::Observable<Rx::Unit> jumps = Rx::Never<Rx::Unit>();
    if (levelJumpStream != nullptr) jumps = Rx::From(*levelJumpStream);
    // Both only say "now": combining their latest values is emitting on either.
    auto restarts = Rx::Merge(Rx::From(endGameFlowEnded), jumps) | Rx::StartWith(Rx::unit);
    // Only the log-in is delayed; a later restart re-emits the latest user at once. The unit put
    // in by StartWith lets the first log-in produce a level without waiting for a restart, and a
    // restart before any log-in produces nothing.
    auto normal = Rx::CombineLatest(userLoggedStream | Rx::DelayFrame(1), restarts,
                                    [](const std::shared_ptr<User>& user, Rx::Unit) { return user; }) |
                  Rx::Select([main, endlessLevels](const std::shared_ptr<User>& user) {
                      // Read when the level is built, not when the stream is set up, so a reset or
                      // a new try made just before a restart is seen.
                      const int tries = Velmo::Common::PlayerPrefsStream::GetInstance().GetIntValue(
                          Velmo::Common::PersistedKeys::LevelTries, 0);
                      return NormalLevel(*main, endlessLevels, user->Progression(), tries);
                  });

    std::vector<Rx::Observable<Rx::Unit>> clicks;
    if (auto* buttons = dailyPuzzleButtons.Get(); buttons != nullptr) {
        for (auto* button : *buttons) {
            // A pre-click animated button counts its click once its animation has played.
            if (button != nullptr) clicks.push_back(Velmo::ViewManager::ClickStreamOf(*button));
        }
    }
    Rx::Observable<LevelStartData> dailyLevel = Rx::Never<LevelStartData>();
    // Without an id stream or a usable button there is no daily level, and dailyLevel stays
    // silent.
    if (dailyPuzzleStream != nullptr && !clicks.empty()) {
        dailyLevel = Rx::FromVector(std::move(clicks)) | Rx::Merge() |
                     Rx::WithLatestFrom(*dailyPuzzleStream, [](Rx::Unit, int levelId) { return levelId; }) |
                     Rx::Select([daily](int levelId) { return LevelSelection::DailyLevel(*daily, levelId); });
    }

    // Puts the player's own level back after a daily or practice board was left, by repeating the
    // latest normal level. Only the direct way from board to splash counts: a daily puzzle that
    // ends on the splash comes there from the reward view, and the end of the sequence already
    // restarts the normal level.
    auto backToSplash =
        viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
            return change.viewIn == ViewConstants::Splash && change.viewOut == ViewConstants::Gameboard;
        }) |
        Rx::WithLatestFrom(normal, [](const Velmo::ViewManager::ViewChangeData&,
                                      const LevelStartData& level) { return level; });

    Rx::Observable<LevelStartData> practice = Rx::Never<LevelStartData>();
    if (practiceLevelStream != nullptr) practice = Rx::From(*practiceLevelStream);

    // No source has priority here, so order in time decides; PracticeLevelStream waits longer
    // after log-in than the normal level for this reason.
    SetObservable(Rx::Merge(normal, dailyLevel, backToSplash, practice));
}
