/*
 * Produces practice levels from two sources: a pending level code, checked after each request and
 * after log-in, and a direct request for a completed level. Both yield an optional level, so a
 * refused request becomes an empty value that Present drops and the stream stays alive for the
 * next one. Timing matters for codes: the level must follow the player's own level, and the board
 * is shown one frame after the level is emitted.
 */
#include "features/flow/api/PracticeLevelStream.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelSelection.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::GameDesign;
using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Common::LevelDesign::LevelSelection;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

namespace {

// The player's own level comes one frame after log-in; the practice level must come after it.
constexpr int FramesAfterLogIn = 2;

using MaybeLevel = std::optional<LevelStartData>;

// Unwraps the levels; the filter before it is what makes the dereference valid.
Rx::Observable<LevelStartData> Present(Rx::Observable<MaybeLevel> levels) {
    return levels | Rx::Where([](const MaybeLevel& level) { return level.has_value(); }) |
           Rx::Select([](const MaybeLevel& level) { return *level; });
}

}  // namespace

void PracticeLevelStream::Init(PracticeRequest& request,
                               Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                               DI::Id<"gameDesign", GameDesignDefinition&> definition,
                               DI::Id<"DailyPuzzle", GameDesignDefinition&> dailyPuzzle,
                               DI::Id<"gameDesign", GameDesign&> gameDesign,
                               Velmo::Common::User::IUserProgressStream& userProgressStream,
                               IGameViewNavigator& viewNavigator) {
    const GameDesignDefinition* main = &definition.Get();
    const GameDesignDefinition* daily = &dailyPuzzle.Get();
    const GameDesign* design = &gameDesign.Get();
    // For a log-in in frame 10, the player's own level comes in frame 11, this stream emits in 12
    // and the check runs in 13, so the practice level is the later one. A code opened before then
    // stays pending until that check.
    auto logged = userLoggedStream | Rx::DelayFrame(FramesAfterLogIn);
    // Looked at in the frame after each request, or after the log-in's level, not in every frame.
    auto checks = Rx::Merge(request.Opened(), logged | Rx::AsUnitObservable()) | Rx::DelayFrame(1);
    auto codes =
        checks |
        Rx::WithLatestFrom(logged,
                           [](Rx::Unit, const std::shared_ptr<User>& user) { return user != nullptr; }) |
        Rx::Where([&request](bool logged) { return logged && request.Pending(); }) |
        Rx::Select([&request, main, daily, &viewNavigator](bool) -> MaybeLevel {
            // Dereferenced below without a test, as the filter above let only a pending request
            // through.
            const auto code = request.Take();
            try {
                LevelStartData level = LevelSelection::PracticeLevel(*code, *main, *daily);
                // Once the practice level is the level built: entering the board before would
                // count a begin of the player's own level.
                Velmo::Engine::FrameLoop::Current().GetScheduler().NextFrame(
                    [&viewNavigator] { viewNavigator.ShowView(ViewConstants::Gameboard); });
                return level;
            } catch (const std::out_of_range& error) {
                // Caught here because an exception leaving the selector would end the stream and
                // later codes would go unheard. The view change is scheduled after the lookup, so
                // a bad code leaves the view as it is.
                Velmo::Engine::Log::Error("The level code names no board of this game: {}", error.what());
                return std::nullopt;
            }
        });
    auto replays =
        _requests |
        Rx::WithLatestFrom(userProgressStream, [design](std::int32_t index, int progression) -> MaybeLevel {
            // Signed, so that comparing it with a negative index doesn't turn the index into a
            // huge unsigned number.
            const auto count = static_cast<std::int64_t>(design->levels.size());
            // With progression 5, indexes 0 to 4 are accepted and 5 is refused. The count matters
            // once the player is past the shipped list: with 100 levels and progression 120, index
            // 100 is refused, as it has no entry in the design.
            if (index < 0 || index >= progression || index >= count) {
                Velmo::Engine::Log::Warning("Practice of level {} refused: not a completed level", index);
                return std::nullopt;
            }
            LevelStartData data;
            data.Level = design->levels[static_cast<std::size_t>(index)];
            // This mark keeps the replay out of the tries, the saved progression and the rewards;
            // without it the replay would be treated as a normal level.
            data.Practice = true;
            return data;
        });
    SetObservable(Present(Rx::Merge(codes, replays)));
}
