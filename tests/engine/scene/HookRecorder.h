// A component that writes each lifecycle hook it receives to a shared log ("name.Hook"), and runs
// an optional action from any hook so tests can change the scene mid-frame.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using HookLog = std::vector<std::string>;

class HookRecorder : public Velmo::Engine::Component {
public:
    HookRecorder(std::string name, HookLog& log) : _name(std::move(name)), _log(log) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* hook, std::function<void()>& action) {
        _log.push_back(_name + "." + hook);
        if (action) std::exchange(action, nullptr)();
    }

    std::string _name;
    HookLog& _log;
};
