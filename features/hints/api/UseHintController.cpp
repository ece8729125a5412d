/*
 * Turns each successful purchase into a sound and a reveal on the board. Init only stores the
 * pointers and Initialize uses them, so Init has to run first.
 */
#include "features/hints/api/UseHintController.h"

#include "core/rx/Rx.h"
#include "game/board/IBoardHints.h"
#include "game/board/IUserUsedHints.h"
#include "game/feedback/GameSound.h"

void UseHintController::Init(IUserUsedHints& userUsedHints, IBoardHints& boardBehaviour,
                             IGameSoundPlayer& soundPlayer) {
    _userUsedHints = &userUsedHints;
    _boardBehaviour = &boardBehaviour;
    _soundPlayer = &soundPlayer;
}

void UseHintController::Initialize() {
    _disposable.Add(_userUsedHints->Subscribe([this](bool bought) {
        // A refused purchase arrives as false and must reveal nothing.
        if (!bought) return;
        _soundPlayer->Play(GameSound::ButtonHints);
        _boardBehaviour->UseHints();
    }));
}
