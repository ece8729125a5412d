// Named parameters (float, int, bool, trigger) that game code sets and the front end's visual
// controllers follow through change listeners, plus the states of its controller: Play enters a
// state at once; transitions are checked once per frame, one at a time. With a controller the
// parameters are the controller's (others are refused with a warning); without one, a parameter
// comes into being the first time it is set by name. Parameters may also be named by
// StringToHash ids.
#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmo::Engine {

struct AnimatorParameterValue {
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;  // Bool, and Trigger (set)
};

class Animator : public Component {
public:
    // A stable id for a parameter name (32-bit FNV-1a).
    static int StringToHash(std::string_view name);

    // Resets the parameters to the controller's defaults and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Every call tells the listeners, even while the trigger is already set.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Unknown parameters read as 0 or false. GetBool also reads triggers.
    float GetFloat(std::string_view name) const { return Read(StringToHash(name)).floatValue; }
    float GetFloat(int id) const { return Read(id).floatValue; }
    int GetInteger(std::string_view name) const { return Read(StringToHash(name)).intValue; }
    int GetInteger(int id) const { return Read(id).intValue; }
    bool GetBool(std::string_view name) const { return Read(StringToHash(name)).boolValue; }
    bool GetBool(int id) const { return Read(id).boolValue; }
    bool HasParameter(std::string_view name) const { return _index.contains(StringToHash(name)); }

    // Enters the named state of the controller at once (again, if it is the current one).
    void Play(std::string_view state);
    const std::string& CurrentState() const { return _state; }

    using ParameterListener =
        std::function<void(const std::string& name, const AnimatorParameterValue& value)>;
    Connection AddParameterListener(ParameterListener listener);

protected:
    void Update() override;

private:
    struct Parameter {
        std::string name;
        AnimatorParameterValue value;
    };

    const AnimatorParameterValue& Read(int id) const;
    // The parameter to write, or null (with a warning) when it cannot be written as `type`.
    Parameter* Writable(int id, std::string_view name, AnimatorParameterType type);
    void Changed(const Parameter& parameter);
    bool Holds(const AnimatorCondition& condition) const;
    void Enter(const std::string& state);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::unordered_map<int, std::size_t> _index;
    std::string _state;
    Signal<const std::string&, const AnimatorParameterValue&> _changed;
};

}  // namespace Velmo::Engine
