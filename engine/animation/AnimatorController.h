// The definition an animator plays, built in code and shared by the animators that use it: the
// parameters with their defaults, named states with the behaviours told when a state is
// entered or left, and transitions taken when all their conditions hold (triggers used by a
// transition are consumed when it is taken). A transition from "" leaves any state.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmo::Engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The start value: numbers for Float and Int, non-zero is true for Bool (triggers start unset).
    float defaultValue = 0;
};

// Told when its animator enters or leaves the state it is attached to.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimatorState {
    std::string name;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    // A transition without conditions is never taken.
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    // The state entered when the controller is set; the first state when empty.
    std::string defaultState;

    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
    // The state added, valid until the next AddState.
    AnimatorState& AddState(std::string name);
    AnimatorController& AddTransition(std::string from, std::string to,
                                      std::vector<AnimatorCondition> conditions);
    const AnimatorState* FindState(const std::string& name) const;
};

}  // namespace Velmo::Engine
