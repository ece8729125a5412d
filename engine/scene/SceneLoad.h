// The progress of an asynchronous scene load, polled by whoever asked for it (a loading bar).
#pragma once

namespace Velmo::Engine {

class SceneLoad {
public:
    // 0 until the new scene replaces the old one, then 1.
    float Progress() const { return _done ? 1.0f : 0.0f; }
    bool IsDone() const { return _done; }

private:
    friend class SceneManager;
    bool _done = false;
};

}  // namespace Velmo::Engine
