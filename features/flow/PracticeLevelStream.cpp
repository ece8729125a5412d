/*
 * Turns a requested level index into the start data of a practice run, checking it against the
 * player's latest progression. Refused requests are logged and dropped, so subscribers receive
 * completed levels alone.
 */
#include "features/flow/PracticeLevelStream.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "game/user/IUserProgressStream.h"

#include <optional>

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::GameDesign;
using Velmo::Common::LevelDesign::LevelStartData;

void PracticeLevelStream::Init(DI::Id<"gameDesign", GameDesign&> gameDesign,
                               Velmo::Common::User::IUserProgressStream& userProgressStream) {
    // The lambda keeps this pointer, so the game design must outlive the stream.
    const GameDesign* main = &gameDesign.Get();
    // WithLatestFrom drops a request that comes before the first progression value.
    SetObservable(
        _requests |
        Rx::WithLatestFrom(userProgressStream,
                           [main](std::int32_t index, int progression) -> std::optional<LevelStartData> {
                               const auto count = static_cast<std::int64_t>(main->levels.size());
                               // With progression 5 and 10 levels, indices 0 to 4 pass and 5 is
                               // refused. With progression 12, index 10 is still refused by the
                               // count, which keeps the array access in range.
                               if (index < 0 || index >= progression || index >= count) {
                                   Velmo::Engine::Log::Warning(
                                       "Practice of level {} refused: not a completed level", index);
                                   // The empty result is filtered out below, before Select
                                   // dereferences it.
                                   return std::nullopt;
                               }
                               LevelStartData data;
                               data.Level = main->levels[static_cast<std::size_t>(index)];
                               data.Practice = true;
                               return data;
                           }) |
        Rx::Where([](const std::optional<LevelStartData>& data) { return data.has_value(); }) |
        Rx::Select([](const std::optional<LevelStartData>& data) { return *data; }));
}
