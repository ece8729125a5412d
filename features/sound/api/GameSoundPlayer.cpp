/*
 * Passes each game sound on to the matching operation of the sound manager. The manager is looked
 * up at every call, and a sound asked for before it exists is dropped, not queued.
 */
#include "features/sound/api/GameSoundPlayer.h"

#include "features/sound/SoundManager.h"

void GameSoundPlayer::Play(GameSound sound) {
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr) return;
    switch (sound) {
        case GameSound::BoardApparition:
            manager->BoardApparition();
            return;
        case GameSound::GameSelection:
            manager->GameSelection();
            return;
        case GameSound::GameDeselection:
            manager->GameDeselection();
            return;
        case GameSound::ButtonHints:
            manager->Hints();
            return;
    }
}
