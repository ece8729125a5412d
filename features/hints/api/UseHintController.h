// Reveals the next hint batch on the board each time a hint was bought.
#pragma once

#include "core/streams/BaseController.h"

class IBoardHints;
struct IGameSoundPlayer;
struct IUserUsedHints;

class UseHintController final : public Velmo::Common::Rx::BaseController {
public:
    void Init(IUserUsedHints& userUsedHints, IBoardHints& boardBehaviour, IGameSoundPlayer& soundPlayer);
    void Initialize() override;

private:
    IUserUsedHints* _userUsedHints = nullptr;
    IBoardHints* _boardBehaviour = nullptr;
    IGameSoundPlayer* _soundPlayer = nullptr;
};
