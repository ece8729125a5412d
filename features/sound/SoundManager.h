// The game's sound manager: one operation per sound event on top of the effect pool, each playing
// its clip. The clips are the names the audio device synthesises.
#pragma once

#include "engine/audio/SoundManager.h"

#include <string>

class SoundManager final : public Velmo::Engine::SoundManager {
public:
    std::string buttonOk = "buttonOk";
    std::string buttonPlay = "buttonPlay";
    std::string buttonSettings = "buttonSettings";
    std::string buttonHints = "buttonHints";
    std::string buttonBack = "buttonBack";
    std::string newScaneryUnlocked = "newScaneryUnlocked";
    std::string boardApparition = "boardApparition";
    std::string reward = "reward";
    std::string titleApparition = "titleApparition";
    std::string levelFinished = "levelFinished";
    std::string gameSelection = "gameSelection";
    std::string gameDeselection = "gameDeselection";
    std::string gaugeComplete = "gaugeComplete";

    // Null before the manager woke.
    static SoundManager* Instance() { return GetInstance<SoundManager>(); }

    void Ok() { PlaySingle(buttonOk); }
    void Back() { PlaySingle(buttonBack); }
    void Play() { PlaySingle(buttonPlay); }
    void Reward() { PlaySingle(reward); }
    void Settings() { PlaySingle(buttonSettings); }
    void Hints() { PlaySingle(buttonHints); }
    void NewScaneryUnlocked() { PlaySingle(newScaneryUnlocked); }
    void BoardApparition() { PlaySingle(boardApparition); }
    void TitleApparition() { PlaySingle(titleApparition); }
    void LevelFinished() { PlaySingle(levelFinished); }
    void GameSelection() { PlaySingle(gameSelection); }
    void GameDeselection() { PlaySingle(gameDeselection); }
    void GaugeComplete() { PlaySingle(gaugeComplete); }
};
