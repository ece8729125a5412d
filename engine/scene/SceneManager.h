// The game's scenes by build index: the active one, replaced by loads, and the persistent one whose
// objects survive every load. Scenes are built in code by registered builders.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Velmo::Engine {

class FrameLoop;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    explicit SceneManager(FrameLoop& loop);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(int index, std::string name, Builder builder);

    // An empty scene with index -1 until the first load.
    Scene& Active() { return *_active; }
    int ActiveIndex() const { return _activeIndex; }
    Scene& Persistent() { return *_persistent; }
    // Moves the object's root into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);

    // Replaces the active scene now: the old one is destroyed, then the builder runs with the
    // new scene loading, then its objects wake. Not from inside a scene's hooks: use LoadAsync.
    // Null, with an error logged, for an index that was never registered.
    Scene* Load(int index);
    // The same at the start of the next frame, before any scene's pass.
    std::shared_ptr<const SceneLoad> LoadAsync(int index);
    // Destroys the objects of the active and the persistent scene, as the game does when it quits:
    // before whatever their objects were composed from goes.
    void DestroyAll();

private:
    struct Entry {
        std::string name;
        Builder builder;
    };

    FrameLoop& _loop;
    std::map<int, Entry> _entries;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    int _activeIndex = -1;
    std::shared_ptr<bool> _alive;
};

}  // namespace Velmo::Engine
