/*
 * Reacts to hint results: a bought hint plays the hint sound and is then applied to the board, and
 * a refused one does nothing.
 */
#include "gameplay/hints/UseHintController.h"

#include "core/rx/Rx.h"
#include "gameplay/board/BoardBehaviour.h"
#include "gameplay/board/GameSound.h"
#include "gameplay/hints/IUserUsedHints.h"

void UseHintController::Init(IUserUsedHints& userUsedHints, BoardBehaviour& boardBehaviour,
                             IGameSoundPlayer& soundPlayer) {
    _userUsedHints = &userUsedHints;
    _boardBehaviour = &boardBehaviour;
    _soundPlayer = &soundPlayer;
}

void UseHintController::Initialize() {
    // Init must have run before this, since the stream pointer is used at once.
    _disposable.Add(_userUsedHints->Subscribe([this](bool bought) {
        if (!bought) return;
        _soundPlayer->Play(GameSound::ButtonHints);
        _boardBehaviour->UseHints();
    }));
}
