// Records a completed daily puzzle in the player's record: its time (which starts the waiting
// period) and the move to the next daily puzzle. Its reward is paid by the end-of-level flow.
#pragma once

#include "core/streams/BaseController.h"

namespace Velmo::Common::User {
class IUserLoggedStream;
}

struct IDailyPuzzleConfigStream;
struct ILevelCompleteStream;

class DailyPuzzleController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(ILevelCompleteStream& levelComplete, Velmo::Common::User::IUserLoggedStream& userLoggedStream,
              IDailyPuzzleConfigStream& config);
    void Initialize() override;

private:
    ILevelCompleteStream* _levelComplete = nullptr;
    Velmo::Common::User::IUserLoggedStream* _userLogged = nullptr;
    IDailyPuzzleConfigStream* _config = nullptr;
};
