/*
 * Hands each effect to the first idle source of a pool and music to one separate source, both
 * gated by the availability switch. Awake claims a static slot that GetInstance reads and
 * OnDestroy frees it, so callers find a manager only between the two.
 */
#include "engine/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Velmo::Engine {

SoundManager*& SoundManager::Stored() {
    static SoundManager* instance = nullptr;
    return instance;
}

void SoundManager::Awake() {
    if (Stored() == nullptr) {
        Stored() = this;
        return;
    }
    Log::Error("Multiple SoundManager not allowed ({})", Owner().Path());
}

void SoundManager::OnDestroy() {
    // Only the holder clears the slot: destroying a refused second manager must leave the first
    // one reachable.
    if (Stored() == this) Stored() = nullptr;
}

void SoundManager::PlaySingle(const std::string& clip) {
    if (!_available) return;
    const auto idle = std::find_if(efxSource.begin(), efxSource.end(),
                                   [](const AudioSource* source) { return !source->IsPlaying(); });
    if (idle == efxSource.end()) {
        // Once per busy spell: a burst of effects in one frame would otherwise flood the log.
        if (_droppedWhileBusy++ == 0)
            Log::Warning("Cannot find available audioSource, maybe you should add 1 ({})", Owner().Path());
        return;
    }
    // The first drop was logged when it happened, so four drops report 3 more here and a single
    // one reports nothing.
    if (_droppedWhileBusy > 1)
        Log::Warning("{} more effects were dropped while every audio source was busy ({})",
                     _droppedWhileBusy - 1, Owner().Path());
    _droppedWhileBusy = 0;
    (*idle)->clip = clip;
    (*idle)->loop = false;
    (*idle)->Play();
}

void SoundManager::PlayMusic(const std::string& clip) {
    if (!_available || musicSource == nullptr) return;
    musicSource->clip = clip;
    musicSource->Play();
}

}  // namespace Velmo::Engine
