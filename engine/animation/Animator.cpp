/*
 * Keeps a table of typed parameters and a current state name, and moves between the states of a
 * shared controller. The setters go through Writable, which finds or refuses the entry, and end in
 * Changed, which tells the listeners. Update tests the controller's transitions against the
 * parameters, and Enter performs the switch for Update, Play and SetController alike. Parameters
 * sit in a vector reached through a map from name hash to position, so name and id calls meet at
 * the same entry.
 */
#include "engine/animation/Animator.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <cstdint>

namespace Velmo::Engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

// Only the field that matches the type takes the default; the others stay zero. An Int default is
// cut toward zero, so 2.9 starts as 2, and a Trigger starts unset whatever its default says.
AnimatorParameterValue DefaultValue(const AnimatorParameter& parameter) {
    AnimatorParameterValue value;
    value.type = parameter.type;
    value.floatValue = parameter.type == AnimatorParameterType::Float ? parameter.defaultValue : 0;
    value.intValue =
        parameter.type == AnimatorParameterType::Int ? static_cast<int>(parameter.defaultValue) : 0;
    value.boolValue = parameter.type == AnimatorParameterType::Bool && parameter.defaultValue != 0;
    return value;
}
}  // namespace

// The cast to unsigned char gives bytes above 127 the same hash whether char is signed or not. The
// multiplication wraps modulo 2^32, which is why the work is done unsigned and converted to int
// only at the end.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return static_cast<int>(hash);
}

// Listeners stay connected but are not told of the reset values. A null controller leaves an empty
// table, which setters called by name can then fill.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _parameters.clear();
    _index.clear();
    // Cleared before Enter, so the old state's name is not looked up in the new controller and its
    // exit behaviours do not run.
    _state.clear();
    if (!_controller) return;
    for (const AnimatorParameter& parameter : _controller->parameters) {
        // The size before the push is the position the new entry will get. If two parameters share
        // a hash, the later one takes over the lookup.
        _index[StringToHash(parameter.name)] = _parameters.size();
        _parameters.push_back({parameter.name, DefaultValue(parameter)});
    }
    // Refers to a string inside the controller without copying it; Enter holds its own shared
    // pointer, so the string survives a behaviour that replaces the controller. The name is not
    // checked: one that matches no state still becomes the current state, with no behaviours to
    // call.
    const std::string& start = _controller->defaultState.empty() && !_controller->states.empty()
                                   ? _controller->states.front().name
                                   : _controller->defaultState;
    if (!start.empty()) Enter(start);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Writable(StringToHash(name), name, AnimatorParameterType::Float)) {
        p->value.floatValue = value;
        Changed(*p);
    }
}

// An id alone cannot create a parameter, because there is no name to store; the empty name tells
// Writable so.
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Writable(id, {}, AnimatorParameterType::Float)) {
        p->value.floatValue = value;
        Changed(*p);
    }
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Writable(StringToHash(name), name, AnimatorParameterType::Int)) {
        p->value.intValue = value;
        Changed(*p);
    }
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Writable(id, {}, AnimatorParameterType::Int)) {
        p->value.intValue = value;
        Changed(*p);
    }
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Writable(StringToHash(name), name, AnimatorParameterType::Bool)) {
        p->value.boolValue = value;
        Changed(*p);
    }
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Writable(id, {}, AnimatorParameterType::Bool)) {
        p->value.boolValue = value;
        Changed(*p);
    }
}

// A trigger is kept in boolValue and stays set until a transition consumes it or ResetTrigger
// clears it.
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Writable(StringToHash(name), name, AnimatorParameterType::Trigger)) {
        p->value.boolValue = true;
        Changed(*p);
    }
}

