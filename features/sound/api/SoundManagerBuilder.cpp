/*
 * Assembles the sound manager's object: one child audio source per effect voice and a looping one
 * for music, all attached before the root is activated.
 */
#include "features/sound/api/SoundManagerBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/sound/SoundManager.h"

#include <string>

using Velmo::Engine::AudioSource;
using Velmo::Engine::GameObject;

SoundManager& SoundManagerBuilder::Build(Velmo::Engine::Scene& scene) {
    GameObject& root = scene.CreateObject("SoundManager");
    // The players first: the manager wakes with its pool in place.
    root.SetActive(false);
    auto& manager = root.AddComponent<SoundManager>();
    // Each voice gets a child of its own, Efx0 to Efx5, so one effect need not cut off another.
    for (int i = 0; i < EffectVoices; ++i) {
        manager.efxSource.push_back(&root.CreateChild("Efx" + std::to_string(i)).AddComponent<AudioSource>());
    }
    manager.musicSource = &root.CreateChild("Music").AddComponent<AudioSource>();
    manager.musicSource->loop = true;
    root.SetActive(true);
    return manager;
}
