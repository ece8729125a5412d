/*
 * Passes its clip to the stored SoundManager on each enable, and does nothing when there is none.
 */
#include "engine/audio/SoundAnimationPlayer.h"

#include "engine/audio/SoundManager.h"

namespace Velmo::Engine {

void SoundAnimationPlayer::OnEnable() {
    if (auto* manager = SoundManager::GetInstance<SoundManager>()) manager->PlaySingle(_audioClip);
}

}  // namespace Velmo::Engine