void Animator::SetTrigger(int id) {
    if (Parameter* p = Writable(id, {}, AnimatorParameterType::Trigger)) {
        p->value.boolValue = true;
        Changed(*p);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    ResetTrigger(StringToHash(name));
}

// Skips Writable so that an unknown id, another type or an already unset trigger is passed over
// without a warning. Listeners hear only of a real change from set to unset.
void Animator::ResetTrigger(int id) {
    const auto found = _index.find(id);
    if (found == _index.end()) return;
    Parameter& p = _parameters[found->second];
    if (p.value.type != AnimatorParameterType::Trigger || !p.value.boolValue) return;
    p.value.boolValue = false;
    Changed(p);
}

// Setters write only the field of the parameter's own type, so reading with the wrong getter gives
// 0 or false: GetFloat on an Int parameter holding 5 returns 0.
const AnimatorParameterValue& Animator::Read(int id) const {
    static const AnimatorParameterValue none;
    const auto found = _index.find(id);
    return found != _index.end() ? _parameters[found->second].value : none;
}

// The pointer leads into the vector and is good only until the table grows or is cleared, so
// callers use it at once and do not keep it.
Animator::Parameter* Animator::Writable(int id, std::string_view name, AnimatorParameterType type) {
    const auto found = _index.find(id);
    if (found == _index.end()) {
        // Creation needs both no controller and a name; otherwise an unknown parameter is refused.
        if (_controller || name.empty()) {
            Log::Warning("Animator on '{}' has no parameter '{}'", Owner().Path(),
                         name.empty() ? std::to_string(id) : name);
            return nullptr;
        }
        _index[id] = _parameters.size();
        _parameters.push_back({std::string(name), {type, 0, 0, false}});
        return &_parameters.back();
    }
    Parameter& parameter = _parameters[found->second];
    if (parameter.value.type != type) {
        Log::Warning("Animator on '{}': parameter '{}' is {}, not {}", Owner().Path(), parameter.name,
                     TypeName(parameter.value.type), TypeName(type));
        return nullptr;
    }
    return &parameter;
}

// Setters call this last and do not touch their pointer afterwards, since a listener may have
// moved or cleared the table by then.
void Animator::Changed(const Parameter& parameter) {
    // Copies: a listener may set parameters, which can grow the table.
    const std::string name = parameter.name;
    const AnimatorParameterValue value = parameter.value;
    _changed.Emit(name, value);
}

Connection Animator::AddParameterListener(ParameterListener listener) {
    return _changed.Connect(std::move(listener));
}

void Animator::Play(std::string_view state) {
    // The copy keeps the name intact while behaviours run, even when the caller passed a view of
    // CurrentState, which Enter overwrites.
    const std::string name(state);
    if (!_controller || _controller->FindState(name) == nullptr) {
        Log::Warning("Animator on '{}' has no state '{}'", Owner().Path(), name);
        return;
    }
    Enter(name);
}

// A condition on an unknown parameter fails in every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const auto found = _index.find(StringToHash(condition.parameter));
    if (found == _index.end()) return false;
    const AnimatorParameterValue& value = _parameters[found->second].value;
    // Ints are compared as floats, so 3 is Greater than a threshold of 2.5. Bools and triggers
    // count as 0 here, since their intValue is not set.
    const float number =
        value.type == AnimatorParameterType::Float ? value.floatValue : static_cast<float>(value.intValue);
    switch (condition.mode) {
        case AnimatorCondition::Mode::If:
            return value.boolValue;
        case AnimatorCondition::Mode::IfNot:
            return !value.boolValue;
        case AnimatorCondition::Mode::Greater:
            return number > condition.threshold;
        case AnimatorCondition::Mode::Less:
            return number < condition.threshold;
        case AnimatorCondition::Mode::Equals:
            return number == condition.threshold;
        case AnimatorCondition::Mode::NotEqual:
            return number != condition.threshold;
    }
    return false;
}

// List order is priority: the first transition that fits is taken and the rest wait for a later
// call. A chain of three states therefore needs at least two updates to reach its end.
void Animator::Update() {
    if (!_controller) return;
    const auto controller = _controller;  // a behaviour may replace it
    for (const AnimatorTransition& transition : controller->transitions) {
        if (!transition.from.empty() && transition.from != _state) continue;
        // The empty check is needed because all_of is true for an empty list, which would take the
        // transition every frame. A missing target is skipped before any trigger is consumed.
        if (transition.conditions.empty() || controller->FindState(transition.to) == nullptr) continue;
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                                       [this](const AnimatorCondition& c) { return Holds(c); });
        if (!holds) continue;
        // Triggers are cleared before Enter, so entering behaviours already read them as unset and
        // may set them again for the next transition. With a trigger "jump" leading from "idle" to
        // "air", the order is: jump unset, listeners told, idle left, air entered.
        for (const AnimatorCondition& condition : transition.conditions) {
            const auto found = _index.find(StringToHash(condition.parameter));
            if (_parameters[found->second].value.type == AnimatorParameterType::Trigger)
                ResetTrigger(found->first);
        }
        Enter(transition.to);
        return;
    }
}

// Exit behaviours still see the old name in CurrentState and enter behaviours see the new one.
// Entering the current state again runs both sets.
void Animator::Enter(const std::string& state) {
    // This copy keeps the states and their behaviour lists alive if a callback replaces the
    // controller.
    const auto controller = _controller;
    if (const AnimatorState* leaving = controller->FindState(_state)) {
        for (const auto& behaviour : leaving->behaviours) behaviour->OnStateExit(*this);
    }
    _state = state;
    if (const AnimatorState* entering = controller->FindState(state)) {
        for (const auto& behaviour : entering->behaviours) behaviour->OnStateEnter(*this);
    }
}

}  // namespace Velmo::Engine
