// Plays the board's and the hints' sounds through the sound manager; nothing before it woke.
#pragma once

#include "game/feedback/GameSound.h"

class GameSoundPlayer final : public IGameSoundPlayer {
public:
    void Play(GameSound sound) override;
};
