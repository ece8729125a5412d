/*
 * Keeps two scenes on one frame loop: loads replace the active one, while the persistent one
 * stays, so objects moved there outlive them. The asynchronous load is the plain load postponed
 * through the scheduler.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

#include <utility>

namespace Velmo::Engine {

SceneManager::SceneManager() : SceneManager(FrameLoop::Current()) {}

SceneManager::SceneManager(FrameLoop& loop)
    : _loop(loop),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", loop)),
      _active(std::make_unique<Scene>("", loop)),
      _alive(std::make_shared<bool>(true)) {}

// Members go in reverse order: the alive token first, then the active scene, then the persistent
// one.
SceneManager::~SceneManager() = default;

void SceneManager::DestroyAll() {
    _active->DestroyAll();
    _persistent->DestroyAll();
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    _entries[index] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Given the button of "canvas/panel/button", this climbs to the canvas and moves that whole
    // tree.
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    _persistent->MoveHere(*root);
}

Scene* SceneManager::Load(int index) {
    const auto entry = _entries.find(index);
    if (entry == _entries.end()) {
        Log::Error("Scene {} is not registered", index);
        return nullptr;
    }
    // The new scene is active while the old one is torn down, as after a real load.
    std::unique_ptr<Scene> old = std::exchange(_active, std::make_unique<Scene>(entry->second.name, _loop));
    _activeIndex = index;
    old.reset();
    _active->BeginLoading();
    entry->second.builder(*_active);
    _active->FinishLoading();
    return _active.get();
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(int index) {
    if (!_entries.contains(index)) {
        Log::Error("Scene {} is not registered", index);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    // The callback shares ownership of `load`, so the caller may drop its pointer; if the manager
    // dies first, the load never reports done.
    _loop.GetScheduler().NextFrame([this, index, load, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.expired()) return;
        Load(index);
        load->_done = true;
    });
    return load;
}

}  // namespace Velmo::Engine
