#include "features/flow/PracticeLevelStream.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelSelection.h"
#include "game/user/User.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Common::LevelDesign::LevelSelection;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

namespace {

// The player's own level comes one frame after log-in; the practice level must come after it.
constexpr int FramesAfterLogIn = 2;

}  // namespace

void PracticeLevelStream::Init(PracticeRequest& request,
                               Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                               DI::Id<"gameDesign", GameDesignDefinition&> gameDesign,
                               DI::Id<"DailyPuzzle", GameDesignDefinition&> dailyPuzzle,
                               IGameViewNavigator& viewNavigator) {
    const GameDesignDefinition* main = &gameDesign.Get();
    const GameDesignDefinition* daily = &dailyPuzzle.Get();
    SetObservable(
        Rx::EveryFrame() |
        Rx::WithLatestFrom(userLoggedStream | Rx::DelayFrame(FramesAfterLogIn),
                           [](Rx::Unit, const std::shared_ptr<User>& user) { return user != nullptr; }) |
        Rx::Where([&request](bool logged) { return logged && request.Pending(); }) |
        Rx::Select([&request, main, daily, &viewNavigator](bool) -> std::optional<LevelStartData> {
            const auto code = request.Take();
            try {
                LevelStartData level = LevelSelection::PracticeLevel(*code, *main, *daily);
                viewNavigator.ShowView(ViewConstants::Splash);
                return level;
            } catch (const std::out_of_range& error) {
                Velmo::Engine::Log::Error("The level code names no board of this game: {}", error.what());
                return std::nullopt;
            }
        }) |
        Rx::Where([](const std::optional<LevelStartData>& level) { return level.has_value(); }) |
        Rx::Select([](const std::optional<LevelStartData>& level) { return *level; }));
}
