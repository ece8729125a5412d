/*
 * Builds a controller's lists by appending and looks states up by name. Adding a parameter or
 * transition returns the controller so calls can be chained, while adding a state returns the
 * state so behaviours can be attached. Names are not checked here for duplicates or for existence.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Velmo::Engine {

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name) {
    states.push_back({std::move(name), {}});
    return states.back();
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::vector<AnimatorCondition> conditions) {
    transitions.push_back({std::move(from), std::move(to), std::move(conditions)});
    return *this;
}

// A linear search where the first of several equal names wins. The pointer leads into the states
// vector, so adding a state can invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&name](const AnimatorState& s) { return s.name == name; });
    return found != states.end() ? &*found : nullptr;
}

}  // namespace Velmo::Engine
