// Buys a hint for every request with the logged player's credits, for the latest level at the
// latest price; a request that comes before a player, a level or a price is dropped.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "game/board/IUserUsedHints.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
}

struct IHintConfigStream;
struct ILevelInitializedStream;
struct IUserWantsToUseHint;

class UserUsedHints final : public Velmo::Common::Rx::SharedStream<bool, IUserUsedHints> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IUserUsedHints>;

    void Init(IUserWantsToUseHint& userWantsToUseHint,
              Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              ILevelInitializedStream& levelInitializedStream, IHintConfigStream& hintConfigStream);
};
